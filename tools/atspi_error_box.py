"""The error box as a screen reader meets it, run by tools/atspi-error-box.sh: the event that
announces it (window:activate from an alert), its role, and its message as name, description and
text.

    atspi_error_box.py APPLICATION_NAME          checks the box
    atspi_error_box.py APPLICATION_NAME --press NAME   presses the push button NAME and returns
"""
import json
import subprocess
import sys
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

ENTRY = "abc"


def expected_report():
    """The report of ENTRY, which is not a number, from the tests' messages."""
    path = Path(__file__).resolve().parent.parent / "tests" / "contract" / "messages.json"
    table = json.loads(path.read_text(encoding="utf-8"))
    return table["messages"]["notANumber"].replace("{text}", ENTRY) + table["reportEnd"]


EXPECTED = expected_report()


def fail(message):
    print(f"atspi_error_box.py: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Runs the event loop that delivers the bus's events for about that long."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not GLib.MainContext.default().iteration(False):
            time.sleep(0.01)


def wait_for(what, find, seconds=20):
    """The first true result of find() within the time, else the test fails."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object going away while it is read
            found = None
        if found:
            return found
        pump(0.1)
    fail(f"{what} not seen within {seconds} s")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendant(root, test):
    return pyatspi.findDescendant(root, lambda a: a is not None and test(a))


def named(name, role):
    return lambda a: a.name == name and a.getRole() == role


def box_of(app):
    """The error box showing, whether it is presented as an alert or as a plain dialog."""
    return descendant(app, lambda a: a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and
                      a.getState().contains(pyatspi.STATE_SHOWING))


def press_in_other_process(app_name, name):
    # The press of a failing key returns only when its box has closed: pressed from here, it
    # would block the reading of that box.
    return subprocess.Popen([sys.executable, __file__, app_name, "--press", name])


def main():
    app_name = sys.argv[1]
    app = wait_for(f"the application {app_name!r} on the bus", lambda: application(app_name))

    if len(sys.argv) == 4 and sys.argv[2] == "--press":
        key = wait_for(f"the key {sys.argv[3]}",
                       lambda: descendant(app, named(sys.argv[3], pyatspi.ROLE_PUSH_BUTTON)))
        key.queryAction().doAction(0)
        return

    activated = []

    def on_activate(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_ALERT:
            activated.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_activate, "window:activate")

    entry = wait_for("the entry box 入力", lambda: descendant(app, lambda a: a.name == "入力"))
    entry.queryEditableText().setTextContents(ENTRY)
    presser = press_in_other_process(app_name, "プラス")
    try:
        box = wait_for("the error box", lambda: box_of(app))
        announced = wait_for("window:activate from an alert", lambda: activated, seconds=5)
        print(f"announced: {announced[0]!r}")
        if announced[0] != EXPECTED:
            fail(f"the alert announced is named {announced[0]!r}, not {EXPECTED!r}")
        role = box.getRole()
        name, description = box.name, box.description
        view = descendant(box, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
        if view is None:
            fail("the box holds no text")
        text = view.queryText()
        shown = text.getText(0, text.characterCount)
        print(f"role {box.getRoleName()}, name {name!r}, description {description!r}, "
              f"text {shown!r}")
        if role != pyatspi.ROLE_ALERT:
            fail(f"the box's role is {box.getRoleName()}, not alert")
        for what, seen in (("name", name), ("description", description), ("text", shown)):
            if seen != EXPECTED:
                fail(f"the box's {what} is {seen!r}, not {EXPECTED!r}")

        ok = descendant(box, named("OK", pyatspi.ROLE_PUSH_BUTTON))
        if ok is None:
            fail("the box has no OK button")
        ok.queryAction().doAction(0)
        wait_for("the box closing", lambda: box_of(app) is None, seconds=10)
        presser.wait(timeout=10)
        print("the box closed after OK")
    finally:
        if presser.poll() is None:
            presser.kill()


if __name__ == "__main__":
    main()
