// The engine and the shell's rules, compiled from engine/ and shell/ into dentaku.wasm, behind
// functions of strings. Texts go into the module's memory as UTF-8 (the locale's separator as
// UTF-16) in buffers allocated there and freed after the call; a text coming back waits in the
// module until the next call.
import createDentakuModule, { Outcome } from './dentaku.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What a click did to the entry box, by the codes that the module defines and exports.
const OUTCOMES = new Map([
  [Outcome.EntryKept, 'kept'],
  [Outcome.EntryChanged, 'changed'],
  [Outcome.Reported, 'reported'],
]);

export class Engine {
  #module;

  constructor(module) {
    this.#module = module;
  }

  // Loads the module; a failure to load it rejects.
  static async load() {
    return new Engine(await createDentakuModule());
  }

  // Runs the handler bound to the click of `control` (its name, "Button1" ...) on the entry
  // text: { outcome: 'kept' } leaves the entry as it is, { outcome: 'changed', text } gives
  // its new text, { outcome: 'reported', text } the text of a failure's report.
  click(control, entryText) {
    const code = this.#withUtf8([control, entryText], (name, entry) =>
      this.#module._dentaku_click(name.address, name.length, entry.address, entry.length));
    const outcome = OUTCOMES.get(code);
    return outcome === 'kept' ? { outcome } : { outcome, text: this.#text() };
  }

  // The text up to its first line break: what the entry box keeps of a paste.
  firstLine(text) {
    this.#withUtf8([text], (buffer) =>
      this.#module._dentaku_first_line(buffer.address, buffer.length));
    return this.#text();
  }

  // The report's text for the message of a failure met outside a click.
  reportText(message) {
    this.#withUtf8([message], (buffer) =>
      this.#module._dentaku_report_text(buffer.address, buffer.length));
    return this.#text();
  }

  // Numbers are read and written with the decimal separator that this one of the locale
  // decides.
  setLocaleSeparator(separator) {
    const length = separator.length;
    const address = this.#allocate(2 * length + 2);
    try {
      for (let i = 0; i < length; ++i) {
        this.#module.HEAPU16[address / 2 + i] = separator.charCodeAt(i);
      }
      this.#module._dentaku_set_locale_separator(address, length);
    } finally {
      this.#module._free(address);
    }
  }

  // Calls `use` with each text as { address, length } of its UTF-8 in the module's memory.
  #withUtf8(texts, use) {
    const buffers = [];
    try {
      for (const text of texts) {
        const bytes = encoder.encode(text);
        const address = this.#allocate(bytes.length + 1);
        buffers.push({ address, length: bytes.length });
        this.#module.HEAPU8.set(bytes, address);
      }
      return use(...buffers);
    } finally {
      for (const buffer of buffers) {
        this.#module._free(buffer.address);
      }
    }
  }

  // An address in the module's memory for `size` bytes, which the caller frees. Asked for one
  // byte more than it needs, malloc never answers a size of zero with no address.
  #allocate(size) {
    const address = this.#module._malloc(size);
    if (address === 0) {
      throw new RangeError(`The calculator's memory has no room for ${size} bytes`);
    }
    return address;
  }

  #text() {
    const address = this.#module._dentaku_text();
    const length = this.#module._dentaku_text_length();
    return decoder.decode(this.#module.HEAPU8.subarray(address, address + length));
  }
}
