"""The window and its error report as a screen reader meets them, run by tools/atspi-window.sh,
against the window table (tests/contract/window.json, from the contract tables that the build
writes): each control's name and role as the bus gives them, the control found by where it stands
in the window; then the report that the table's steps bring, the event that announces it
(window:activate from an alert), its role, and its message as name, description and text.

    atspi_window.py APPLICATION_NAME CONTRACT_JSON     checks the window and the report
    atspi_window.py APPLICATION_NAME --press NAME      presses the push button NAME and returns
"""
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The table's roles as the bus names them (getRoleName).
ROLES = {"entry": "text", "push button": "push button", "alert": "alert"}

failures = []


def fail(message):
    print(f"atspi_window.py: {message}", file=sys.stderr)
    sys.exit(1)


def expect(what, seen, wanted):
    """Notes a difference and goes on, so that one run shows every control that is wrong."""
    print(f"{what}: {seen!r}")
    if seen != wanted:
        failures.append(f"{what} is {seen!r}, not {wanted!r}")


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


def descendants(root, test):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and test(a))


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


def place(accessible, frame):
    """Where an object stands in the window's client area, and its size. The bus's sizes in the
    window's coordinates are wrong (the window's place added), so the screen's are read; the
    frame's place on the screen is its client area's, without the window manager's frame."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x - origin.x, box.y - origin.y, box.width, box.height)


def check_controls(app, table):
    """Each of the table's controls, found on the bus by its rectangle, has its name and role."""
    frame = wait_for("the window", lambda: descendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and a.name == table["title"]))
    controls = wait_for("the controls", lambda: descendants(
        frame, lambda a: a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                                         pyatspi.ROLE_PUSH_BUTTON)))
    at = {place(control, frame): control for control in controls}
    expect("controls on the bus", len(controls), len(table["controls"]))
    for control in table["controls"]:
        rect = (control["left"], control["top"], control["width"], control["height"])
        seen = at.get(rect)
        if seen is None:
            failures.append(f"no control at {rect} ({control['name']}); the bus has "
                            f"{sorted(at)}")
            continue
        expect(f"{control['name']}'s name", seen.name, control["accessibleName"])
        expect(f"{control['name']}'s role", seen.getRoleName(), ROLES[control["role"]])


def check_report(app, app_name, table):
    report = table["report"]
    activated = []

    def on_activate(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_ALERT:
            activated.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_activate, "window:activate")

    entry_name = next(control["accessibleName"] for control in table["controls"]
                      if control["role"] == "entry")
    entry = wait_for(f"the entry box {entry_name}",
                     lambda: descendant(app, named(entry_name, pyatspi.ROLE_TEXT)))
    presser = None
    try:
        for step in report["steps"]:
            verb, _, text = step.partition(" ")
            if verb == "type":
                entry.queryEditableText().setTextContents(text)
            else:
                key = next(control["accessibleName"] for control in table["controls"]
                           if control["caption"] == text)
                presser = press_in_other_process(app_name, key)
        box = wait_for("the error box", lambda: box_of(app))
        announced = wait_for("window:activate from an alert", lambda: activated, seconds=5)
        expect("the alert announced", announced[0], report["message"])
        view = descendant(box, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
        if view is None:
            fail("the box holds no text")
        text = view.queryText()
        expect("the box's role", box.getRoleName(), ROLES[report["role"]])
        expect("the box's name", box.name, report["message"])
        expect("the box's description", box.description, report["message"])
        expect("the box's text", text.getText(0, text.characterCount), report["message"])

        ok = descendant(box, named("OK", pyatspi.ROLE_PUSH_BUTTON))
        if ok is None:
            fail("the box has no OK button")
        ok.queryAction().doAction(0)
        wait_for("the box closing", lambda: box_of(app) is None, seconds=10)
        presser.wait(timeout=10)
        print("the box closed after OK")
    finally:
        if presser is not None and presser.poll() is None:
            presser.kill()


def main():
    app_name = sys.argv[1]
    app = wait_for(f"the application {app_name!r} on the bus", lambda: application(app_name))

    if len(sys.argv) == 4 and sys.argv[2] == "--press":
        key = wait_for(f"the key {sys.argv[3]}",
                       lambda: descendant(app, named(sys.argv[3], pyatspi.ROLE_PUSH_BUTTON)))
        key.queryAction().doAction(0)
        return

    with open(sys.argv[2], encoding="utf-8") as file:
        table = json.load(file)["window"]
    check_controls(app, table)
    check_report(app, app_name, table)
    if failures:
        fail("\n  ".join(["the screen reader's view differs from the window table:",
                          *failures]))


if __name__ == "__main__":
    main()
