// Opens the built site in headless Chromium and Firefox and saves pictures of it in docs/:
//   screenshot-web-<browser>.png       the window after 12 ＋ 30 ＝, frame included, in each browser
//   screenshot-web-phone-portrait.png  a phone upright, a report open
//   screenshot-web-phone-landscape.png a phone on its side
//   screenshot-web-dark.png            the window and a report in the dark scheme
//   screenshot-web-high-contrast.png   the window and a report in forced colours
//   screenshot-web-installed.png       the page as an installed application's window shows it
// The last five in Chromium. Run it after tools/web-test.sh, which builds the site and installs
// the npm packages (tools/npm-packages.mjs).
//   node tools/screenshot-web.mjs [SITE]   (default: build/web/site)
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';

import { BROWSER_NAMES, launchBrowser } from '../tests/web/browser.mjs';
import { CalculatorPage } from '../tests/web/calculator-page.mjs';
import { serve } from '../tests/web/server.mjs';
import { emulateColours, emulatePhone, showAsInstalled } from '../tests/web/screens.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const site = resolve(process.argv[2] ?? resolve(root, 'build/web/site'));
const picture = (name) => resolve(root, `docs/screenshot-web-${name}.png`);

// 12 ＋ 30 ＝ through the page.
async function calculate(calculator) {
  await calculator.type('12');
  await calculator.clickKey('＋');
  await calculator.type('30');
  await calculator.clickKey('＝');
}

// Types a text that is no number and presses ＋, leaving its report open.
async function openReport(calculator) {
  await calculator.type('1,5');
  await calculator.press('#Button1');
  await calculator.page.waitForSelector('#report[open]');
}

const server = await serve({ '/': site });
try {
  for (const name of BROWSER_NAMES) {
    const browser = await launchBrowser(name);
    try {
      const calculator = new CalculatorPage(await browser.newPage());
      await calculator.load(`${server.origin}/`);
      await calculate(calculator);
      await (await calculator.page.$('main')).screenshot({ path: picture(name) });
      console.log(picture(name));
    } finally {
      await browser.close();
    }
  }

  const browser = await launchBrowser('chromium');
  try {
    // Each picture from a new page: its set-up, then what it shows, then the picture.
    const pictures = {
      'phone-portrait': { touch: true, setUp: (page) => emulatePhone(page, 'phone portrait'), show: openReport },
      'phone-landscape': { touch: true, setUp: (page) => emulatePhone(page, 'phone landscape'), show: calculate },
      dark: { setUp: (page) => emulateColours(page, 'chromium', 'dark'), show: openReport },
      'high-contrast': { setUp: (page) => emulateColours(page, 'chromium', 'forced'), show: openReport },
      installed: {
        setUp: (page) => page.setViewport({ width: 320, height: 200 }),
        show: async (calculator) => {
          await showAsInstalled(calculator.page);
          await calculate(calculator);
        },
      },
    };
    for (const [name, { touch = false, setUp, show }] of Object.entries(pictures)) {
      const page = await browser.newPage();
      await page.setViewport({ width: 400, height: 300 });
      await setUp(page);
      const calculator = new CalculatorPage(page, { touch });
      await calculator.load(`${server.origin}/`);
      await show(calculator);
      await page.screenshot({ path: picture(name) });
      console.log(picture(name));
      await page.close();
    }
  } finally {
    await browser.close();
  }
} finally {
  await server.close();
}
