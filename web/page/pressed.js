// A key looks pressed while a finger, a pen or the mouse holds it down, and until it is let go
// or left: a touch screen's browser sets :active late or not at all (some only once a page
// listens to touches), so the page marks the press itself, with the class "pressed".

const RELEASES = ['pointerup', 'pointercancel', 'pointerleave'];

export function showPresses(keys) {
  for (const key of keys) {
    key.addEventListener('pointerdown', () => key.classList.add('pressed'));
    for (const release of RELEASES) {
      key.addEventListener(release, () => key.classList.remove('pressed'));
    }
  }
}
