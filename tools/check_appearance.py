"""The program in the desktop's colours, run by tools/check-appearance.sh on its X server and
session bus: for each case a stand-in settings portal (tools/settings_portal.py) answers as a
desktop set light, dark or to high contrast would, the program starts, 12 is typed, and the
window's pixels are read; then abc and ＋ bring the report, whose pixels are read too. Each look
is held to what is written out below: how light or dark the face of the window, the entry, the
keys and the report is, how far the text stands out from it (WCAG's contrast ratio), and in high
contrast the keys' and the entry's borders. The light look with a portal that prefers nothing,
or with a platform theme chosen, must be the look without a portal, pixel for pixel (but the
caret); changes of the portal's settings while the program runs must be followed, back to that
light look.

    check_appearance.py PROGRAM WINDOW_JSON
"""
import atexit
import collections
import json
import os
import select
import subprocess
import sys
import time

APPEARANCE = "org.freedesktop.appearance"
GNOME_A11Y = "org.gnome.desktop.a11y.interface"

# A look: the range of the faces' relative luminance (window, entry, keys, report), the least
# contrast of the text to its face, and the least contrast of the borders of the keys and the
# entry to the window's face (None: not held to any).
Look = collections.namedtuple("Look", "name face text borders")
LIGHT = Look("light", (0.6, 1.0), 4.5, None)
DARK = Look("dark", (0.0, 0.1), 4.5, None)
BLACK_ON_WHITE = Look("high contrast, black on white", (1.0, 1.0), 7.0, 7.0)
WHITE_ON_BLACK = Look("high contrast, white on black", (0.0, 0.0), 7.0, 7.0)

# Pixels that may differ between two starts of the same look: the caret, which blinks.
CARET_PIXELS = 40

# (what, the portal's settings or None for no portal, environment, look, same as without a portal)
CASES = [
    ("no portal", None, {}, LIGHT, False),
    ("a portal that prefers nothing",
     {(APPEARANCE, "color-scheme"): "uint32 0", (APPEARANCE, "contrast"): "uint32 0",
      (GNOME_A11Y, "high-contrast"): "false"}, {}, LIGHT, True),
    ("prefer dark", {(APPEARANCE, "color-scheme"): "uint32 1"}, {}, DARK, False),
    ("high contrast", {(APPEARANCE, "contrast"): "uint32 1"}, {}, BLACK_ON_WHITE, False),
    # Debian 12's portal has no contrast setting; GNOME's switch is read through it.
    ("GNOME's high-contrast switch, dark",
     {(APPEARANCE, "color-scheme"): "uint32 1", (GNOME_A11Y, "high-contrast"): "true"}, {},
     WHITE_ON_BLACK, False),
    ("prefer dark with a platform theme chosen", {(APPEARANCE, "color-scheme"): "uint32 1"},
     {"QT_QPA_PLATFORMTHEME": "generic"}, LIGHT, True),
]

failures = []
# Every process started, ended when the check ends, also when it stops early.
started = []


def end_started():
    for process in started:
        if process.poll() is None:
            process.terminate()
            process.wait(10)


atexit.register(end_started)


def fail(message):
    """Stops the check, with what failed before."""
    print("\n".join(["check_appearance.py: failed:"] + failures + [message]), file=sys.stderr)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_until(what, condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    fail(f"{what} did not come within {seconds} s")


# Images and colours.

class Image:
    """An X window's pixels, read through ImageMagick as PPM."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6" or fields[3] != b"255":
            fail(f"unexpected image header {fields[:4]}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, left, top, width, height):
        return [self.at(x, y) for y in range(max(top, 0), min(top + height, self.height))
                for x in range(max(left, 0), min(left + width, self.width))]

    def differing_pixels(self, other):
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        return sum(self.pixels[i:i + 3] != other.pixels[i:i + 3]
                   for i in range(0, len(self.pixels), 3))


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(value) for value in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def face_of(pixels):
    return collections.Counter(pixels).most_common(1)[0][0]


def text_contrast(pixels, face):
    """The contrast of the pixel that stands out most: the core of the text's strokes."""
    return max(contrast(pixel, face) for pixel in pixels)


def ring(image, left, top, width, height, thickness=2):
    """The pixels of a rectangle's outermost rows and columns."""
    return [image.at(x, y) for y in range(top, top + height) for x in range(left, left + width)
            if not (left + thickness <= x < left + width - thickness
                    and top + thickness <= y < top + height - thickness)]


# What is seen.

def expect_face(what, colour, look):
    low, high = look.face
    seen = luminance(colour)
    print(f"  {what}: #{bytes(colour).hex()}, luminance {seen:.3f}")
    if not low - 0.005 <= seen <= high + 0.005:
        failures.append(f"{look.name}: {what} #{bytes(colour).hex()} has luminance {seen:.3f}, "
                        f"not {low} to {high}")


def expect_text(what, ratio, look):
    print(f"  {what}: contrast {ratio:.2f} : 1")
    if ratio < look.text:
        failures.append(f"{look.name}: {what} stands out by {ratio:.2f} : 1, less than "
                        f"{look.text} : 1")


def check_window(image, controls, look):
    face = face_of(image.region(0, 0, image.width, image.height))
    expect_face("the window's face", face, look)
    for control in controls:
        name = control["name"]
        left, top, width, height = (control[k] for k in ("left", "top", "width", "height"))
        # Inside the border, which is up to 4 pixels wide on the focused key.
        inside = image.region(left + 5, top + 5, width - 10, height - 10)
        control_face = face_of(inside)
        expect_face(f"{name}'s face", control_face, look)
        expect_text(f"{name}'s text", text_contrast(inside, control_face), look)
        if look.borders is not None:
            edge = ring(image, left, top, width, height)
            clear = sum(contrast(pixel, face) >= look.borders for pixel in edge) / len(edge)
            print(f"  {name}'s border: {clear:.0%} of it {look.borders} : 1 or more")
            if clear < 0.95:
                failures.append(f"{look.name}: {name}'s border stands out by {look.borders} : 1 "
                                f"on only {clear:.0%} of it")


def check_report(image, look):
    face = face_of(image.region(0, 0, image.width, image.height))
    expect_face("the report's face", face, look)
    # The message stands to the right of the icon, the red of which marks where it is.
    red = [(x, y) for y in range(image.height) for x in range(image.width)
           for r, g, b in [image.at(x, y)] if r >= 150 and g <= 90 and b <= 90]
    if not red:
        failures.append(f"{look.name}: no error icon in the report")
        return
    icon_right = max(x for x, _ in red)
    icon_top, icon_bottom = min(y for _, y in red), max(y for _, y in red)
    message = image.region(icon_right + 4, icon_top, image.width - icon_right - 8,
                           icon_bottom - icon_top + 1)
    expect_text("the report's message", text_contrast(message, face), look)


# The portal and the program.

class Portal:
    def __init__(self, settings):
        words = [word for (namespace, key), value in settings.items()
                 for word in (namespace, key, value)]
        self.process = subprocess.Popen([sys.executable, "tools/settings_portal.py", *words],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        started.append(self.process)
        self.expect_line("ready")

    def expect_line(self, start):
        ready, _, _ = select.select([self.process.stdout], [], [], 20)
        line = self.process.stdout.readline() if ready else ""
        if not line.startswith(start):
            fail(f"the stand-in portal said {line!r}, not {start}")

    def change(self, namespace, key, value):
        print(f"  the portal changes {namespace} {key} to {value}")
        self.process.stdin.write(f"{namespace} {key} {value}\n")
        self.process.stdin.flush()
        self.expect_line("changed")

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


class Program:
    def __init__(self, path, environment):
        self.process = subprocess.Popen([path], env=environment)
        started.append(self.process)
        self.window = wait_until("the window", lambda: self.visible_windows()[:1])[0]
        run("xdotool", "windowactivate", "--sync", self.window)

    def visible_windows(self):
        if self.process.poll() is not None:
            fail(f"the program ended with {self.process.returncode}")
        search = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid)], capture_output=True, text=True)
        return search.stdout.split()

    def report(self):
        return wait_until("the report", lambda: [w for w in self.visible_windows()
                                                  if w != self.window][:1])[0]

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def settle():
    """Time for the program to take in what it was sent and paint."""
    time.sleep(1)


def window_and_report(program):
    """The window with 12 typed, then the report that abc and ＋ bring."""
    run("xdotool", "type", "--delay", "50", "12")
    settle()
    window = Image(program.window)
    run("xdotool", "type", "--delay", "50", "abc")
    run("xdotool", "key", "Tab", "space")
    box = program.report()
    settle()
    report = Image(box)
    run("xdotool", "key", "Return")
    wait_until("the report to close", lambda: box not in program.visible_windows())
    return window, report


def expect_same(what, image, baseline):
    differing = image.differing_pixels(baseline)
    print(f"  {what}: {differing} pixels differ from the look without a portal")
    if differing > CARET_PIXELS:
        failures.append(f"{what} differs from the look without a portal in {differing} pixels")


def main():
    program_path, table = sys.argv[1:3]
    with open(table, encoding="utf-8") as file:
        controls = json.load(file)["controls"]
    environment = dict(os.environ)
    baseline = None

    for what, settings, extra, look, same in CASES:
        print(f"{what}: {look.name}")
        portal = Portal(settings) if settings is not None else None
        program = Program(program_path, {**environment, **extra})
        window, report = window_and_report(program)
        program.stop()
        if portal:
            portal.stop()
        check_window(window, controls, look)
        check_report(report, look)
        if baseline is None:
            baseline = (window, report)
        elif same:
            expect_same("the window", window, baseline[0])
            expect_same("the report", report, baseline[1])

    print("changes while the program runs: light, dark, high contrast, light")
    portal = Portal({(APPEARANCE, "color-scheme"): "uint32 0", (APPEARANCE, "contrast"): "uint32 0"})
    program = Program(program_path, environment)
    run("xdotool", "type", "--delay", "50", "12")
    settle()
    shown = Image(program.window)
    expect_same("the window before", shown, baseline[0])
    for key, value, look in (("color-scheme", "uint32 1", DARK),
                             ("contrast", "uint32 1", WHITE_ON_BLACK),
                             ("color-scheme", "uint32 0", BLACK_ON_WHITE),
                             ("contrast", "uint32 0", LIGHT)):
        portal.change(APPEARANCE, key, value)
        before = shown
        wait_until(f"a change to {look.name}", lambda: Image(program.window).differing_pixels(
            before) > CARET_PIXELS)
        settle()
        shown = Image(program.window)
        check_window(shown, controls, look)
    expect_same("the window after", shown, baseline[0])
    program.stop()
    portal.stop()

    if failures:
        fail(f"{len(failures)} failures")
    print("check_appearance.py: every look as written out")


if __name__ == "__main__":
    main()
