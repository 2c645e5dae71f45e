// The language that a screen reader is told the page's texts are in, read where the screen
// reader reads it: the browser's tree on the accessibility bus (tests/web/atspi_document.py),
// in the browser shown on the display that tools/atspi-session.sh gives, against the window
// table's language. Both browsers give each object's text the "language" attribute; Firefox
// gives each object its locale too, where Chromium gives every object its own process's locale,
// which says nothing of the page. Neither browser's automation gives the language: Chromium's
// DevTools tree has no such property, and WebDriver BiDi reads no tree.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, test } from 'node:test';

import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { windowTable as table } from './contract.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();
const READER = fileURLToPath(new URL('atspi_document.py', import.meta.url));
const APPLICATIONS = { chromium: 'Chromium', firefox: 'Firefox' };
// The window table's roles as the bus names them; the report is an alert in Chromium's tree and
// a dialog in Firefox's.
const BUS_ROLES = { entry: 'entry', 'push button': 'push button' };
const REPORT_ROLES = ['alert', 'dialog'];

// Every object of the tree under `node`, itself first.
function* objects(node) {
  yield node;
  for (const child of node.children) {
    yield* objects(child);
  }
}

// What a screen reader is told of an object's language; the locale only where the browser gives
// the object's own.
function languageOf(node) {
  return browserName === 'firefox'
    ? { language: node.language, locale: node.locale }
    : { language: node.language };
}

// The page's document as the bus has it, read again (every half second, for ten seconds at most)
// until `ready` holds of it: the browser puts a change on the bus a little after making it.
async function documentOnTheBus(title, ready) {
  let document = null;
  for (let attempt = 0; attempt < 20; attempt += 1) {
    const { stdout } = await promisify(execFile)('/usr/bin/python3',
      [READER, APPLICATIONS[browserName], title], { maxBuffer: 1 << 24 });
    document = JSON.parse(stdout);
    if (ready(document)) {
      return document;
    }
    await new Promise((resolve) => { setTimeout(resolve, 500); });
  }
  return document;
}

describe(`the page's language on the accessibility bus in ${browserName}`, () => {
  const session = browserSession(browserName, site, { accessibilityBus: true });

  test('tells a screen reader that each control and the report are in the window table\'s language',
    async () => {
      const calculator = new CalculatorPage(await session.browser.newPage());
      const { page } = calculator;
      await calculator.load(`${session.server.origin}/`);
      // The key is clicked without dismissing the report it brings, which then stays open.
      for (const step of table.report.steps) {
        const [verb, ...words] = step.split(' ');
        const text = words.join(' ');
        await (verb === 'type' ? calculator.type(text) : calculator.press(`#${await calculator.keyId(text)}`));
      }
      await page.waitForSelector('#report[open]');
      const isReport = (node) => REPORT_ROLES.includes(node.role)
        && node.description === table.report.message;
      const document = await documentOnTheBus(await page.title(),
        (tree) => [...objects(tree)].some(isReport));

      const all = [...objects(document)];
      const read = table.controls.map(({ name, role, accessibleName }) => {
        const found = all.filter((node) => node.role === BUS_ROLES[role]
          && node.name === accessibleName);
        return { name, ...(found.length === 1 ? languageOf(found[0]) : { found: found.length }) };
      });
      const report = all.find(isReport);
      const message = report && [...objects(report)].find((node) => node.role === 'paragraph');
      const ok = report && [...objects(report)].find((node) => node.role === 'push button');
      for (const [name, node] of [['report', report], ['report.message', message], ['report.OK', ok]]) {
        read.push({ name, ...(node ? languageOf(node) : { found: 0 }) });
      }

      const expected = languageOf({ language: table.language, locale: table.language });
      assert.deepEqual(read, [...table.controls.map(({ name }) => name),
        'report', 'report.message', 'report.OK'].map((name) => ({ name, ...expected })));
    });
});
