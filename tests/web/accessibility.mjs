// The accessibility audit of the web tests: axe-core's rules of WCAG 2.0 to 2.2, levels A and AA,
// and its best practices, run in the page as it is shown.
import { readFileSync } from 'node:fs';

import { resolvePackage } from '../../tools/npm-packages.mjs';

const axeSource = readFileSync(resolvePackage('axe-core/axe.min.js'), 'utf8');

// What axe finds wrong in `page`, one line a rule: "rule: the elements it found".
export async function accessibilityViolations(page) {
  return page.evaluate(async (source) => {
    if (!window.axe) {
      // Evaluated by the browser's automation, which the page's policy does not govern.
      (0, eval)(source);
    }
    const results = await window.axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
    });
    return results.violations.map((violation) =>
      `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  }, axeSource);
}
