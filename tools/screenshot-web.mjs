// Opens the built site in headless Chromium and Firefox, types 12 ＋ 30 ＝ and saves the
// window, frame included, as docs/screenshot-web-<browser>.png. Run it after tools/web-test.sh,
// which builds the site and installs the npm packages (tools/npm-packages.mjs).
//   node tools/screenshot-web.mjs [SITE]   (default: build/web/site)
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';

import { BROWSER_NAMES, launchBrowser } from '../tests/web/browser.mjs';
import { CalculatorPage } from '../tests/web/calculator-page.mjs';
import { serve } from '../tests/web/server.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const site = resolve(process.argv[2] ?? resolve(root, 'build/web/site'));
const server = await serve({ '/': site });
try {
  for (const name of BROWSER_NAMES) {
    const browser = await launchBrowser(name);
    try {
      const calculator = new CalculatorPage(await browser.newPage());
      await calculator.load(`${server.origin}/`);
      await calculator.type('12');
      await calculator.clickKey('＋');
      await calculator.type('30');
      await calculator.clickKey('＝');
      const path = resolve(root, `docs/screenshot-web-${name}.png`);
      await (await calculator.page.$('main')).screenshot({ path });
      console.log(path);
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}
