// The page in the user's colours, in one browser: light, dark and forced colours (Windows' high
// contrast). In each, text stands out from its background by at least 4.5 : 1 and the controls'
// borders and the focus by at least 3 : 1, the focus shows on every control, an accessibility
// audit finds nothing, and the browser's theme colour is the caption's of that scheme.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { accessibilityViolations } from './accessibility.mjs';
import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { COLOUR_SCHEMES, FIREFOX_COLOUR_PREFS, emulateColours } from './screens.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();

// The contrast ratio of two colours given as the browser computes them ("rgb(…)" or
// "rgba(…)", opaque), by WCAG's relative luminance.
function contrast(first, second) {
  const luminance = (colour) => {
    const [red, green, blue] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
      const channel = Number(value) / 255;
      return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const [lighter, darker] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (lighter + 0.05) / (darker + 0.05);
}

// The colours that must stand apart, as [what, foreground, background, least ratio], with the
// report open: the text of each control, caption and message, and the borders of the controls
// against the face around them.
async function colourPairs(page) {
  return page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    const face = style('main').backgroundColor;
    const pairs = [];
    for (const selector of ['#Edit1', '#Button1', '#Button6', '#report-ok']) {
      const control = style(selector);
      pairs.push([`${selector}'s text`, control.color, control.backgroundColor, 4.5]);
      pairs.push([`${selector}'s border`, control.borderTopColor, face, 3]);
    }
    for (const selector of ['main .caption', '#report .caption']) {
      pairs.push([`${selector}'s text`, style(selector).color, style(selector).backgroundColor, 4.5]);
    }
    pairs.push(['the message', style('#report-message').color, style('#report').backgroundColor, 4.5]);
    return pairs;
  });
}

for (const scheme of COLOUR_SCHEMES) {
  describe(`the page in ${browserName} in ${scheme} colours`, () => {
    const session = browserSession(browserName, site, { firefoxPrefs: FIREFOX_COLOUR_PREFS[scheme] });
    let page;
    let calculator;

    before(async () => {
      page = await session.browser.newPage();
      await emulateColours(page, browserName, scheme);
      calculator = new CalculatorPage(page);
      await calculator.load(`${session.server.origin}/`);
    });

    test('is in that scheme', async () => {
      assert.deepEqual(await page.evaluate(() => ({
        dark: matchMedia('(prefers-color-scheme: dark)').matches,
        forced: matchMedia('(forced-colors: active)').matches,
      })), { dark: scheme === 'dark', forced: scheme === 'forced' });
    });

    test('sets every text and border apart from what is behind it, the report open', async () => {
      await calculator.type('abc');
      await page.click('#Button1');
      for (const [what, foreground, background, least] of await colourPairs(page)) {
        const ratio = contrast(foreground, background);
        assert.ok(ratio >= least, `${what}: ${foreground} on ${background} is ${ratio.toFixed(2)} : 1`);
      }
      assert.deepEqual(await accessibilityViolations(page), []);
      await page.keyboard.press('Enter');
      assert.deepEqual(await accessibilityViolations(page), []);
    });

    test('shows the focus on every control, apart from the face', async () => {
      await calculator.load(`${session.server.origin}/`);
      const face = await page.$eval('main', (main) => getComputedStyle(main).backgroundColor);
      for (let step = 0; step < 7; ++step) {
        const focus = await page.evaluate(() => {
          const style = getComputedStyle(document.activeElement);
          return { id: document.activeElement.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth), colour: style.outlineColor };
        });
        assert.notEqual(focus.style, 'none', `${focus.id} shows no focus`);
        assert.ok(focus.width >= 1, `${focus.id}'s focus is ${focus.width} px wide`);
        const ratio = contrast(focus.colour, face);
        assert.ok(ratio >= 3, `${focus.id}'s focus ${focus.colour} on ${face} is ${ratio.toFixed(2)} : 1`);
        await page.keyboard.press('Tab');
      }
    });

    test('gives the browser the caption\'s colour as its theme colour', { skip: scheme === 'forced' && 'the system\'s colours replace the theme colour' }, async () => {
      const [theme, caption] = await page.evaluate(() => {
        const meta = [...document.querySelectorAll('meta[name="theme-color"]')]
          .filter((candidate) => matchMedia(candidate.media || 'all').matches);
        const probe = document.createElement('div');
        document.body.append(probe);
        probe.style.color = meta.length === 1 ? meta[0].content : 'transparent';
        const colour = getComputedStyle(probe).color;
        probe.remove();
        return [colour, getComputedStyle(document.querySelector('main .caption')).backgroundColor];
      });
      assert.equal(theme, caption);
    });
  });
}
