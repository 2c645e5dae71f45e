// The behaviour contract's key scenarios (tests/contract/key_scenarios.json) through the real
// page in one browser, each row its own test from a newly loaded page; with DENTAKU_PHONE set,
// on that phone of screens.mjs (Chromium only), tapping instead of clicking. A row's locale is
// the browser's language, in a browser of its own.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { keyScenarios } from './contract.mjs';
import { pressKey } from './keys.mjs';
import { emulatePhone } from './screens.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();
const phone = process.env.DENTAKU_PHONE;

// One step of a row (tests/contract/README.md): "type TEXT", "paste TEXT", "key CAPTION",
// "copy TEXT", "copy-no-text" or "press KEY"; TEXT is all after the first space.
async function runStep(calculator, step) {
  const space = step.indexOf(' ');
  const action = space < 0 ? step : step.slice(0, space);
  const argument = space < 0 ? '' : step.slice(space + 1);
  switch (action) {
    case 'type': return calculator.type(argument);
    case 'paste': return calculator.paste(argument);
    case 'key': return calculator.clickKey(argument);
    case 'copy': return calculator.copy(argument);
    case 'copy-no-text': return calculator.copyNoText();
    case 'press': return pressKey(calculator.page.keyboard, browserName, argument);
    default: throw new Error(`No step "${step}"`);
  }
}

// The rows of each locale; "" for the browser's own language.
const locales = [...new Set(keyScenarios.map((row) => row.locale))];
for (const locale of locales) {
  const where = `${browserName}${phone ? ` on a ${phone}` : ''}${locale ? ` in ${locale}` : ''}`;
  describe(`the key scenarios in ${where}`, () => {
    const session = browserSession(browserName, site,
      { clipboard: true, language: locale || undefined });
    let calculator;

    before(async () => {
      const page = await session.browser.newPage();
      if (phone) {
        await emulatePhone(page, phone);
      }
      calculator = new CalculatorPage(page, { touch: Boolean(phone) });
    });

    for (const row of keyScenarios.filter((scenario) => scenario.locale === locale)) {
      test(row.name, async () => {
        await calculator.load(`${session.server.origin}/`);
        for (const step of row.steps) {
          await runStep(calculator, step);
        }
        assert.equal(await calculator.entry(), row.entry);
        assert.deepEqual(calculator.reports, row.reports);
        if (row.focus) {
          assert.equal(await calculator.focusedCaption(), row.focus);
        }
      });
    }
  });
}
