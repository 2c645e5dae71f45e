// The page as the web audits itself: Lighthouse (npm, run as its command line does, driving the
// machine's Chromium through CHROME_PATH), with its mobile and its desktop preset. Each report is
// kept, as HTML and JSON, in DENTAKU_LIGHTHOUSE_REPORTS. Accessibility, best practices and SEO
// score 100. Performance is timed on whatever else the machine runs, so its score is recorded
// rather than asserted; the audits of what the page is (its size, its minified and compressed
// files, no unused code, its viewport, a layout that does not shift) pass.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { describe, test } from 'node:test';

import { resolvePackage } from '../../tools/npm-packages.mjs';
import { testSettings } from './browser.mjs';
import { serve } from './server.mjs';

const { site } = testSettings();
const reports = process.env.DENTAKU_LIGHTHOUSE_REPORTS;
const lighthouse = join(resolvePackage('lighthouse/package.json'), '../cli/index.js');

const ASSERTED_CATEGORIES = ['accessibility', 'best-practices', 'seo'];
// The performance audits that the page's files and layout decide, not the machine's speed.
const LOAD_FREE_AUDITS = [
  'viewport', 'uses-text-compression', 'unminified-css', 'unminified-javascript',
  'unused-css-rules', 'unused-javascript', 'total-byte-weight', 'dom-size',
  'cumulative-layout-shift', 'duplicated-javascript', 'legacy-javascript',
];

// Runs Lighthouse with `preset` on `url`; resolves to its result (the JSON report).
async function audit(url, preset) {
  const output = join(reports, preset);
  const args = [lighthouse, url, '--quiet', '--output=json', '--output=html', `--output-path=${output}`,
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu'];
  if (preset === 'desktop') {
    args.push('--preset=desktop');
  }
  await promisify(execFile)(process.execPath, args, {
    env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH ?? '/usr/bin/chromium' },
  });
  return JSON.parse(await readFile(`${output}.report.json`, 'utf8'));
}

describe('Lighthouse', () => {
  for (const preset of ['mobile', 'desktop']) {
    test(`finds the page without fault with its ${preset} preset`, async (t) => {
      assert.ok(reports, 'DENTAKU_LIGHTHOUSE_REPORTS is not set: run the web tests through ctest --preset web');
      await mkdir(reports, { recursive: true });
      const server = await serve({ '/': site });
      let result;
      try {
        result = await audit(`${server.origin}/`, preset);
      } finally {
        await server.close();
      }
      const scores = Object.fromEntries(Object.entries(result.categories)
        .map(([id, category]) => [id, Math.round(category.score * 100)]));
      const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index']
        .map((id) => `${id} ${result.audits[id].displayValue}`).join(', ');
      t.diagnostic(`${preset}: ${JSON.stringify(scores)}; ${metrics}`);
      assert.equal(result.runtimeError, undefined, result.runtimeError?.message);
      for (const category of ASSERTED_CATEGORIES) {
        const failed = result.categories[category].auditRefs
          .map((reference) => result.audits[reference.id])
          .filter((audited) => audited.score !== null && audited.score < 1 &&
                               !['informative', 'notApplicable', 'manual'].includes(audited.scoreDisplayMode))
          .map((audited) => audited.id);
        assert.equal(scores[category], 100, `${category}: ${failed.join(', ')}`);
      }
      for (const id of LOAD_FREE_AUDITS) {
        const audited = result.audits[id];
        assert.ok(audited.score === null || audited.score === 1,
                  `${id}: ${audited.score} ${audited.displayValue ?? ''}`);
      }
    });
  }
});
