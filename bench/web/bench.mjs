// The web edition's benchmarks, in headless Chromium against the built site on a loopback
// server, each figure beside its target:
// - start-up: navigation to the page being usable (its engine loaded, so that a key press
//   gives its result) on a first visit, against the floor, a page with the same window and no
//   script, in interleaved runs; the ratio of the medians, target <= 1.5;
// - the site's transferred size, every file gzipped; target <= 150 KiB;
// - a key press (＋, ＝) to the new entry text, median; target < 1 ms;
// - the report of a megabyte's failure, from the click to the frame after it is shown; target
//   < 100 ms.
//
//   node bench/web/bench.mjs SITE FLOOR [--runs N]     (N interleaved start-ups, 15 by default)
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/server.mjs';

const [site, floor] = process.argv.slice(2);
const runsOption = process.argv.indexOf('--runs');
const runs = runsOption > 0 ? Number(process.argv[runsOption + 1]) : 15;
if (!site || !floor || !(runs > 0)) {
  console.error('usage: node bench/web/bench.mjs SITE FLOOR [--runs N]');
  process.exit(2);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const milliseconds = (value) => `${value.toFixed(value < 10 ? 3 : 1)} ms`;

// Milliseconds from the start of the navigation to `url` until the page is usable: its load
// event has ended and, for a page that marks itself busy while it loads, it is no longer busy.
// A new browser context each time: nothing cached, no service worker, a first visit.
async function startUp(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (document.querySelector('main[aria-busy="false"]')) {
          window.notBusyAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributeFilter: ['aria-busy'] });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.querySelector('main[aria-busy="true"]'));
    return await page.evaluate(() => Math.max(
      performance.getEntriesByType('navigation')[0].loadEventEnd, window.notBusyAt ?? 0));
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

const server = await serve({ '/': site, '/bare/': floor });
const browser = await launchBrowser('chromium');
try {
  const dentakuTimes = [];
  const floorTimes = [];
  for (let run = 0; run < runs; ++run) {
    // Interleaved, each first in turn.
    const order = run % 2 ? ['floor', 'dentaku'] : ['dentaku', 'floor'];
    for (const which of order) {
      const url = which === 'floor' ? `${server.origin}/bare/` : `${server.origin}/`;
      (which === 'floor' ? floorTimes : dentakuTimes).push(await startUp(browser, url));
    }
  }
  const page = await browser.newPage();
  await page.goto(`${server.origin}/`);
  await page.waitForSelector('main[aria-busy="false"]');
  const press = await keyPress(page);
  const report = await megabyteReport(page);
  const size = await siteSize();

  const dentaku = median(dentakuTimes);
  const bare = median(floorTimes);
  const rows = [
    ['start-up, page / floor, medians of ' + runs, `${(dentaku / bare).toFixed(2)} (${milliseconds(dentaku)} / ${milliseconds(bare)})`, '<= 1.5', dentaku / bare <= 1.5],
    ['start-up, page / floor, minima', `${milliseconds(Math.min(...dentakuTimes))} / ${milliseconds(Math.min(...floorTimes))}`, '', null],
    ['site, gzipped', `${(size / 1024).toFixed(1)} KiB`, '<= 150 KiB', size <= 150 * 1024],
    ['key press ＋ to the new entry text, median', milliseconds(press.plus), '< 1 ms', press.plus < 1],
    ['key press ＝ to the new entry text, median', milliseconds(press.equals), '< 1 ms', press.equals < 1],
    ['report of a megabyte, click to the next frame', milliseconds(report), '< 100 ms', report < 100],
  ];
  console.log(`${await browser.version()}, ${runs} interleaved start-ups`);
  for (const [what, figure, target, met] of rows) {
    console.log(`${what.padEnd(48)} ${figure.padEnd(28)} ${target.padEnd(11)} ${met === null ? '' : met ? 'met' : 'missed'}`);
  }
} finally {
  await browser.close();
  await server.close();
}
