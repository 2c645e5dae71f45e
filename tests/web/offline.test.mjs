// The site as an installed, offline application, in one browser: after a first visit the page
// starts and calculates with the server gone, and the next release, served on the same server,
// takes over whole, with an offline copy of its own in place of the old one's.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, testSettings } from './browser.mjs';
import { CalculatorPage } from './calculator-page.mjs';
import { serve } from './server.mjs';

const { browserName, site, version, nextSite, nextVersion } = testSettings();

// The names of the page's offline copies, once its service worker has taken over.
async function offlineCopies(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
}

async function sumOf12And30(calculator) {
  await calculator.type('12');
  await calculator.clickKey('＋');
  await calculator.type('30');
  await calculator.clickKey('＝');
  return calculator.entry();
}

// Notes every file that `page` receives from now on, by its name in the site, with its body.
function receivedFiles(page) {
  const bodies = [];
  page.on('response', (response) => {
    const name = new URL(response.url()).pathname.slice(1);
    bodies.push(response.buffer().then((body) => [name, body], () => [name, null]));
  });
  return async () => new Map(await Promise.all(bodies));
}

// Checks that what the page received is all of `release`'s (a site's folder): the page itself and
// every script and the module that the site has, each whole, and nothing of another release.
async function assertRunsWhole(received, release) {
  const names = (await readdir(release)).filter((name) => /\.(js|wasm)$/.test(name)
    && name !== 'sw.js');
  for (const name of ['', ...names]) {
    assert.ok(received.has(name), `the page did not load ${name || 'itself'}`);
  }
  for (const [name, body] of received) {
    const file = join(release, name || 'index.html');
    assert.ok(body?.equals(await readFile(file)), `${name || 'the page'} is not ${file}`);
  }
}

describe(`the site offline in ${browserName}`, () => {
  let browser;
  // Every server a test starts, closed after the last test, also when a test fails before it
  // closes its own: an open server would keep the run from ending.
  const servers = [];
  const serveFolders = async (folders, options) => {
    servers.push(await serve(folders, options));
    return servers.at(-1);
  };

  before(async () => {
    browser = await launchBrowser(browserName);
  });

  after(async () => {
    await browser?.close();
    await Promise.all(servers.map((server) => server.close()));
  });

  test('starts and calculates with the network cut after a first visit', async () => {
    const server = await serveFolders({ '/': site });
    const url = `${server.origin}/`;
    const calculator = new CalculatorPage(await browser.newPage());
    await calculator.load(url);
    assert.deepEqual(await offlineCopies(calculator.page), [`dentaku-${version}`]);
    await server.close();

    await calculator.load(url);
    assert.equal(await sumOf12And30(calculator), '42');
    await calculator.page.close();
  });

  // A server whose responses the browser must check each time, and one whose responses it may
  // keep for an hour, as a plain static host sends them: the browser's HTTP cache then holds
  // this release's files when the next one installs, which must take its files from the server.
  for (const [kind, cacheable] of [['a server that forbids caching', false],
    ['a server whose files the browser may cache', true]]) {
    test(`runs the next release whole once it is served, and offline, without the old copy, on ${kind}`,
      async () => {
        const server = await serveFolders({ '/': site }, { cacheable });
        const url = `${server.origin}/`;
        let calculator = new CalculatorPage(await browser.newPage());
        await calculator.load(url);
        await offlineCopies(calculator.page);
        // The second visit runs under this release's service worker.
        await calculator.load(url);

        server.folders['/'] = nextSite;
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
        let received = receivedFiles(calculator.page);
        await calculator.load(url);
        assert.deepEqual(await offlineCopies(calculator.page), [`dentaku-${nextVersion}`]);
        await assertRunsWhole(await received(), nextSite);

        await server.close();
        await calculator.page.close();
        calculator = new CalculatorPage(await browser.newPage());
        received = receivedFiles(calculator.page);
        await calculator.load(url);
        assert.equal(await sumOf12And30(calculator), '42');
        await assertRunsWhole(await received(), nextSite);
      });
  }
});
