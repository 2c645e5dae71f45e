// The engine and the shell's rules, compiled from engine/ and shell/ into dentaku.wasm, behind
// functions of strings. The module stands alone: it needs of the page only to be told when its
// memory grows and what to do when it exits, which it never does but on a fault. Texts go into
// its memory as UTF-8 (the locale's separator as UTF-16) in buffers allocated there and freed
// after the call; a text coming back waits in the module until the next call.
import { Outcome } from 'dentaku-outcomes';
import { release } from 'dentaku-release';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What a click did to the entry box, by the codes that the module defines (the build makes
// dentaku-outcomes from its header).
const OUTCOMES = new Map([
  [Outcome.EntryKept, 'kept'],
  [Outcome.EntryChanged, 'changed'],
  [Outcome.Reported, 'reported'],
]);

// The module's compilation, begun by compileEngine.
let compiling = null;

// Begins to compile the module at `url` (dentaku.wasm beside the page by default) while the
// browser still loads it; Engine.load then only instantiates it. A failure to fetch or compile
// it, or a module of another release than the page's, rejects.
export function compileEngine(url = new URL('dentaku.wasm', document.baseURI)) {
  compiling ??= fetch(url).then((response) => {
    if (!response.ok) {
      throw new Error(`${url} could not be loaded: ${response.status} ${response.statusText}`);
    }
    return WebAssembly.compileStreaming(response);
  }).then((module) => {
    assertPagesRelease(module, url);
    return module;
  });
  return compiling;
}

// The page runs a module of its own release only, never one that an update brought early or
// left behind: the build names the release in the module's section "dentaku-release".
function assertPagesRelease(module, url) {
  const [section] = WebAssembly.Module.customSections(module, 'dentaku-release');
  const moduleRelease = section ? decoder.decode(section) : 'unknown';
  if (moduleRelease !== release) {
    throw new Error(`${url} is of release ${moduleRelease}, the page of release ${release}: `
      + 'reload the page');
  }
}

export class Engine {
  #exports;

  constructor(exports) {
    this.#exports = exports;
  }

  // Instantiates the module (compiling it first unless compileEngine has begun to); a failure
  // to load it rejects.
  static async load() {
    const instance = await WebAssembly.instantiate(await compileEngine(), {
      env: { emscripten_notify_memory_growth() {} },
      wasi_snapshot_preview1: {
        proc_exit(code) {
          throw new Error(`The calculator stopped with the code ${code}`);
        },
      },
    });
    // Its static objects are constructed before any other call.
    instance.exports._initialize();
    return new Engine(instance.exports);
  }

  // Runs the handler bound to the click of `control` (its name, "Button1" ...) on the entry
  // text: { outcome: 'kept' } leaves the entry as it is, { outcome: 'changed', text } gives
  // its new text, { outcome: 'reported', text } the text of a failure's report.
  click(control, entryText) {
    const code = this.#withUtf8([control, entryText], (name, entry) =>
      this.#exports.dentaku_click(name.address, name.length, entry.address, entry.length));
    const outcome = OUTCOMES.get(code);
    return outcome === 'kept' ? { outcome } : { outcome, text: this.#text() };
  }

  // The text up to its first line break: what the entry box keeps of a paste.
  firstLine(text) {
    this.#withUtf8([text], (buffer) =>
      this.#exports.dentaku_first_line(buffer.address, buffer.length));
    return this.#text();
  }

  // The report's text for the message of a failure met outside a click.
  reportText(message) {
    this.#withUtf8([message], (buffer) =>
      this.#exports.dentaku_report_text(buffer.address, buffer.length));
    return this.#text();
  }

  // Numbers are read and written with the decimal separator that this one of the locale
  // decides.
  setLocaleSeparator(separator) {
    const length = separator.length;
    const address = this.#allocate(2 * length + 2);
    try {
      const units = new Uint16Array(this.#exports.memory.buffer, address, length);
      for (let i = 0; i < length; ++i) {
        units[i] = separator.charCodeAt(i);
      }
      this.#exports.dentaku_set_locale_separator(address, length);
    } finally {
      this.#exports.free(address);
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
        // A view made after the allocation: the memory may have grown, which detaches the
        // views made before.
        new Uint8Array(this.#exports.memory.buffer).set(bytes, address);
      }
      return use(...buffers);
    } finally {
      for (const buffer of buffers) {
        this.#exports.free(buffer.address);
      }
    }
  }

  // An address in the module's memory for `size` bytes, which the caller frees. Asked for one
  // byte more than it needs, malloc never answers a size of zero with no address.
  #allocate(size) {
    const address = this.#exports.malloc(size);
    if (address === 0) {
      throw new RangeError(`The calculator's memory has no room for ${size} bytes`);
    }
    return address;
  }

  #text() {
    const address = this.#exports.dentaku_text();
    const length = this.#exports.dentaku_text_length();
    return decoder.decode(new Uint8Array(this.#exports.memory.buffer, address, length));
  }
}
