// The error report: a modal message box with the application's title, an error icon, the
// report's text and one OK button. The text is always set as text, never read as markup.
// Enter or Esc close it, as OK does, and the focus goes back to the control that failed.
export class Report {
  #dialog;
  #title;
  #message;
  #returnFocus = null;

  constructor(dialog) {
    this.#dialog = dialog;
    this.#title = dialog.querySelector('#report-title');
    this.#message = dialog.querySelector('#report-message');
    dialog.querySelector('#report-ok').addEventListener('click', () => dialog.close());
    // Esc closes a modal dialog by itself; Enter closes it wherever its focus is.
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        dialog.close();
      }
    });
    dialog.addEventListener('close', () => {
      this.#returnFocus?.focus();
      this.#returnFocus = null;
    });
  }

  // Shows `text` until the user closes the box; then the focus goes to `returnFocus`, or to
  // the control that had it. A box already open takes the new text.
  show(text, returnFocus) {
    this.#title.textContent = document.title;
    this.#message.textContent = text;
    this.#message.scrollTop = 0;
    if (!this.#dialog.open) {
      this.#returnFocus = returnFocus ?? document.activeElement;
      this.#dialog.showModal();
    }
  }
}
