"""A browser's page as a screen reader reads it from the accessibility bus, for the web tests:
the document of that name in the application of that name, written as JSON, each object with its
role, name, description, the locale of the object and the language of its text (the "language"
text attribute at its start, or of its empty text), and its children.

    atspi_document.py APPLICATION DOCUMENT_NAME

The application is found by its name on the bus ("Chromium", "Firefox"), within 20 seconds.
"""
import json
import sys
import time

import pyatspi


def fail(message):
    print(f"atspi_document.py: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object going away while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} not seen on the bus within {seconds} s")


def application(name):
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == name), None)


def language(accessible):
    """The text's language as the "language" text attribute gives it; None without text."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    if text.characterCount:
        attributes = text.getAttributeRun(0, True)[0]
    else:
        attributes = text.getDefaultAttributes().split(";")
    return next((item.partition(":")[2] for item in attributes
                 if item.partition(":")[0] == "language"), None)


def read(accessible):
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "locale": accessible.get_object_locale(),
        "language": language(accessible),
        "children": [read(child) for child in accessible if child is not None],
    }


def main():
    if len(sys.argv) != 3:
        fail("usage: atspi_document.py APPLICATION DOCUMENT_NAME")
    app_name, document_name = sys.argv[1:]
    app = wait_for(f"the application {app_name}", lambda: application(app_name))
    document = wait_for(f"the document {document_name}", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.getRoleName() == "document web"
        and a.name == document_name and a.childCount > 0))
    json.dump(read(document), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
