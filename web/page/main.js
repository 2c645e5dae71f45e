// The page's start, bundled into one script at the end of the page: the engine, whose module the
// browser is already fetching (loaded while the page shows; a failure to load it is reported),
// the window's controls from the page, the keyboard, the locale's decimal separator and title,
// and the service worker that keeps the site for use offline.
import { Engine } from './engine.js';
import { Form, messageOf } from './form.js';
import { bindKeyboard } from './keyboard.js';
import { followLocale, localeDecimalSeparator, localeTitle } from './locale.js';
import { showPresses } from './pressed.js';
import { Report } from './report.js';

// First of all, so that the module compiles while the rest is set up.
const engineLoading = Engine.load();

const root = document.documentElement;
const mainWindow = document.querySelector('main.window');
// The controls in tab order, as the stored layout lists them.
const controls = [...mainWindow.querySelectorAll('.client > input, .client > button')];
const entry = controls.find((control) => control instanceof HTMLInputElement);
const keys = controls.filter((control) => control instanceof HTMLButtonElement);

const report = new Report(document.getElementById('report'),
                          document.getElementById('report-backdrop'));
const form = new Form(entry, keys, engineLoading, report);
bindKeyboard(controls);
showPresses([...keys, document.getElementById('report-ok')]);

followLocale(() => {
  document.title = localeTitle(root);
  form.setLocaleSeparator(localeDecimalSeparator);
});
// The browser's first number format costs Chromium tens of milliseconds (it gathers every locale
// it knows first), once per page process: spent after the window is drawn, while the module
// loads, rather than before the window shows.
requestAnimationFrame(() => setTimeout(localeDecimalSeparator));

engineLoading.then(
  () => mainWindow.setAttribute('aria-busy', 'false'),
  (failure) => report.show(messageOf(failure), entry));

// Once the page is usable: the worker's first visit fetches every file of the site again, which
// would only slow the start.
if ('serviceWorker' in navigator) {
  engineLoading.finally(() => navigator.serviceWorker.register('sw.js')).catch((failure) =>
    console.warn('Dentaku will not start offline:', failure));
}
