// What the browser's preferred languages decide: the decimal separator that numbers are read
// and written with, and the page's title, Japanese for a Japanese browser.

// The decimal separator of the preferred languages' number format, as Intl writes it: "." for
// English, "," for German. The shell decides whether the calculator can use it.
export function localeDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '';
}

// The title from the page's data: data-title-ja for a browser whose first language is Japanese,
// data-title for any other.
export function localeTitle(root) {
  const language = navigator.languages[0] ?? navigator.language;
  return /^ja(-|$)/i.test(language) ? root.dataset.titleJa : root.dataset.title;
}

// Calls `apply` now and whenever the preferred languages change.
export function followLocale(apply) {
  apply();
  window.addEventListener('languagechange', apply);
}
