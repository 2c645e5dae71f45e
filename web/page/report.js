// A message is laid out in pieces of this many UTF-16 units, each skipped by the browser's
// layout while it is out of view (style.css), so that a megabyte shows at once. A long message
// starts a new line at each piece.
const PIECE_LENGTH = 4096;

// `text` as the spans of its pieces, none of which splits a character.
function pieces(text) {
  const spans = [];
  for (let start = 0; start < text.length;) {
    let end = Math.min(start + PIECE_LENGTH, text.length);
    if (end < text.length && /[\uD800-\uDBFF]/.test(text[end - 1])) {
      end -= 1;
    }
    const span = document.createElement('span');
    span.textContent = text.slice(start, end);
    spans.push(span);
    start = end;
  }
  return spans;
}

// The error report: a modal message box with the application's title, an error icon, the
// report's text and one OK button. The text is always set as text, never read as markup.
// Enter or Esc close it, as OK does, and the focus goes back to the control that failed.
//
// The box keeps the page modal itself, rather than through showModal(): a modal dialog makes
// the rest of the page inert, and the browser then lays out the entry box's text again, which
// for a pasted megabyte took a quarter of a second. So a backdrop takes the pointer, Tab cycles
// within the box, and aria-modal tells assistive technology that nothing else is in reach.
export class Report {
  #dialog;
  #backdrop;
  #title;
  #message;
  #ok;
  #returnFocus = null;

  constructor(dialog, backdrop) {
    this.#dialog = dialog;
    this.#backdrop = backdrop;
    this.#title = dialog.querySelector('#report-title');
    this.#message = dialog.querySelector('#report-message');
    this.#ok = dialog.querySelector('#report-ok');
    this.#ok.addEventListener('click', () => dialog.close());
    dialog.addEventListener('keydown', (event) => this.#keyDown(event));
    // The backdrop keeps the focus where it is.
    backdrop.addEventListener('mousedown', (event) => event.preventDefault());
    // Whatever else would take the focus gives it back to the box.
    document.addEventListener('focusin', (event) => {
      if (dialog.open && !dialog.contains(event.target)) {
        this.#ok.focus();
      }
    });
    dialog.addEventListener('close', () => {
      backdrop.hidden = true;
      this.#returnFocus?.focus();
      this.#returnFocus = null;
    });
  }

  // Shows `text` until the user closes the box; then the focus goes to `returnFocus`, or to
  // the control that had it. A box already open takes the new text.
  show(text, returnFocus) {
    this.#title.textContent = document.title;
    this.#message.replaceChildren(...pieces(text));
    this.#message.scrollTop = 0;
    if (!this.#dialog.open) {
      this.#returnFocus = returnFocus ?? document.activeElement;
      this.#backdrop.hidden = false;
      this.#dialog.show();
      this.#ok.focus();
    }
  }

  #keyDown(event) {
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      this.#dialog.close();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      (document.activeElement === this.#ok ? this.#message : this.#ok).focus();
    }
  }
}
