// The site as an installed, offline application, in one browser: after a first visit the page
// starts and calculates with the server gone, and a new release on the same server replaces
// the offline copy of the old one.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { serve } from './server.mjs';

const { browserName, site } = testSettings();

// The names of the page's offline copies, once its service worker has taken over.
async function offlineCopies(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
}

describe(`the site offline in ${browserName}`, () => {
  let browser;
  let server;
  let nextRelease;

  before(async () => {
    browser = await launchBrowser(browserName);
    // The same site as the next release would make it: another version, and a page that
    // says which it is.
    nextRelease = await mkdtemp(join(tmpdir(), 'dentaku-next-release-'));
    await cp(site, nextRelease, { recursive: true });
    const worker = await readFile(join(site, 'sw.js'), 'utf8');
    const version = worker.match(/const CACHE = '(dentaku-[^']+)'/)[1];
    await writeFile(join(nextRelease, 'sw.js'), worker.replace(version, 'dentaku-next'));
    const page = await readFile(join(site, 'index.html'), 'utf8');
    await writeFile(join(nextRelease, 'index.html'),
                    page.replace('<body>', '<body data-release="next">'));
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await rm(nextRelease, { recursive: true, force: true });
  });

  test('starts and calculates with the network cut after a first visit', async () => {
    server = await serve({ '/': site });
    const url = `${server.origin}/`;
    const calculator = new CalculatorPage(await browser.newPage());
    await calculator.load(url);
    const copies = await offlineCopies(calculator.page);
    assert.equal(copies.length, 1);
    await server.close();

    await calculator.load(url);
    await calculator.type('12');
    await calculator.clickKey('＋');
    await calculator.type('30');
    await calculator.clickKey('＝');
    assert.equal(await calculator.entry(), '42');
    await calculator.page.close();
  });

  test('replaces the offline copy when a new release is served', async () => {
    server = await serve({ '/': site });
    const url = `${server.origin}/`;
    let calculator = new CalculatorPage(await browser.newPage());
    await calculator.load(url);
    const [oldCopy] = await offlineCopies(calculator.page);
    // The second visit runs under the old release's service worker.
    await calculator.load(url);

    server.folders['/'] = nextRelease;
    // The browser looks for a new service worker after visits, in its own time; the test asks
    // at once, and waits until the new one is installed, waiting for the old one's pages.
    await calculator.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (!registration.waiting) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    });
    // With no page of the old release open, the new one takes over at the next visit.
    await calculator.page.close();
    calculator = new CalculatorPage(await browser.newPage());
    await calculator.load(url);
    assert.equal(await calculator.page.$eval('body', (body) => body.dataset.release), 'next');
    const copies = await offlineCopies(calculator.page);
    assert.deepEqual(copies, ['dentaku-next']);
    assert.notEqual(oldCopy, 'dentaku-next');
  });
});
