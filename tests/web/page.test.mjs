// The page beyond the contract's key tables, in one browser: its layout and what the browser's
// accessibility tree says of it against the window table (tests/contract/window.json), the title
// and the decimal separator from the browser's languages, the error report as a dialog, input no
// user should type, a module that fails to load, the content policy and an accessibility audit.
import assert from 'node:assert/strict';
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { accessibilityViolations } from './accessibility.mjs';
import { controlsInTree, reportInTree, TREE_ROLES } from './accessibility-tree.mjs';
import { launchBrowser, testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { notANumberReport, windowTable as table } from './contract.mjs';
import { serve } from './server.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();

// Notes every breach of the content policy and every uncaught error of the page.
async function watchPage(page) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) =>
      console.error(`policy: ${event.violatedDirective} ${event.blockedURI}`));
  });
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(message.text());
    }
  });
  return problems;
}

// Makes the browser's languages `languages` as far as the page can tell, and tells the page
// that they changed, as the browser does when the user changes them.
async function changeLanguages(page, languages) {
  await page.evaluate((preferred) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => preferred, configurable: true });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => preferred[0], configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  }, languages);
}

describe(`the page in ${browserName}`, () => {
  const session = browserSession(browserName, site, { clipboard: true });
  let calculator;
  let page;
  let problems;

  before(async () => {
    page = await session.browser.newPage();
    problems = await watchPage(page);
    calculator = new CalculatorPage(page);
  });

  test('lays the window out as the window table does, in CSS pixels', async () => {
    await calculator.load(`${session.server.origin}/`);
    const shown = await page.evaluate(() => {
      const main = document.querySelector('main');
      const client = main.querySelector('.client').getBoundingClientRect();
      const outer = main.getBoundingClientRect();
      return {
        title: main.querySelector('.caption').textContent,
        width: outer.width,
        height: outer.height,
        font: getComputedStyle(main).fontSize,
        controls: [...main.querySelectorAll('.client > *')].map((control) => {
          const rect = control.getBoundingClientRect();
          return {
            name: control.id,
            left: rect.left - client.left,
            top: rect.top - client.top,
            width: rect.width,
            height: rect.height,
            caption: control.localName === 'input' ? control.value : control.textContent,
          };
        }),
      };
    });
    assert.deepEqual(shown, {
      title: table.title,
      width: table.outer.width,
      height: table.outer.height,
      font: `${table.font.pixels}px`,
      controls: table.controls.map(({ name, left, top, width, height, caption }) =>
        ({ name, left, top, width, height, caption })),
    });
  });

  test('gives a screen reader each control\'s name and role as the window table does', async () => {
    await calculator.load(`${session.server.origin}/`);
    assert.deepEqual(await controlsInTree(page, browserName, table),
      table.controls.map(({ name, role, accessibleName }) =>
        ({ name, role: TREE_ROLES[role], accessibleName })));
  });

  test('gives a screen reader the report as the window table does', async () => {
    await calculator.load(`${session.server.origin}/`);
    // The key is clicked without dismissing the report it brings.
    for (const step of table.report.steps) {
      const [verb, ...words] = step.split(' ');
      const text = words.join(' ');
      await (verb === 'type' ? calculator.type(text) : calculator.press(`#${await calculator.keyId(text)}`));
    }
    await page.waitForSelector('#report[open]');
    const role = TREE_ROLES[table.report.role];
    // Firefox's tree cannot be read for a description (accessibility-tree.mjs).
    assert.deepEqual(await reportInTree(page, browserName, role),
      { role, description: browserName === 'chromium' ? table.report.message : null });
  });

  test('starts with the focus in the empty entry box', async () => {
    await calculator.load(`${session.server.origin}/`);
    assert.equal(await calculator.focusedId(), 'Edit1');
    assert.equal(await calculator.entry(), '');
  });

  test('is titled 電卓 for a Japanese browser, with or without a region, and Dentaku for others',
    async () => {
      await calculator.load(`${session.server.origin}/`);
      assert.equal(await page.title(), 'Dentaku');
      const titles = [[['ja'], '電卓'], [['en'], 'Dentaku'], [['ja-JP', 'en-US'], '電卓'],
        [['de-DE'], 'Dentaku'], [['en-US', 'ja'], 'Dentaku']];
      for (const [languages, title] of titles) {
        await changeLanguages(page, languages);
        assert.equal(await page.title(), title, languages.join(', '));
      }
      await changeLanguages(page, ['ja']);
      await calculator.type('x');
      await calculator.clickKey('＋');
      assert.equal(await page.$eval('#report-title', (title) => title.textContent), '電卓');
    });

  // A user's languages from the start are the behaviour contract's (its rows' `locale`).
  test('reads the decimal separator again when the languages change', async () => {
    await calculator.load(`${session.server.origin}/`);
    await changeLanguages(page, ['de-DE']);
    await calculator.type('1,5');
    await calculator.clickKey('＋');
    await changeLanguages(page, ['en-US']);
    await calculator.type('1.5');
    await calculator.clickKey('＝');
    assert.equal(await calculator.entry(), '3');
    assert.deepEqual(calculator.reports, []);
  });

  test('shows the report as a modal alert dialog that OK, Enter and Esc close', async () => {
    await calculator.load(`${session.server.origin}/`);
    for (const close of ['OK', 'Enter', 'Escape']) {
      await calculator.type('abc');
      await page.click('#Button3');
      const dialog = await page.$eval('#report', (report) => ({
        open: report.open,
        modal: report.getAttribute('aria-modal'),
        role: report.getAttribute('role'),
        title: document.getElementById(report.getAttribute('aria-labelledby')).textContent,
        message: document.getElementById(report.getAttribute('aria-describedby')).textContent,
        focus: document.activeElement.id,
      }));
      assert.deepEqual(dialog, {
        open: true,
        modal: 'true',
        role: 'alertdialog',
        title: 'Dentaku',
        message: notANumberReport('abc'),
        focus: 'report-ok',
      }, `before ${close}`);
      // The keyboard stays in the box, and a click on a key behind it does nothing.
      for (const key of ['Tab', 'Tab', 'Tab']) {
        await page.keyboard.press(key);
        assert.ok(await page.$eval('#report', (report) => report.contains(document.activeElement)),
                  `the focus left the box before ${close}`);
      }
      await calculator.pressWith('Shift', 'Tab');
      const key = await page.$eval('#Button6', (button) => {
        const rect = button.getBoundingClientRect();
        return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
      });
      await page.mouse.click(key.x, key.y);
      assert.equal(await calculator.entry(), 'abc', `AC ran behind the box before ${close}`);
      assert.ok(await page.$eval('#report', (report) => report.contains(document.activeElement)),
                `a click behind the box took the focus before ${close}`);
      await page.focus('#report-ok');
      if (close === 'OK') {
        await page.click('#report-ok');
      } else {
        await page.keyboard.press(close);
      }
      assert.equal(await page.$eval('#report', (report) => report.open), false, close);
      assert.equal(await calculator.focusedId(), 'Button3', `the focus after ${close}`);
    }
  });

  test('survives a megabyte pasted into the box, and shows all of its report', async () => {
    await calculator.load(`${session.server.origin}/`);
    const megabyte = '1234567890'.repeat(104858).slice(0, 1 << 20);
    await calculator.paste(`${megabyte}x\nsecond line`);
    assert.equal((await calculator.entry()).length, megabyte.length + 1);
    await page.click('#Button1');
    const report = await page.$eval('#report-message', (message) => ({
      text: message.textContent,
      scrolls: message.scrollHeight > message.clientHeight,
      okInView: (() => {
        const ok = document.getElementById('report-ok').getBoundingClientRect();
        return ok.top >= 0 && ok.bottom <= window.innerHeight;
      })(),
    }));
    assert.equal(report.text, notANumberReport(`${megabyte}x`));
    assert.ok(report.scrolls, 'the message scrolls');
    assert.ok(report.okInView, 'OK stays in view');
    await page.keyboard.press('Enter');
    await calculator.type('12');
    await calculator.clickKey('＋');
    await calculator.type('30');
    await calculator.clickKey('＝');
    assert.equal(await calculator.entry(), '42');
  });

  test('reports a NUL and a lone surrogate in the box whole', async () => {
    await calculator.load(`${session.server.origin}/`);
    // Put in by the browser's own editing, as an input method's text is: a paste keeps the NUL
    // in Chromium only. The report's text is UTF-8 on its way through the engine, where half a
    // surrogate pair, no character, becomes the replacement character.
    const text = '3\u00004\uD800y';
    await calculator.selectEntry();
    await page.evaluate((inserted) => document.execCommand('insertText', false, inserted), text);
    assert.equal(await calculator.entry(), text);
    await calculator.clickKey('＋');
    assert.deepEqual(calculator.reports, [notANumberReport('3\u00004\uFFFDy')]);
    assert.equal(await calculator.entry(), text);
  });

  test('shows markup in the box and in the report as text', async () => {
    await calculator.load(`${session.server.origin}/`);
    const markup = '<img src=x onerror="document.title=1"><script>document.title=2</script>';
    await calculator.paste(markup);
    await calculator.clickKey('×');
    assert.deepEqual(calculator.reports, [notANumberReport(markup)]);
    // The message's own pieces are its only elements.
    assert.ok(await page.$eval('#report-message', (message) =>
      [...message.querySelectorAll('*')].every((element) =>
        element.localName === 'span' && element.parentElement === message)));
    assert.equal(await page.title(), 'Dentaku');
  });

  test('runs every click of a user in a hurry, in order', async () => {
    await calculator.load(`${session.server.origin}/`);
    await calculator.type('2');
    await calculator.clickKey('×');
    await calculator.type('2');
    // Each ＝ multiplies the shown result by the stored 2 once more.
    await page.click('#Button2', { count: 10, delay: 0 });
    assert.equal(await calculator.entry(), String(2 ** 11));
  });

  test('follows the browser as it zooms, in CSS pixels', async () => {
    await calculator.load(`${session.server.origin}/`);
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
    try {
      const width = await page.$eval('#Button2', (button) => button.getBoundingClientRect().width);
      assert.equal(width, table.controls.find((control) => control.name === 'Button2').width);
      const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 100, height: 100 } });
      assert.equal(shot.readUInt32BE(16), 200, 'the picture has two device pixels to a CSS pixel');
    } finally {
      await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    }
  });

  test('breaks no rule of its content policy and throws nothing', async () => {
    problems.length = 0;
    await calculator.load(`${session.server.origin}/`);
    await calculator.type('12');
    await calculator.clickKey('＋');
    await calculator.clickKey('＋');
    assert.deepEqual(problems, []);
  });

  test('passes an accessibility audit, with and without the report', async () => {
    await calculator.load(`${session.server.origin}/`);
    const audit = () => accessibilityViolations(page);
    assert.deepEqual(await audit(), []);
    await calculator.type('abc');
    await page.click('#Button1');
    assert.deepEqual(await audit(), []);
  });
});

describe(`the page in ${browserName} with Japanese as the browser's language`, () => {
  // A Japanese browser may name its language without a region: "ja".
  const session = browserSession(browserName, site, { language: 'ja' });

  test('is titled 電卓', async () => {
    const calculator = new CalculatorPage(await session.browser.newPage());
    await calculator.load(`${session.server.origin}/`);
    assert.equal(await calculator.page.title(), '電卓');
  });
});

describe(`the page in ${browserName} with German as the browser's language`, () => {
  const session = browserSession(browserName, site, { language: 'de-DE' });
  let calculator;

  before(async () => {
    calculator = new CalculatorPage(await session.browser.newPage());
  });

  // Its numbers, with a decimal comma, are the behaviour contract's (its rows' `locale`).
  test('is titled Dentaku', async () => {
    await calculator.load(`${session.server.origin}/`);
    assert.equal(await calculator.page.title(), 'Dentaku');
  });
});

describe(`the page in ${browserName} when its module cannot load`, () => {
  let server;
  let browser;
  let brokenSite;

  before(async () => {
    // A site whose WebAssembly went missing on the way to the server.
    brokenSite = await mkdtemp(join(tmpdir(), 'dentaku-broken-site-'));
    await cp(site, brokenSite, { recursive: true });
    await rm(join(brokenSite, 'dentaku.wasm'));
    server = await serve({ '/': brokenSite });
    browser = await launchBrowser(browserName);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await rm(brokenSite, { recursive: true, force: true });
  });

  test('reports the failure in the dialog, and again at a key', async () => {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('#report[open]');
    const message = await page.$eval('#report-message', (text) => text.textContent);
    assert.match(message, /\S/);
    assert.equal(await page.$eval('main', (main) => main.getAttribute('aria-busy')), 'true');
    await page.click('#report-ok');
    await page.click('#Button1');
    assert.equal(await page.$eval('#report-message', (text) => text.textContent), message);
    assert.equal(await page.$eval('#report', (report) => report.open), true);
  });
});
