// The web edition's benchmarks, in headless Chromium and Firefox against the built site on a
// loopback server, each figure beside its target:
// - start-up: from the start of the navigation until the answer to a key pressed as early as
//   possible is on screen (＋ on "x" at DOMContentLoaded, whose report is shown), on a first
//   visit (a new browser context: nothing cached, no service worker) and on a repeat visit (the
//   same context again, the page from its service worker), interleaved with two floors:
//     the bare page, the same window with the same style and no script, until it has loaded;
//     the engine floor, the bare page with a script that only compiles the site's dentaku.wasm,
//     until it has loaded and the module has compiled;
//   each until the frame after that moment. The ratios of the medians: page / engine floor,
//   target <= 1.15, and page / bare page;
// - the site's transferred size, every file gzipped; target <= 150 KiB;
// - a key press (＋, ＝) to the new entry text, median; target < 1 ms;
// - the report of a megabyte's failure, from the click to the frame after it is shown; target
//   < 100 ms.
//
//   node bench/web/bench.mjs SITE FLOORS [--runs N] [--browsers chromium,firefox]
// FLOORS is the folder of the floors, bare/ and engine/ (build/web/bench/web); N interleaved
// start-ups of each page in each browser, 15 by default.
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { BROWSER_NAMES, launchBrowser } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/server.mjs';

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

const [site, floors] = process.argv.slice(2);
const runs = Number(option('--runs', '15'));
const browserNames = option('--browsers', BROWSER_NAMES.join(',')).split(',');
if (!site || !floors || !(runs > 0) || browserNames.some((name) => !BROWSER_NAMES.includes(name))) {
  console.error('usage: node bench/web/bench.mjs SITE FLOORS [--runs N] [--browsers chromium,firefox]');
  process.exit(2);
}

const STARTUP_TARGET = 1.15;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const milliseconds = (value) => `${value.toFixed(value < 10 ? 3 : 1)} ms`;

// The pages that start, each at its path on the server, and what it does before it is ready.
const PAGES = {
  page: { path: '/', waits: 'answer' },
  engine: { path: '/engine/', waits: 'compiled' },
  bare: { path: '/bare/', waits: 'load' },
};

// Run in each page before its own scripts: notes in window.readyAt the time of the frame after
// the page is ready, as `waits` says: the report of a key pressed at DOMContentLoaded shown
// ('answer'), the module compiled and the page loaded ('compiled'), or the page loaded ('load').
function noteReady(waits) {
  const frameAfter = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  // Resolves once `test` holds after a change of the attribute `name` anywhere in the page.
  const attributeChange = (name, test) => new Promise((resolve) => {
    new MutationObserver((changes, observer) => {
      if (test()) {
        observer.disconnect();
        resolve();
      }
    }).observe(document, { subtree: true, attributeFilter: [name] });
  });
  const loaded = new Promise((resolve) => window.addEventListener('load', resolve));
  let ready = loaded;
  if (waits === 'answer') {
    document.addEventListener('DOMContentLoaded', () => {
      document.getElementById('Edit1').value = 'x';
      document.getElementById('Button1').click();
    });
    ready = attributeChange('open', () => document.getElementById('report')?.open);
  } else if (waits === 'compiled') {
    ready = Promise.all([loaded, attributeChange('data-compiled',
      () => 'compiled' in document.documentElement.dataset)]);
  }
  ready.then(frameAfter).then(() => {
    window.readyAt = performance.now();
  });
}

async function visit(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.readyAt !== undefined);
  return page.evaluate(() => window.readyAt);
}

// The first and the repeat visit of `name` in a new browser context, in milliseconds. The page's
// repeat visit waits until its service worker has taken over the site.
async function startUps(browser, origin, name) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(noteReady, PAGES[name].waits);
    const url = `${origin}${PAGES[name].path}`;
    const first = await visit(page, url);
    if (name === 'page') {
      await page.evaluate(() => navigator.serviceWorker.ready);
    }
    const repeat = await visit(page, url);
    if (name === 'page' && !await page.evaluate(() => navigator.serviceWorker.controller !== null)) {
      throw new Error('The repeat visit did not come from the service worker');
    }
    return { first, repeat };
  } finally {
    await context.close();
  }
}

async function siteSize() {
  let total = 0;
  for (const entry of await readdir(site, { recursive: true, withFileTypes: true })) {
    if (entry.isFile()) {
      total += gzipSync(await readFile(join(entry.path, entry.name)), { level: 9 }).length;
    }
  }
  return total;
}

// Median milliseconds per press of ＋ and of ＝, from batches of presses.
async function keyPress(page) {
  return page.evaluate(() => {
    const entry = document.getElementById('Edit1');
    const [plus, equals] = ['Button1', 'Button2'].map((id) => document.getElementById(id));
    const batch = (key, text) => {
      const start = performance.now();
      for (let i = 0; i < 100; ++i) {
        entry.value = text;
        key.click();
      }
      return (performance.now() - start) / 100;
    };
    const plusTimes = [];
    const equalsTimes = [];
    for (let i = 0; i < 21; ++i) {
      plusTimes.push(batch(plus, '12'));
      equalsTimes.push(batch(equals, '30'));
    }
    // The page has none of this script's functions.
    const middleOf = (values) => values.sort((a, b) => a - b)[values.length >> 1];
    return { plus: middleOf(plusTimes), equals: middleOf(equalsTimes) };
  });
}

// Median milliseconds from a click of ＋ on a megabyte that is no number, shown in the entry
// box, to the frame after its report is shown.
async function megabyteReport(page) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    times.push(await page.evaluate(async () => {
      const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      document.getElementById('Edit1').value = `${'1234567890'.repeat(104858)}x`;
      await nextFrame();
      const start = performance.now();
      document.getElementById('Button1').click();
      await nextFrame();
      const shown = performance.now() - start;
      document.getElementById('report').close();
      return shown;
    }));
  }
  return median(times);
}

async function benchmark(browserName, origin) {
  const browser = await launchBrowser(browserName);
  try {
    const times = Object.fromEntries(Object.keys(PAGES).map((name) => [name, { first: [], repeat: [] }]));
    const names = Object.keys(PAGES);
    for (let run = 0; run < runs; ++run) {
      // Interleaved, each first in turn.
      for (let i = 0; i < names.length; ++i) {
        const name = names[(run + i) % names.length];
        const { first, repeat } = await startUps(browser, origin, name);
        times[name].first.push(first);
        times[name].repeat.push(repeat);
      }
    }
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    await page.waitForSelector('main[aria-busy="false"]');
    const press = await keyPress(page);
    const report = await megabyteReport(page);
    return { version: await browser.version(), times, press, report };
  } finally {
    await browser.close();
  }
}

const server = await serve({ '/': site, '/bare/': join(floors, 'bare'), '/engine/': join(floors, 'engine') });
try {
  const size = await siteSize();
  const rows = [];
  for (const browserName of browserNames) {
    const { version, times, press, report } = await benchmark(browserName, server.origin);
    console.log(`${version}: ${runs} interleaved start-ups of each page, first and repeat visits`);
    for (const visitKind of ['first', 'repeat']) {
      const [page, engine, bare] = ['page', 'engine', 'bare'].map((name) => median(times[name][visitKind]));
      rows.push([`${browserName}, ${visitKind} visit: page / engine floor`,
        `${(page / engine).toFixed(2)} (${milliseconds(page)} / ${milliseconds(engine)})`,
        `<= ${STARTUP_TARGET}`, page / engine <= STARTUP_TARGET]);
      rows.push([`${browserName}, ${visitKind} visit: page / bare page`,
        `${(page / bare).toFixed(2)} (${milliseconds(page)} / ${milliseconds(bare)})`, '', null]);
      rows.push([`${browserName}, ${visitKind} visit: engine floor / bare page`,
        `${(engine / bare).toFixed(2)}`, '', null]);
    }
    rows.push([`${browserName}: key press ＋ to the new entry text`, milliseconds(press.plus), '< 1 ms', press.plus < 1]);
    rows.push([`${browserName}: key press ＝ to the new entry text`, milliseconds(press.equals), '< 1 ms', press.equals < 1]);
    rows.push([`${browserName}: report of a megabyte, click to the next frame`, milliseconds(report), '< 100 ms', report < 100]);
  }
  rows.push(['site, gzipped', `${(size / 1024).toFixed(1)} KiB`, '<= 150 KiB', size <= 150 * 1024]);
  for (const [what, figure, target, met] of rows) {
    console.log(`${what.padEnd(58)} ${figure.padEnd(30)} ${target.padEnd(11)} ${met === null ? '' : met ? 'met' : 'missed'}`);
  }
} finally {
  await server.close();
}
