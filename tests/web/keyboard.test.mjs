// The behaviour contract's keyboard table (tests/contract/keyboard.json) through the real page
// in one browser, each row its own test from a newly loaded page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { pressKey } from './keys.mjs';
import { browserSession } from './session.mjs';

const { browserName, site, contract } = testSettings();
const rows = JSON.parse(readFileSync(join(contract, 'keyboard.json'), 'utf8'));

// The report's parts as the table names them, by their ids in the page.
const REPORT_PARTS = { 'report.message': 'report-message', 'report.OK': 'report-ok' };
// Why a row cannot be run on the page, by what it does.
const NOT_ON_THE_PAGE = {
  'close box': 'the page\'s report has no close box: it is no window of its own',
};

describe(`the keyboard table in ${browserName}`, () => {
  const session = browserSession(browserName, site);
  let calculator;

  before(async () => {
    calculator = new CalculatorPage(await session.browser.newPage());
  });

  // Does one of a row's actions: a key where the focus is, a click on the report's OK, or
  // another tab brought to the front and then the page's again.
  async function act(action) {
    const { page } = calculator;
    if (action === 'click OK') {
      await page.click('#report-ok');
    } else if (action === 'switch windows') {
      const other = await session.browser.newPage();
      await other.bringToFront();
      assert.equal(await page.evaluate(() => document.hasFocus()), false, 'the other tab is in front');
      await page.bringToFront();
      await other.close();
    } else {
      await pressKey(page.keyboard, browserName, action);
    }
  }

  for (const row of rows) {
    const actions = [row.press, ...(row.then ?? [])];
    const skip = actions.map((action) => NOT_ON_THE_PAGE[action]).find(Boolean);
    test(row.name, { skip }, async () => {
      const { page } = calculator;
      await calculator.load(`${session.server.origin}/`);
      if (row.entry) {
        await calculator.type(row.entry);
      }
      await page.focus(`#${row.focus}`);
      // Notes each key whose click runs, as the click reaches it, and each time the report opens.
      await page.evaluate(() => {
        window.clickedKeys = [];
        for (const key of document.querySelectorAll('.client > button')) {
          key.addEventListener('click', () => window.clickedKeys.push(key.id));
        }
        window.reportsShown = 0;
        const report = document.getElementById('report');
        new MutationObserver(() => {
          window.reportsShown += report.open ? 1 : 0;
        }).observe(report, { attributes: true, attributeFilter: ['open'] });
      });
      for (const action of actions) {
        await act(action);
      }
      assert.equal(await calculator.focusedId(), REPORT_PARTS[row.focusAfter] ?? row.focusAfter);
      assert.equal(await page.evaluate(() => window.reportsShown), row.opensReport ? 1 : 0,
                   'the reports shown');
      assert.deepEqual(await page.evaluate(() => window.clickedKeys),
                       row.pressed ? [row.pressed] : []);
      if (!row.pressed || row.opensReport) {
        assert.equal(await calculator.entry(), row.entry ?? '');
      }
      if (row.selectsEntry) {
        assert.ok(await page.$eval('#Edit1', (box) => box.value !== ''
          && box.selectionStart === 0 && box.selectionEnd === box.value.length),
                  'the entry box selects its whole text');
      }
    });
  }
});
