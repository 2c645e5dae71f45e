// The page in windows that are not a desktop browser's usual tab, in one browser: installed as an
// application, where the window's client area fills the application's window and the manifest's
// colours are those shown; and a window of 100 × 100, which scrolls with nothing lost or
// overlapping, the report's OK within reach.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { windowTable as layout } from './contract.mjs';
import { showAsInstalled } from './screens.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();
// The window as the window table writes it out, apart from the layout the page is made from.

const rectangles = (page) => page.evaluate(() => Object.fromEntries(
  [...document.querySelectorAll('main, .client, .client > *, #report, #report-ok')].map((element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return [element.id || element.className, { left, top, right, bottom, width, height }];
  })));

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

describe(`the page's other windows in ${browserName}`, () => {
  const session = browserSession(browserName, site);
  let page;
  let calculator;

  before(async () => {
    page = await session.browser.newPage();
    calculator = new CalculatorPage(page);
  });

  test('installed, is the window\'s client area, filling the application\'s window', async () => {
    await page.setViewport({ width: 500, height: 400 });
    await calculator.load(`${session.server.origin}/`);
    await showAsInstalled(page);
    const shown = await rectangles(page);
    assert.deepEqual(shown.Form1, { left: 0, top: 0, right: 500, bottom: 400, width: 500, height: 400 });
    assert.equal(await page.$eval('main .caption', (caption) => getComputedStyle(caption).display), 'none');
    // The controls at the window table's places in the client area, which is the window.
    for (const control of layout.controls) {
      const rect = shown[control.name];
      assert.deepEqual([rect.left, rect.top, rect.width, rect.height],
                       [control.left, control.top, control.width, control.height], control.name);
    }
    // No desktop around it, nor a frame: the page's background is the window's face, as the
    // manifest says to the system before the page shows.
    const [background, face, caption] = await page.evaluate(() => [
      getComputedStyle(document.documentElement).backgroundColor,
      getComputedStyle(document.querySelector('main')).backgroundColor,
      getComputedStyle(document.querySelector('main .caption')).backgroundColor,
    ]);
    assert.equal(background, face);
    assert.equal(await page.$eval('main', (main) => getComputedStyle(main).borderTopWidth), '0px');
    const manifest = await (await fetch(`${session.server.origin}/manifest.json`)).json();
    const asShown = await page.evaluate((colours) => colours.map((colour) => {
      const probe = document.createElement('div');
      probe.style.color = colour;
      document.body.append(probe);
      const computed = getComputedStyle(probe).color;
      probe.remove();
      return computed;
    }), [manifest.background_color, manifest.theme_color]);
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(asShown, [face, caption]);
    // Still a calculator.
    await calculator.type('12');
    await calculator.clickKey('＋');
    await calculator.type('30');
    await calculator.clickKey('＝');
    assert.equal(await calculator.entry(), '42');
  });

  test('in a window of 100 × 100, scrolls and keeps every control whole, the report\'s OK in reach', async () => {
    await page.setViewport({ width: 100, height: 100 });
    try {
      await calculator.load(`${session.server.origin}/`);
      const shown = await rectangles(page);
      const controls = layout.controls.map((control) => [control.name, shown[control.name]]);
      for (const [name, rect] of controls) {
        const stored = layout.controls.find((control) => control.name === name);
        assert.deepEqual([rect.width, rect.height], [stored.width, stored.height], name);
      }
      for (const [i, [name, rect]] of controls.entries()) {
        for (const [other, otherRect] of controls.slice(i + 1)) {
          assert.ok(!overlap(rect, otherRect), `${name} overlaps ${other}`);
        }
      }
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth > innerWidth &&
                                          document.documentElement.scrollHeight > innerHeight),
                'the page does not scroll');
      await calculator.type('abc');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      const report = (await rectangles(page)).report;
      assert.ok(report.left >= 0 && report.top >= 0 && report.right <= 100 && report.bottom <= 100,
                `the report leaves the view: ${JSON.stringify(report)}`);
      // The box scrolls to its OK, which the keyboard's focus has, and Enter closes it.
      assert.equal(await calculator.focusedId(), 'report-ok');
      // Scrolled to, OK is where a click at its middle lands on it.
      assert.ok(await page.$eval('#report-ok', (ok) => {
        ok.scrollIntoView({ block: 'nearest', inline: 'center' });
        const rect = ok.getBoundingClientRect();
        return document.elementFromPoint(rect.x + rect.width / 2, rect.y + rect.height / 2) === ok;
      }), 'OK is out of reach');
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('#report', (dialog) => dialog.open), false);
      assert.equal(await calculator.entry(), 'abc');
    } finally {
      await page.setViewport({ width: 800, height: 600 });
    }
  });
});
