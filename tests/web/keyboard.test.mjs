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

describe(`the keyboard table in ${browserName}`, () => {
  const session = browserSession(browserName, site);
  let calculator;

  before(async () => {
    calculator = new CalculatorPage(await session.browser.newPage());
  });

  for (const row of rows) {
    test(row.name, async () => {
      const { page } = calculator;
      await calculator.load(`${session.server.origin}/`);
      if (row.entry) {
        await calculator.type(row.entry);
      }
      await page.focus(`#${row.focus}`);
      // Notes each key whose click runs, as the click reaches it.
      await page.evaluate(() => {
        window.clickedKeys = [];
        for (const key of document.querySelectorAll('.client > button')) {
          key.addEventListener('click', () => window.clickedKeys.push(key.id));
        }
      });
      await pressKey(page.keyboard, browserName, row.press);
      assert.equal(await calculator.focusedId(), row.focusAfter);
      assert.deepEqual(await page.evaluate(() => window.clickedKeys),
                       row.pressed ? [row.pressed] : []);
      if (row.selectsEntry) {
        assert.ok(await page.$eval('#Edit1', (box) => box.value !== ''
          && box.selectionStart === 0 && box.selectionEnd === box.value.length),
                  'the entry box selects its whole text');
      }
    });
  }
});
