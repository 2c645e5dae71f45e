// The set-up that the web tests' suites share: a server for the site and a browser, from
// before the first test of the enclosing describe() to after its last.
import { after, before } from 'node:test';

import { allowClipboard, launchBrowser } from './browser.mjs';
import { serve } from './server.mjs';

// Serves `site` and launches the browser `name` (with `language` as the user's language, the
// clipboard allowed to the site's pages when `clipboard` is set, Firefox's `firefoxPrefs`, and
// its tree on the accessibility bus with `accessibilityBus`) for the tests of the enclosing
// describe(). Returns the session, whose `server` and `browser` are there once its before() hook
// has run; hooks the caller adds after this call run after it.
export function browserSession(name, site, { language, clipboard = false, firefoxPrefs,
  accessibilityBus } = {}) {
  const session = { server: null, browser: null };
  before(async () => {
    session.server = await serve({ '/': site });
    session.browser = await launchBrowser(name, { language, firefoxPrefs, accessibilityBus });
    if (clipboard) {
      await allowClipboard(name, session.browser, session.server.origin);
    }
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}
