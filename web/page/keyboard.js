// The window's keyboard as on the desktop. Tab and Shift+Tab move the focus through the
// controls in their tab order, and on a key the arrows do too (Right and Down forwards, Left
// and Up back), cycling at either end instead of leaving the window. The entry box selects its
// whole text when the keyboard brings the focus to it. Enter and Space press the focused key,
// and Enter in the box presses none, as a browser's buttons and text boxes do by themselves.

const FORWARD_ARROWS = new Set(['ArrowRight', 'ArrowDown']);
const BACKWARD_ARROWS = new Set(['ArrowLeft', 'ArrowUp']);

// The focus step that `event` asks of `control`: +1, -1, or 0 for none.
function focusStep(event, control) {
  if (event.altKey || event.metaKey) {
    return 0;
  }
  if (event.key === 'Tab') {
    return event.ctrlKey ? 0 : event.shiftKey ? -1 : 1;
  }
  if (control instanceof HTMLButtonElement) {
    if (FORWARD_ARROWS.has(event.key)) {
      return 1;
    }
    if (BACKWARD_ARROWS.has(event.key)) {
      return -1;
    }
  }
  return 0;
}

// `controls` in tab order.
export function bindKeyboard(controls) {
  controls.forEach((control, index) => {
    control.addEventListener('keydown', (event) => {
      const step = focusStep(event, control);
      if (step === 0) {
        return;
      }
      event.preventDefault();
      const next = controls[(index + step + controls.length) % controls.length];
      next.focus();
      if (next instanceof HTMLInputElement) {
        next.select();
      }
    });
  });
}
