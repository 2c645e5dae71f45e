// The window Form1: its entry box and keys as the stored layout made them. A key's click runs
// the handler that the layout binds to it, in the engine, on the entry box's text; the box
// then takes the new text, or the report shows the failure. Clicks that come before the engine
// has loaded wait for it, in order.
export class Form {
  #entry;
  #report;
  #engine = null;
  #loadFailure = null;
  #waiting;

  // `entry` is the entry box, `keys` the buttons, `engineLoading` the engine's promise.
  constructor(entry, keys, engineLoading, report) {
    this.#entry = entry;
    this.#report = report;
    this.#waiting = engineLoading.then(
      (engine) => {
        this.#engine = engine;
      },
      (failure) => {
        this.#loadFailure = failure;
      });
    for (const key of keys) {
      key.addEventListener('click', () => this.#click(key));
    }
    entry.addEventListener('paste', (event) => this.#paste(event));
  }

  // The locale's decimal separator, from which the calculator takes the one it reads and
  // writes numbers with: `readSeparator` gives it, called once the engine has loaded and
  // before any key that comes later runs.
  setLocaleSeparator(readSeparator) {
    this.#withEngine((engine) => engine.setLocaleSeparator(readSeparator()), null);
  }

  #click(key) {
    // A click leaves the focus on its key, in every browser.
    key.focus();
    this.#withEngine((engine) => {
      const { outcome, text } = engine.click(key.id, this.#entry.value);
      if (outcome === 'changed') {
        this.#entry.value = text;
      } else if (outcome === 'reported') {
        this.#report.show(text, key);
      }
    }, key);
  }

  // The box keeps the first line of what is pasted into it, in place of its selection, with
  // the caret after it; Ctrl+Z undoes the paste as any edit. A paste of no text, or of an empty
  // one, where nothing is selected, changes nothing: it is no edit for Ctrl+Z either.
  #paste(event) {
    // A paste event that carries no clipboard is a script's, not the user's: there is nothing
    // to paste and no browser's paste to stand in for.
    if (!event.clipboardData) {
      return;
    }
    event.preventDefault();
    const pasted = event.clipboardData.getData('text/plain');
    const entry = this.#entry;
    const start = entry.selectionStart;
    const end = entry.selectionEnd;
    this.#withEngine((engine) => replaceRange(entry, engine.firstLine(pasted), start, end), entry);
  }

  // Runs `action` with the engine, at once when it has loaded, else once it has. Whatever
  // fails in it is reported, and the focus then goes back to `returnFocus`, the control that
  // the user acted on. A user's action also reports the engine's failure to load again (once
  // reported at the start); a change without a control (of the locale) does not.
  #withEngine(action, returnFocus) {
    const run = () => {
      if (this.#loadFailure) {
        if (returnFocus) {
          this.#report.show(messageOf(this.#loadFailure), returnFocus);
        }
        return;
      }
      try {
        action(this.#engine);
      } catch (failure) {
        this.#reportFailure(failure, returnFocus);
      }
    };
    if (this.#engine) {
      run();
    } else {
      this.#waiting = this.#waiting.then(run);
    }
  }

  // A failure of the engine itself (a trap, say) is reported with the report's text rule when
  // the engine can still give it, else with its message as it is.
  #reportFailure(failure, returnFocus) {
    let text = messageOf(failure);
    try {
      text = this.#engine.reportText(text);
    } catch {
      // The engine cannot even give the text: the message is shown as it is.
    }
    this.#report.show(text, returnFocus);
  }
}

// Puts `text` in place of the box's text from `start` to `end`, with the caret after it. The
// browser's own editing does it, whose history Ctrl+Z undoes, while that range is still the
// selection of the box with the focus; a paste that waited for the engine to load may find the
// box otherwise, and its text then goes in outside that history. No text in place of none is
// no edit.
function replaceRange(box, text, start, end) {
  if (text === '' && start === end) {
    return;
  }
  const selected = document.activeElement === box
    && box.selectionStart === start && box.selectionEnd === end;
  if (!selected || !document.execCommand('insertText', false, text)) {
    box.setRangeText(text, start, end, 'end');
  }
}

// The message of whatever was thrown.
export function messageOf(failure) {
  return String(failure?.message ?? failure);
}
