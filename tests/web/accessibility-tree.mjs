// What a screen reader is given of the page: the browser's own accessibility tree, read through
// the automation and never from the page's attributes. Chromium gives its whole tree (the
// DevTools protocol's Accessibility domain, through puppeteer's snapshot). Firefox gives no tree
// to WebDriver BiDi; what it gives is a search of its tree by computed role and name
// (browsingContext.locateNodes with an accessibility locator, puppeteer's aria/ selectors), so
// a control is read there as the one element that its role and name find.

// The window table's roles as the browsers' accessibility trees name them (ARIA's names).
export const TREE_ROLES = { entry: 'textbox', 'push button': 'button', alert: 'alertdialog' };

// Where an element stands relative to `client`'s top left, and its size, in CSS pixels.
async function placeOf(element, client) {
  const box = await element.boundingBox();
  return [box.x - client.x, box.y - client.y, box.width, box.height].map(Math.round).join(',');
}

// Each of the table's controls as the browser's tree has it, found by where it stands in the
// client area: { name, role, accessibleName }, the name being the table's. In Firefox a
// control's role and name are the table's when exactly one element of the tree has them and it
// stands at the control's place; else they are read as missing.
export async function controlsInTree(page, browserName, table) {
  const client = await (await page.$('main .client')).boundingBox();
  const read = [];
  for (const control of table.controls) {
    const place = [control.left, control.top, control.width, control.height].join(',');
    let seen = { role: null, accessibleName: null };
    if (browserName === 'chromium') {
      for (const element of await page.$$('main .client > *')) {
        if (await placeOf(element, client) === place) {
          const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
          seen = { role: node?.role ?? null, accessibleName: node?.name ?? null };
        }
      }
    } else {
      const role = TREE_ROLES[control.role];
      const found = await page.$$(`aria/${control.accessibleName}[role="${role}"]`);
      const places = await Promise.all(found.map((element) => placeOf(element, client)));
      if (places.length === 1 && places[0] === place) {
        seen = { role, accessibleName: control.accessibleName };
      }
    }
    read.push({ name: control.name, ...seen });
  }
  return read;
}

// The open report as the browser's tree has it: its role and, where the tree is read whole
// (Chromium), its description. In Firefox the role is the tree's when the search finds the
// report's element by it, and the description cannot be read.
export async function reportInTree(page, browserName, role) {
  const report = await page.$('#report');
  if (browserName === 'chromium') {
    const node = await page.accessibility.snapshot({ root: report, interestingOnly: false });
    return { role: node?.role ?? null, description: node?.description ?? null };
  }
  const found = await page.$$(`aria/[role="${role}"]`);
  const isReport = await Promise.all(found.map((element) =>
    element.evaluate((node, reportNode) => node === reportNode, report)));
  return { role: isReport.filter(Boolean).length === 1 ? role : null, description: null };
}
