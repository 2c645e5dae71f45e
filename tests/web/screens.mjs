// The screens and settings that the web tests, the screenshots and the audits put the page on:
// phones (Chromium's mobile emulation, with touch), the installed application's window, and the
// user's colour schemes.
import { importPackage } from '../../tools/npm-packages.mjs';

const { KnownDevices } = await importPackage('puppeteer-core');

// The phones, by name: a portrait screen of today, a small one, and the first on its side.
export const PHONES = {
  'phone portrait': KnownDevices['iPhone 12'],
  'small phone portrait': KnownDevices['Moto G4'],
  'phone landscape': KnownDevices['iPhone 12 landscape'],
};

// Puts `page` on the phone `name` of PHONES (Chromium only).
export async function emulatePhone(page, name) {
  const phone = PHONES[name];
  if (!phone) {
    throw new Error(`No phone called ${name}: ${Object.keys(PHONES).join(', ')}`);
  }
  await page.emulate(phone);
}

// Shows the loaded page as an installed application's window shows it. The browsers here have
// no installed window to open it in, and Chromium's emulation of `display-mode` changes nothing,
// so the page's own rules for it are made to apply: each media rule about the display mode is
// given the media `all`.
export async function showAsInstalled(page) {
  const changed = await page.evaluate(() => {
    let count = 0;
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        if (rule instanceof CSSMediaRule && rule.conditionText.includes('display-mode')) {
          rule.media.mediaText = 'all';
          ++count;
        }
      }
    }
    return count;
  });
  if (changed === 0) {
    throw new Error('The page has no rules for an installed application');
  }
}

export const COLOUR_SCHEMES = ['light', 'dark', 'forced'];

// The preferences that give Firefox each colour scheme from its start: Firefox driven through
// WebDriver BiDi cannot emulate media features per page.
export const FIREFOX_COLOUR_PREFS = {
  light: { 'layout.css.prefers-color-scheme.content-override': 1 },
  dark: { 'layout.css.prefers-color-scheme.content-override': 0 },
  forced: { 'browser.display.document_color_use': 2 },
};

// Gives `page` the colour scheme `scheme` (light, dark, or forced colours as in Windows' high
// contrast) in Chromium, through media emulation; Firefox has it from FIREFOX_COLOUR_PREFS.
export async function emulateColours(page, browserName, scheme) {
  if (browserName !== 'chromium') {
    return;
  }
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', {
    features: [
      { name: 'prefers-color-scheme', value: scheme === 'dark' ? 'dark' : 'light' },
      { name: 'forced-colors', value: scheme === 'forced' ? 'active' : 'none' },
    ],
  });
}
