// The page in the user's colours, in one browser: light, dark and forced colours (Windows' high
// contrast). In each, text stands out from its background by at least 4.5 : 1 and the controls'
// borders and the focus by at least 3 : 1, the focus shows on every control, an accessibility
// audit finds nothing, and the browser's theme colour is the caption's of that scheme. In forced
// colours, where the browser puts the system's colours in place of the page's own, a pressed key,
// a focused key and the report stand out in what the browser shows.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { accessibilityViolations } from './accessibility.mjs';
import { testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { contrastOf, shownPixels } from './pixels.mjs';
import { COLOUR_SCHEMES, FIREFOX_COLOUR_PREFS, emulateColours } from './screens.mjs';
import { browserSession } from './session.mjs';

const { browserName, site } = testSettings();

// The contrast ratio of two colours given as the browser computes them ("rgb(…)" or
// "rgba(…)", opaque).
function contrast(first, second) {
  const channels = (colour) => colour.match(/[\d.]+/g).slice(0, 3).map(Number);
  return contrastOf(channels(first), channels(second));
}

// The area, in CSS pixels, of what changes by at least 3 : 1 in what the browser shows of `box`
// ({ x, y, width, height }) grown by `margin` on each side, from before `change` to after it;
// with `band`, only within that distance of the box's edge, on either side of it.
async function changedArea(page, box, { margin = 0, band = Infinity }, change) {
  const clip = {
    x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin,
  };
  const beforeChange = await shownPixels(page, clip);
  await change();
  const afterChange = await shownPixels(page, clip);
  const scale = beforeChange.width / clip.width;
  let changed = 0;
  for (let y = 0; y < beforeChange.height; ++y) {
    for (let x = 0; x < beforeChange.width; ++x) {
      const edge = Math.min(Math.abs(x / scale - margin), Math.abs(y / scale - margin),
        Math.abs(clip.width - margin - x / scale), Math.abs(clip.height - margin - y / scale));
      if (edge <= band && contrastOf(beforeChange.at(x, y), afterChange.at(x, y)) >= 3) {
        ++changed;
      }
    }
  }
  return changed / scale ** 2;
}

// The area of a line two CSS pixels wide around `box`: the least change of the focus that a
// user is sure to see.
function perimeterArea(box) {
  return 4 * (box.width + box.height);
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

    test('shows a pressed key, a focused key and the report apart from what was there', { skip: scheme !== 'forced' && 'the page\'s own colours shade a pressed key a little, as the system\'s keys are' }, async () => {
      await calculator.load(`${session.server.origin}/`);
      const boxOf = async (selector) => (await page.$(selector)).boundingBox();

      // AC held down under the mouse: most of the key changes.
      const key = await boxOf('#Button6');
      await page.mouse.move(key.x + key.width / 2, key.y + key.height / 2);
      const pressed = await changedArea(page, key, {}, () => page.mouse.down());
      await page.mouse.up();
      assert.ok(pressed >= key.width * key.height / 2, `a pressed key: ${pressed} of its ${key.width * key.height} pixels change`);

      // The keyboard's focus moved from the entry box to ＋: a line around it at the least.
      await page.focus('#Edit1');
      const plus = await boxOf('#Button1');
      const focused = await changedArea(page, plus, { margin: 4 }, () => page.keyboard.press('Tab'));
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
      assert.ok(focused >= perimeterArea(plus), `a focused key: ${focused} pixels change, not ${perimeterArea(plus)}`);

      // The report shown over the window: its edge stands out from what it covers.
      await calculator.type('abc');
      await page.click('#Button1');
      const report = await boxOf('#report');
      await page.keyboard.press('Enter');
      const edge = await changedArea(page, report, { band: 4 }, () => page.click('#Button1'));
      assert.ok(edge >= perimeterArea(report), `the report's edge: ${edge} pixels change, not ${perimeterArea(report)}`);
      await page.keyboard.press('Enter');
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
