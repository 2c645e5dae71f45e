// Mutation testing of the page's script (web/page/*.js), run by hand from the checkout once the
// web preset has built the site (docs/testing.md, "Mutation testing"):
//   node build/web/npm/node_modules/@stryker-mutator/core/bin/stryker.js run \
//     tests/web/stryker.config.mjs
// Stryker copies the page's sources and the web tests into a sandbox, mutates the copy, and for
// each mutant runs tests/web/mutant-page.mjs there: the page rebuilt from the sandbox and the
// Chromium tests of the keyboard table, the page's own checks, the key scenarios and the
// phone. Its reports go to build/mutation/.
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
// The quickest first: most mutants fail the first. The phone's suite is the one that looks at a
// key pressed by a finger (pressed.js).
const tests = ['web.chromium.keyboard', 'web.chromium.page', 'web.chromium.key_scenarios',
  'web.chromium.phone'];

export default {
  testRunner: 'command',
  commandRunner: { command: `node tests/web/mutant-page.mjs ${root}build/web ${tests.join(' ')}` },
  // One browser run at a time: the tests time their waits for a machine that runs one.
  concurrency: 1,
  // A run of every file's mutants takes hours here (a survivor costs the three suites, about
  // three minutes): the default is the keyboard's, the pressed look's and the locale's scripts,
  // about half an hour; --mutate names others.
  mutate: ['web/page/keyboard.js', 'web/page/pressed.js', 'web/page/locale.js'],
  // The sandbox needs only the page's sources and the tests; the build stays where it is.
  ignorePatterns: ['/*', '!/web', '/web/*', '!/web/page', '!/tests', '/tests/*', '!/tests/web',
    '!/tests/contract', '!/tools', '/tools/*', '!/tools/npm-packages.mjs'],
  tempDirName: 'build/stryker-tmp',
  cleanTempDir: 'always',
  timeoutMS: 120000,
  reporters: ['clear-text', 'progress', 'html', 'json'],
  htmlReporter: { fileName: 'build/mutation/page.html' },
  jsonReporter: { fileName: 'build/mutation/page.json' },
};
