// The calculator's page as a user drives it: typing into the entry box, pasting, clicking keys
// by their captions, and dismissing each error report with its OK button, noting its text.
// Everything goes through the browser's own mouse and keyboard, or with `touch` its touch
// screen: taps in place of clicks.

// A picture of one white pixel, in base64.
const ONE_PIXEL_PNG = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4//8/AAX+Av4N70a4AAAAAElFTkSuQmCC';

export class CalculatorPage {
  // The reports shown since the page was loaded, each its whole text, in order.
  reports = [];

  constructor(page, { touch = false } = {}) {
    this.page = page;
    this.touch = touch;
  }

  // Clicks, or taps, the element that `selector` finds.
  async press(selector) {
    await (this.touch ? this.page.tap(selector) : this.page.click(selector));
  }

  // Loads the page at `url` afresh and waits until its engine has loaded.
  async load(url) {
    this.reports = [];
    await this.page.goto(url);
    await this.page.waitForSelector('main[aria-busy="false"]');
  }

  // Clicks into the entry box and selects its whole text.
  async selectEntry() {
    await this.press('#Edit1');
    await this.pressWith('Control', 'a');
  }

  // Types `text` over the entry box's whole text; no text empties the box.
  async type(text) {
    await this.selectEntry();
    if (text === '') {
      await this.page.keyboard.press('Backspace');
    } else {
      await this.page.keyboard.type(text);
    }
  }

  // Pastes `text` from the clipboard over the entry box's whole text.
  async paste(text) {
    await this.selectEntry();
    await this.copy(text);
    await this.pressWith('Control', 'v');
  }

  // Puts `text` on the clipboard, as another program copying it does.
  async copy(text) {
    await this.page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
  }

  // Leaves a picture on the clipboard and no text, as another program does that copies one.
  async copyNoText() {
    await this.page.evaluate(async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const picture = new Blob([bytes], { type: 'image/png' });
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]);
    }, ONE_PIXEL_PNG);
  }

  // Clicks the key with `caption`, then dismisses any report it shows.
  async clickKey(caption) {
    await this.press(`#${await this.keyId(caption)}`);
    await this.dismissReport();
  }

  // Notes the report's text and clicks OK, when a report is showing.
  async dismissReport() {
    const text = await this.page.$eval('#report', (dialog) =>
      (dialog.open ? dialog.querySelector('#report-message').textContent : null));
    if (text !== null) {
      this.reports.push(text);
      await this.press('#report-ok');
    }
  }

  // Presses `key` while `modifier` is held.
  async pressWith(modifier, key) {
    await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    await this.page.keyboard.up(modifier);
  }

  async keyId(caption) {
    const id = await this.page.$$eval('.client > button', (keys, wanted) =>
      keys.find((key) => key.textContent === wanted)?.id, caption);
    if (!id) {
      throw new Error(`No key has the caption ${caption}`);
    }
    return id;
  }

  async entry() {
    return this.page.$eval('#Edit1', (box) => box.value);
  }

  // The id of the control with the focus, or what has it when no control does.
  async focusedId() {
    return this.page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
  }

  async focusedCaption() {
    return this.page.evaluate(() => document.activeElement?.textContent);
  }
}
