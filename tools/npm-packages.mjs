// The npm packages of package.json, which tools/npm-install.sh installs under the build folder
// rather than into the checkout. Node looks for a bare import ('puppeteer-core') only in the
// node_modules folders above the importing file, and the build folder is not above ours: so
// whatever needs a package (the web tests and benchmark, the screenshots, ESLint's settings)
// imports it through here. The install folder is DENTAKU_NPM_PREFIX, which ctest sets, or else
// build/web/npm, where the web preset's tests install the packages.
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const npmPrefix = process.env.DENTAKU_NPM_PREFIX
  ? resolve(process.env.DENTAKU_NPM_PREFIX)
  : fileURLToPath(new URL('../build/web/npm', import.meta.url));

// Resolves as a script in the install folder would. A package that has a CommonJS entry besides
// its ES module one is loaded through the CommonJS entry.
const require = createRequire(join(npmPrefix, 'package.json'));

// The path of a package's file: resolvePackage('axe-core/axe.min.js').
export function resolvePackage(specifier) {
  try {
    return require.resolve(specifier);
  } catch (error) {
    throw new Error(`${specifier} is not installed in ${npmPrefix}: `
      + `tools/npm-install.sh ${npmPrefix} installs the npm packages there`, { cause: error });
  }
}

// A package's module, as `import` gives it: importPackage('puppeteer-core').
export function importPackage(specifier) {
  return import(pathToFileURL(resolvePackage(specifier)).href);
}
