// The page on phones, in Chromium's mobile emulation with a touch screen: the window at one
// scale of the stored layout that fills the screen's width (or, on its side, its height), with
// keys a finger can hit; the report within every screen, also when the phone is turned; the
// window above the on-screen keyboard; and keys that answer taps, a pen and a long press as a
// native application's do.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { notANumberReport, windowTable as layout } from './contract.mjs';
import { PHONES, emulatePhone } from './screens.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();
// The window as the window table writes it out, apart from the layout the page is made from.

// What a finger needs of a key, and what one scale factor gives the entry box at 360 px.
const MIN_KEY = 44;
const MIN_ENTRY_HEIGHT = 28;

// The view, the page's scroll size, and the rectangles of the client area, of each control
// and of the report and its OK button, in CSS pixels of the view.
async function measure(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    return {
      view: { width: innerWidth, height: innerHeight },
      scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
      window: rect(document.querySelector('main')),
      client: rect(document.querySelector('.client')),
      controls: Object.fromEntries([...document.querySelectorAll('.client > *')]
        .map((control) => [control.id, rect(control)])),
      report: rect(document.getElementById('report')),
      ok: rect(document.getElementById('report-ok')),
    };
  });
}

const inside = (rect, view) => rect.left >= 0 && rect.top >= 0 &&
  rect.right <= view.width + 0.5 && rect.bottom <= view.height + 0.5;

// Every control of the window table, at its place times `scale` from the client area's corner.
function assertScaledLayout(shown, scale) {
  for (const control of layout.controls) {
    const rect = shown.controls[control.name];
    for (const [field, value] of [['left', rect.left - shown.client.left],
      ['top', rect.top - shown.client.top], ['width', rect.width], ['height', rect.height]]) {
      assert.ok(Math.abs(value - control[field] * scale) < 0.5,
                `${control.name}'s ${field} is ${value}, not ${control[field]} × ${scale}`);
    }
  }
}

describe(`the page on phones in ${browserName}`, { skip: browserName !== 'chromium' && 'phones are emulated in Chromium only' }, () => {
  const session = browserSession(browserName, site);
  let page;
  let calculator;

  before(async () => {
    page = await session.browser.newPage();
    calculator = new CalculatorPage(page, { touch: true });
  });

  for (const name of Object.keys(PHONES)) {
    test(`fills the ${name}'s width or height, at one scale of the stored layout, with keys for a finger`, async (t) => {
      await emulatePhone(page, name);
      await calculator.load(`${session.server.origin}/`);
      const shown = await measure(page);
      const scale = shown.controls.Button1.width / layout.controls.find((c) => c.name === 'Button1').width;
      assertScaledLayout(shown, scale);
      assert.ok(shown.scroll.width <= shown.view.width && shown.scroll.height <= shown.view.height,
                `the page scrolls: ${JSON.stringify(shown.scroll)} in ${JSON.stringify(shown.view)}`);
      // The window takes the whole width but a small margin, or, where it would then be too
      // tall, the whole height.
      const margins = Math.min(shown.view.width - shown.window.width, shown.view.height - shown.window.height);
      assert.ok(margins >= 0 && margins <= 32, `${margins} px are left around the window`);
      for (const [id, rect] of Object.entries(shown.controls)) {
        assert.ok(inside(rect, shown.view), `${id} lies outside the view`);
        if (id.startsWith('Button')) {
          assert.ok(rect.width >= MIN_KEY && rect.height >= MIN_KEY, `${id} is ${rect.width} × ${rect.height}`);
        }
      }
      assert.ok(shown.controls.Edit1.height >= MIN_ENTRY_HEIGHT, `the entry box is ${shown.controls.Edit1.height} px high`);
      t.diagnostic(`${name} ${shown.view.width} × ${shown.view.height}: scale ${scale.toFixed(3)}, ` +
        `keys ${shown.controls.Button1.width.toFixed(1)} × ${shown.controls.Button1.height.toFixed(1)}, ` +
        `wide keys ${shown.controls.Button2.width.toFixed(1)} × ${shown.controls.Button2.height.toFixed(1)}, ` +
        `entry box ${shown.controls.Edit1.width.toFixed(1)} × ${shown.controls.Edit1.height.toFixed(1)}`);
    });
  }

  test('shows a megabyte\'s report within every screen, OK in reach, also when the phone is turned', async () => {
    await emulatePhone(page, 'phone portrait');
    await calculator.load(`${session.server.origin}/`);
    const megabyte = `${'1234567890'.repeat(104858)}x`;
    // The megabyte is put into the box as a paste would; the key is tapped.
    await page.$eval('#Edit1', (entry, text) => {
      entry.value = text;
    }, megabyte);
    await page.tap('#Button1');
    const message = await page.$eval('#report-message', (text) => text.textContent);
    assert.ok(message === notANumberReport(megabyte), 'the whole megabyte is reported');
    for (const name of ['phone portrait', 'phone landscape', 'small phone portrait']) {
      await emulatePhone(page, name);
      const shown = await measure(page);
      assert.ok(inside(shown.report, shown.view), `the report leaves the ${name}'s screen`);
      assert.ok(inside(shown.ok, shown.view), `OK leaves the ${name}'s screen`);
      assert.ok(shown.ok.height >= MIN_KEY, `OK is ${shown.ok.height} px high`);
      assert.ok(await page.$eval('#report-message', (text) => text.scrollHeight > text.clientHeight),
                `the message does not scroll on the ${name}`);
    }
    assert.equal(await page.$eval('#report-message', (text) => text.textContent), message);
    await page.tap('#report-ok');
    assert.equal(await page.$eval('#report', (dialog) => dialog.open), false);
    assert.equal(await calculator.entry(), megabyte);
  });

  test('keeps the entry box and the keys above the on-screen keyboard', async () => {
    await emulatePhone(page, 'phone portrait');
    await calculator.load(`${session.server.origin}/`);
    // The keyboard shortens the page's view rather than covering it.
    assert.match(await page.$eval('meta[name="viewport"]', (meta) => meta.content),
                 /interactive-widget=resizes-content/);
    // Every entry the calculator reads can be typed: no input mode that leaves out the minus
    // sign, the exponent or a separator.
    assert.deepEqual(await page.$eval('#Edit1', (entry) => [entry.type, entry.inputMode]), ['text', '']);
    // The view that a keyboard of about two fifths of the screen leaves on each phone.
    for (const [name, keyboard] of [['phone portrait', 340], ['small phone portrait', 260], ['phone landscape', 190]]) {
      const phone = PHONES[name];
      await page.emulate({ ...phone, viewport: { ...phone.viewport, height: phone.viewport.height - keyboard } });
      const shown = await measure(page);
      for (const [id, rect] of Object.entries(shown.controls)) {
        assert.ok(inside(rect, shown.view), `the keyboard covers ${id} on the ${name}`);
      }
    }
  });

  test('answers taps at once, with no zoom on a double tap, and pens too', async () => {
    await emulatePhone(page, 'phone portrait');
    await calculator.load(`${session.server.origin}/`);
    await calculator.type('2');
    await calculator.clickKey('×');
    await calculator.type('2');
    // Each ＝ multiplies the shown result by the stored 2 once more.
    await page.tap('#Button2');
    await page.tap('#Button2');
    assert.equal(await calculator.entry(), '8');
    assert.equal(await page.evaluate(() => visualViewport.scale), 1);
    // A pen's press and release, as the browser gets them from a tablet's pen.
    const cdp = await page.createCDPSession();
    const { x, y } = await page.$eval('#Button2', (key) => {
      const rect = key.getBoundingClientRect();
      return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
    });
    await page.evaluate(() => {
      window.pointerTypes = [];
      document.addEventListener('pointerdown', (event) => window.pointerTypes.push(event.pointerType));
    });
    for (const type of ['mousePressed', 'mouseReleased']) {
      await cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1, pointerType: 'pen' });
    }
    assert.deepEqual(await page.evaluate(() => window.pointerTypes), ['pen']);
    assert.equal(await calculator.entry(), '16');
  });

  test('shows a key pressed while a finger is on it, and selects nothing on a long press', async () => {
    await emulatePhone(page, 'phone portrait');
    await calculator.load(`${session.server.origin}/`);
    // AC's look: its background and shadow.
    const lookOfAC = () => {
      const style = getComputedStyle(document.getElementById('Button6'));
      return `${style.backgroundColor} ${style.boxShadow}`;
    };
    const look = () => page.evaluate(lookOfAC);
    const idle = await look();
    const { x, y } = await page.$eval('#Button6', (key) => {
      const rect = key.getBoundingClientRect();
      return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
    });
    await page.touchscreen.touchStart(x, y);
    await new Promise((resolve) => setTimeout(resolve, 800));
    const pressed = await look();
    await page.touchscreen.touchEnd();
    assert.notEqual(pressed, idle, 'the key looks the same while pressed');
    // The browser may keep a tapped key's look a moment longer, so that a quick tap is seen.
    await page.waitForFunction((unpressed) => {
      const style = getComputedStyle(document.getElementById('Button6'));
      return `${style.backgroundColor} ${style.boxShadow}` === unpressed;
    }, { timeout: 2000, polling: 100 }, idle);
    assert.equal(await page.evaluate(() => getSelection().toString()), '');
    assert.deepEqual(await page.$eval('#Button6', (key) => {
      const style = getComputedStyle(key);
      return [style.touchAction, style.userSelect];
    }), ['manipulation', 'none']);
  });
});
