// ESLint's settings for the JavaScript we write: the page (web/page/, its service worker's
// template among it), the web tests and benchmark, the tools, and this file.
//   node build/web/npm/node_modules/eslint/bin/eslint.js   (tools/static-analysis.sh runs it)
import { importPackage } from './tools/npm-packages.mjs';

const { default: js } = await importPackage('@eslint/js');
const { default: globals } = await importPackage('globals');

// The service worker's template is JavaScript once CMake has filled in its @NAME@ values: each
// is read as an empty list of its own width, so that every place in the file stays where it is.
const templateValues = {
  preprocess: (text) => [text.replace(/@[A-Z_]+@/g, (name) => '[]'.padEnd(name.length))],
  postprocess: (messages) => messages.flat(),
};

export default [
  { ignores: ['build/', 'build-*/'] },
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      curly: 'error',
      eqeqeq: 'error',
      'no-shadow': 'error',
      'no-unused-expressions': 'error',
      // Leaving properties out of a copy names them: ({ click, ...control }) => control.
      'no-unused-vars': ['error', { ignoreRestSiblings: true }],
      'no-use-before-define': ['error', { functions: false, classes: false }],
      'no-var': 'error',
      'object-shorthand': 'error',
      'prefer-const': 'error',
    },
  },
  {
    files: ['web/page/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    // The start-up benchmark's floor runs one classic script in its page.
    files: ['bench/web/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['web/page/sw.js.in'],
    processor: templateValues,
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // The tests, the benchmark and the tools run under Node and hand functions to the page,
    // which runs them in the browser.
    files: ['tests/web/*.mjs', 'bench/web/*.mjs', 'tools/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ['eslint.config.mjs'],
    languageOptions: { globals: globals.node },
  },
];
