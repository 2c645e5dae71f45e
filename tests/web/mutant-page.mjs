// Stryker's command (tests/web/stryker.config.mjs): the page rebuilt from the script in the
// current folder, Stryker's sandbox with the mutated web/page/, and some of the web preset's
// browser tests run against it.
//   node tests/web/mutant-page.mjs BUILD_DIR CTEST_REGEX
// BUILD_DIR is the web preset's build, which has built the site once. The page's two build steps
// (bundling the script, writing it into the page) are the build's own commands, taken from
// Ninja and pointed at this folder; the tests are ctest's own, with their command and
// environment, the site swapped for the rebuilt one. With __STRYKER_ACTIVE_MUTANT__ set, as
// Stryker does for each mutant, the page starts with that mutant switched on: a browser has no
// environment of its own for the instrumented script to read it from.
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';

const [buildArgument, ...testNames] = process.argv.slice(2);
if (!buildArgument || testNames.length === 0) {
  console.error('usage: node tests/web/mutant-page.mjs BUILD_DIR TEST...');
  process.exit(2);
}
const build = resolve(buildArgument);
const here = process.cwd();
const work = join(here, 'build', 'mutant');
const site = join(work, 'site');

function run(command, args, options = {}) {
  return execFileSync(command, args, { encoding: 'utf8', ...options });
}

// The tests by name, in the order given: ctest lists them with the fixtures they need (the npm
// packages, installed already).
const listed = JSON.parse(run('ctest', ['--test-dir', build, '--show-only=json-v1'])).tests;
const tests = testNames.map((name) => {
  const test = listed.find((candidate) => candidate.name === name);
  if (!test) {
    throw new Error(`${build} has no test called ${name}`);
  }
  return test;
});
const property = (test, name) => test.properties?.find((p) => p.name === name)?.value;
const builtSite = property(tests[0], 'ENVIRONMENT')
  .find((setting) => setting.startsWith('DENTAKU_SITE='))
  .slice('DENTAKU_SITE='.length);

// Ninja's commands for the page, in the order it runs them; the two that read the script.
const commands = run('ninja', ['-C', build, '-t', 'commands', join(builtSite, 'index.html')])
  .split('\n');
const bundle = commands.find((line) => line.includes('esbuild') && line.includes('--bundle'));
const inline = commands.find(
  (line) => line.includes('inline_page.py') && line.includes('--script'));
const bundled = /--outfile=(\S+)/.exec(bundle)[1];
const pageSources = /\s(\S+\/)main\.js\s/.exec(bundle)[1];

rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });
cpSync(builtSite, site, { recursive: true });
const mutant = process.env.__STRYKER_ACTIVE_MUTANT__;
const banner = mutant
  ? ` '--banner:js=globalThis.__stryker__={activeMutant:${JSON.stringify(mutant)}};'`
  : '';
const script = join(work, 'page.js');
run('sh', ['-c', bundle.replaceAll(pageSources, join(here, 'web', 'page') + '/')
  .replace(`--outfile=${bundled}`, `--outfile=${script}`) + banner]);
run('sh', ['-c', inline.replace(`--script ${bundled}`, `--script ${script}`)
  .replace(join(builtSite, 'index.html'), join(site, 'index.html'))]);

for (const test of tests) {
  const environment = Object.fromEntries(property(test, 'ENVIRONMENT').map((setting) => {
    const equals = setting.indexOf('=');
    return [setting.slice(0, equals), setting.slice(equals + 1)];
  }));
  environment.DENTAKU_SITE = site;
  const [command, ...args] = test.command;
  const result = spawnSync(command, args, {
    cwd: property(test, 'WORKING_DIRECTORY') ?? build,
    env: { ...process.env, ...environment },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  if (result.status !== 0) {
    process.exit(1);
  }
}
