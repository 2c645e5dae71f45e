// The browsers that the web tests and benchmarks drive: Debian's Chromium and Firefox ESR,
// headless, through puppeteer-core (Firefox through WebDriver BiDi). Nothing is downloaded.
import { importPackage } from '../../tools/npm-packages.mjs';

const { default: puppeteer } = await importPackage('puppeteer-core');

// As root Chromium runs only without its sandbox; the rest keeps it off a network it does not
// have here (no updates, no sync, no QUIC probes).
const CHROMIUM_ARGUMENTS = [
  '--no-sandbox', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic',
];

export const BROWSER_NAMES = ['chromium', 'firefox'];

// Launches `name` ('chromium' or 'firefox') headless, with `language` as the user's preferred
// language and, for Firefox, the preferences `firefoxPrefs` besides. With `accessibilityBus` it
// shows its windows on the display instead and puts its accessibility tree on the session's
// accessibility bus, as for a screen reader (tools/atspi-session.sh gives both).
export async function launchBrowser(name, { language = 'en-US', firefoxPrefs = {},
  accessibilityBus = false } = {}) {
  const headless = !accessibilityBus;
  if (name === 'chromium') {
    return puppeteer.launch({
      browser: 'chrome',
      executablePath: '/usr/bin/chromium',
      headless,
      args: [...CHROMIUM_ARGUMENTS, `--lang=${language}`, `--accept-lang=${language}`,
        ...(accessibilityBus ? ['--force-renderer-accessibility'] : [])],
    });
  }
  if (name === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless,
      env: accessibilityBus ? { ...process.env, GNOME_ACCESSIBILITY: '1' } : process.env,
      extraPrefsFirefox: {
        'intl.accept_languages': language, 'intl.locale.requested': language, ...firefoxPrefs,
      },
    });
  }
  throw new Error(`No browser called ${name}: ${BROWSER_NAMES.join(' or ')}`);
}

// Lets pages of `origin` put text on the clipboard, which a paste takes. Firefox allows it in
// answer to the user's input (a click into the box comes first); Chromium asks for permission.
export async function allowClipboard(name, browser, origin) {
  if (name === 'chromium') {
    await browser.defaultBrowserContext().overridePermissions(
      origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
}

// What a test run is given by ctest: the browser (DENTAKU_BROWSER), the built site
// (DENTAKU_SITE) and its version (DENTAKU_VERSION), the next release's site as the build makes
// it for a test of an update (DENTAKU_NEXT_SITE) and its version (DENTAKU_NEXT_VERSION), the
// folder of the behaviour contract (DENTAKU_CONTRACT) and its key scenarios and messages as
// the build writes them (DENTAKU_CONTRACT_JSON).
export function testSettings() {
  const settings = {
    browserName: process.env.DENTAKU_BROWSER,
    site: process.env.DENTAKU_SITE,
    version: process.env.DENTAKU_VERSION,
    nextSite: process.env.DENTAKU_NEXT_SITE,
    nextVersion: process.env.DENTAKU_NEXT_VERSION,
    contract: process.env.DENTAKU_CONTRACT,
    contractTables: process.env.DENTAKU_CONTRACT_JSON,
  };
  for (const [name, value] of Object.entries(settings)) {
    if (!value) {
      throw new Error(`${name} is not set: run the web tests through ctest --preset web`);
    }
  }
  return settings;
}
