// The contract's key names ("Return", "shift+Tab", "ctrl+z", "7") pressed through a browser's
// keyboard: Chromium's by name, Firefox's (through WebDriver BiDi) by WebDriver's key codes
// where a name has none: U+E006 is the main Enter key, U+E007 the keypad's.
const ARROWS = { Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown' };
const KEYS = {
  chromium: { Return: 'Enter', KP_Enter: 'NumpadEnter', space: 'Space', ...ARROWS },
  firefox: { Return: '\uE006', KP_Enter: '\uE007', space: ' ', ...ARROWS },
};
const MODIFIERS = { shift: 'Shift', alt: 'Alt', ctrl: 'Control' };

// Presses "KEY" or "MODIFIER+KEY" on `keyboard`, a page's in the browser `browserName`.
export async function pressKey(keyboard, browserName, what) {
  const parts = what.split('+');
  const key = parts.pop();
  const modifiers = parts.map((part) => MODIFIERS[part]);
  for (const modifier of modifiers) {
    await keyboard.down(modifier);
  }
  await keyboard.press(KEYS[browserName][key] ?? key);
  for (const modifier of modifiers.reverse()) {
    await keyboard.up(modifier);
  }
}
