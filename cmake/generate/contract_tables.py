"""The behaviour contract's tables (tests/contract/key_scenarios.json, keyboard.json and
messages.json, whose form tests/contract/README.md describes), read and checked for the drivers.
A row that is not of its table's form, names a key, a control or a message that is not there, or
is named like another stops the configuration.

A new column is one line in a row reader below and one in the template contract_tables.h.in.
"""

import re

from generated_files import GenerationError, read_json

STEP = re.compile(r"(type|paste|key|copy|press)( .*)?|copy-no-text", re.DOTALL)
# The keys that a row can press: a key's name, after a modifier or none.
PRESS = re.compile(r"((shift|alt|ctrl)\+)?(Tab|Return|KP_Enter|space|Escape|Left|Right|Up|Down|"
                   r"[a-z0-9])")
# What a keyboard row's user does besides pressing a key: OK or the close box of the error report,
# or another window made active and then the calculator's again.
ACTIONS = ("click OK", "close box", "switch windows")
# The parts of the error report that can have the focus, as a keyboard row names them.
REPORT_PARTS = ("report.message", "report.OK")
# A language with an optional region, as the platforms name a locale: "de", "de-DE".
LOCALE = re.compile(r"[a-z]{2,3}(-[A-Z]{2})?")
# Where a message quotes the user's text.
QUOTED = "{text}"
# How a key's caption reads in a test's name.
CAPTION_WORDS = {"＋": "plus", "－": "minus", "×": "times", "÷": "divide", "＝": "equals"}


def test_name(name):
    """A row's name in letters, digits and "_": "＋ fails on a letter" gives
    "plus_fails_on_a_letter"."""
    for caption, word in CAPTION_WORDS.items():
        name = name.replace(caption, f" {word} ")
    return re.sub(r"[^A-Za-z0-9]+", "_", name).strip("_")


class Table:
    """One table's rows, read with the stored layout's keys and controls at hand."""

    def __init__(self, path, layout):
        self.path = path
        self.rows = read_json(path)
        if not isinstance(self.rows, list) or not all(isinstance(row, dict)
                                                       for row in self.rows):
            raise GenerationError(f"{path}: not a list of rows")
        self.captions = [control["caption"] for control in layout["controls"]
                         if control["kind"] == "button"]
        self.controls = [control["name"] for control in layout["controls"]]
        self._test_names = set()

    def fail(self, row, message):
        raise GenerationError(f'{self.path}: "{row.get("name", "")}": {message}')

    def text(self, row, member, default=None):
        value = row.get(member, default)
        if not isinstance(value, str):
            self.fail(row, f'no text "{member}"' if value is None
                      else f'"{member}" is not a text')
        return value

    def texts(self, row, member, default=None):
        value = row.get(member, default)
        if not isinstance(value, list) or not all(isinstance(item, str) for item in value):
            self.fail(row, f'"{member}" is not a list of texts')
        return value

    def flag(self, row, member, default):
        value = row.get(member, default)
        if not isinstance(value, bool):
            self.fail(row, f'"{member}" is neither true nor false')
        return value

    def test_name(self, row):
        """The row's test name, which must be new among the table's."""
        name = test_name(self.text(row, "name"))
        if name in self._test_names:
            raise GenerationError(f"{self.path}: two rows are named alike ({name})")
        self._test_names.add(name)
        return name

    def key(self, row, caption, optional=False):
        """A key's caption; an empty one when the column is optional."""
        if caption not in self.captions and not (optional and caption == ""):
            self.fail(row, f'the layout has no key "{caption}"')
        return caption

    def control(self, row, name, optional=False):
        """A control's name; an empty one when the column is optional."""
        if name not in self.controls and not (optional and name == ""):
            self.fail(row, f'the layout has no control "{name}"')
        return name

    def step(self, row, step):
        form = STEP.fullmatch(step)
        if not form:
            self.fail(row, 'a step is "type ...", "paste ...", "key ...", "copy ...", '
                      f'"copy-no-text" or "press ...", not "{step}"')
        if form.group(1) == "key":
            self.key(row, step[len("key "):])
        elif form.group(1) == "press":
            self.press(row, step[len("press "):])
        return step

    def press(self, row, press):
        if not PRESS.fullmatch(press):
            self.fail(row, f'no key "{press}"')
        return press


def messages(path):
    """The messages a failure reports, each split where it quotes the user's text (a message that
    quotes none is all `before`), and the text that a report adds after its message."""
    table = read_json(path)
    if (not isinstance(table, dict) or set(table) != {"messages", "reportEnd"}
            or not isinstance(table["reportEnd"], str) or not isinstance(table["messages"], dict)):
        raise GenerationError(f'{path}: not "messages" and "reportEnd"')
    read = []
    for name, text in table["messages"].items():
        if not re.fullmatch(r"[a-z][A-Za-z]*", name):
            raise GenerationError(f'{path}: "{name}" is not a message\'s name')
        if not isinstance(text, str) or text.count(QUOTED) > 1:
            raise GenerationError(f'{path}: "{name}" is not a text that quotes one text or none')
        before, quotes, after = text.partition(QUOTED)
        read.append({"name": name, "before": before, "after": after, "quotes": bool(quotes)})
    return {"messages": read, "reportEnd": table["reportEnd"]}


def report_text(table, row, report, messages_read):
    """A row's report, "notANumber abc" or "overflow", as the user reads it."""
    name, _, text = report.partition(" ")
    message = next((item for item in messages_read["messages"] if item["name"] == name), None)
    if message is None:
        table.fail(row, f'no message "{name}"')
    if text and not message["quotes"]:
        table.fail(row, f'the message "{name}" quotes no text')
    return message["before"] + text + message["after"] + messages_read["reportEnd"]


def key_scenarios(path, layout, messages_read):
    table = Table(path, layout)
    rows = []
    for row in table.rows:
        locale = table.text(row, "locale", "")
        if locale and not LOCALE.fullmatch(locale):
            table.fail(row, f'"{locale}" is not a locale such as "de-DE"')
        rows.append({
            "name": table.text(row, "name"),
            "testName": table.test_name(row),
            "steps": [table.step(row, step) for step in table.texts(row, "steps")],
            "entry": table.text(row, "entry"),
            "reports": [report_text(table, row, report, messages_read)
                        for report in table.texts(row, "reports", [])],
            "focus": table.key(row, table.text(row, "focus", ""), optional=True),
            "locale": locale,
        })
    return rows


def keyboard_action(table, row, action, in_report):
    """A key or an action of ACTIONS; OK and the close box only while the report is open."""
    if action in ACTIONS:
        if action != "switch windows" and not in_report:
            table.fail(row, f'"{action}" without the report open')
        return action
    return table.press(row, action)


def keyboard(path, layout):
    table = Table(path, layout)
    rows = []
    for row in table.rows:
        opens_report = table.flag(row, "opensReport", False)
        focus_after = table.text(row, "focusAfter")
        if not (opens_report and focus_after in REPORT_PARTS):
            table.control(row, focus_after)
        rows.append({
            "name": table.text(row, "name"),
            "testName": table.test_name(row),
            "focus": table.control(row, table.text(row, "focus")),
            "entry": table.text(row, "entry", ""),
            "press": keyboard_action(table, row, table.text(row, "press"), False),
            "opensReport": opens_report,
            "then": [keyboard_action(table, row, action, opens_report)
                     for action in table.texts(row, "then", [])],
            "focusAfter": focus_after,
            "pressed": table.control(row, table.text(row, "pressed"), optional=True),
            "selectsEntry": table.flag(row, "selectsEntry", False),
        })
    return rows


# The window table (tests/contract/window.json): the window and its controls as the user and a
# screen reader meet them, written out by hand. Only its control names are held against the
# stored layout; everything else is the expectation that the layout is tested against.

WINDOW_ROLES = ("entry", "push button")
REPORT_ROLES = ("alert",)
KIND_NAMES = {int: "number", str: "text", list: "list", dict: "object"}


class WindowTable:
    """The window table's members, each read as its form asks."""

    def __init__(self, path, layout):
        self.path = path
        self.table = read_json(path)
        if not isinstance(self.table, dict):
            self.fail("", "not an object")
        self.layout_controls = [control["name"] for control in layout["controls"]]
        self.captions = [control["caption"] for control in layout["controls"]
                         if control["kind"] == "button"]

    def fail(self, where, message):
        place = f"{where}: " if where else ""
        raise GenerationError(f"{self.path}: {place}{message}")

    def member(self, item, name, kind, where):
        value = item.get(name) if isinstance(item, dict) else None
        # A flag is no number, though Python counts it as one.
        if not isinstance(value, kind) or (kind is int and isinstance(value, bool)):
            self.fail(where, f'no {KIND_NAMES[kind]} "{name}"')
        return value

    def numbers(self, item, names, where):
        return {name: self.member(item, name, int, where) for name in names}

    def one_of(self, item, name, allowed, where):
        value = self.member(item, name, str, where)
        if value not in allowed:
            self.fail(where, f'"{name}" is "{value}", not one of {", ".join(allowed)}')
        return value

    def step(self, step, where):
        """A step of the key scenarios' form that types or presses a key the layout has."""
        form = STEP.fullmatch(step) if isinstance(step, str) else None
        if not form or form.group(1) not in ("type", "key"):
            self.fail(where, f'a step is "type ..." or "key ...", not "{step}"')
        if form.group(1) == "key" and step[len("key "):] not in self.captions:
            self.fail(where, f'the layout has no key "{step[len("key "):]}"')
        return step

    def controls(self):
        controls = self.member(self.table, "controls", list, "")
        read = []
        for control in controls:
            name = self.member(control, "name", str, "a control")
            if name not in self.layout_controls:
                self.fail(name, "the layout has no such control")
            read.append({
                "name": name,
                "role": self.one_of(control, "role", WINDOW_ROLES, name),
                **self.numbers(control, ("left", "top", "width", "height"), name),
                "caption": self.member(control, "caption", str, name),
                "accessibleName": self.member(control, "accessibleName", str, name),
            })
        names = [control["name"] for control in read]
        missing = [name for name in self.layout_controls if name not in names]
        if missing or len(set(names)) != len(names):
            self.fail("controls", "not each of the layout's controls once "
                      f"(missing: {', '.join(missing) or 'none'})")
        return read


def window(path, layout, messages_read):
    table = WindowTable(path, layout)
    report = table.member(table.table, "report", dict, "")
    language = table.member(table.table, "language", str, "")
    if not LOCALE.fullmatch(language):
        table.fail("language", f'"{language}" is not a language such as "ja"')
    return {
        "title": table.member(table.table, "title", str, ""),
        "language": language,
        "outer": table.numbers(table.member(table.table, "outer", dict, ""),
                               ("left", "top", "width", "height"), "outer"),
        "controlsExtent": table.numbers(table.member(table.table, "controlsExtent", dict, ""),
                                        ("width", "height"), "controlsExtent"),
        "font": {**table.numbers(table.member(table.table, "font", dict, ""),
                                 ("points", "pixels"), "font"),
                 "family": table.member(table.table["font"], "family", str, "font")},
        "controls": table.controls(),
        "report": {
            "role": table.one_of(report, "role", REPORT_ROLES, "report"),
            "steps": [table.step(step, "report")
                      for step in table.member(report, "steps", list, "report")],
            "message": report_text(table, "report", table.member(report, "message", str, "report"),
                                   messages_read),
        },
    }
