"""The generator of source files (cmake/generate): its templates, its escapes, its readers of
the stored layout and the contract, and the faults in them that stop a configuration."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

import contract_tables
import stored_layout
import web_edition
from generated_files import GenerationError, Template, cpp_string, css_string, write_if_changed

SOURCE_DIR = os.environ["DENTAKU_SOURCE_DIR"]
GENERATOR = os.path.join(SOURCE_DIR, "cmake", "generate", "generate.py")


def temporary_file(test, name, text):
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    path = os.path.join(folder.name, name)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    return path


class TemplateTest(unittest.TestCase):
    def test_renders_values_filters_loops_and_blocks(self):
        values = {"title": 'a "b"', "items": ["x", "y<"], "window": {"name": "Form1"},
                  "empty": "", "rows": [{"n": 1}, {"n": 2}]}
        cases = [
            ("@window.name@ @title|cpp@\n", 'Form1 "a \\"b\\""\n'),
            ("{@items|cpp@} @items|count@ @items|html@\n", '{"x", "y<"} 2 x, y&lt;\n'),
            ("@for row in rows@\n  @row.n@@loop.comma@ @loop.index@\n@end@\n", "  1, 0\n  2 1\n"),
            ("[@for item in items@@item|json@@loop.comma@@end@]", '["x","y<"]'),
            ("@if empty@\nyes\n@else@\nno\n@end@\n", "no\n"),
            ("<b@if title@ title@end@@if not empty@ open@end@>", "<b title open>"),
            ("@# about the template\nkept\n", "kept\n"),
            ("@media (width > 1px) { a@b }\n", "@media (width > 1px) { a@b }\n"),
        ]
        for template, expected in cases:
            with self.subTest(template=template):
                self.assertEqual(Template(template, "t.in").render(**values), expected)

    def test_faults_name_the_template_and_line(self):
        cases = [
            ("x\n@nothing@\n", "t.in:2: no value nothing"),
            ("@title|shout@", "t.in:1: no filter shout"),
            ("@items@", "t.in:1: items needs a filter to be written"),
            ("x\n@for item in items@\n@item@\n", "t.in:2: this block has no @end@"),
            ("@end@\n", "t.in:1: @end@ closes no block"),
            ("@for item in title@\n@end@\n", "t.in:1: title is not a list"),
        ]
        for template, message in cases:
            with self.subTest(template=template), self.assertRaises(GenerationError) as raised:
                Template(template, "t.in").render(title="t", items=["a"])
            self.assertEqual(str(raised.exception), message)


class EscapeTest(unittest.TestCase):
    def test_each_language_quotes_its_own_way(self):
        self.assertEqual(cpp_string('a\\"\n\tb'), r'"a\\\"\n\tb"')
        self.assertEqual(css_string('a"\\'), r'"a\"\\"')
        markup = Template("@text|html@", "t.in").render(text='<img src="x" onerror=a&b>')
        self.assertEqual(markup, "&lt;img src=&quot;x&quot; onerror=a&amp;b&gt;")

    def test_control_characters_and_line_breaks_in_css_cannot_be_written(self):
        for write, text in ((cpp_string, "a\x01"), (css_string, "a\nb")):
            with self.subTest(text=text), self.assertRaises(GenerationError):
                write(text)


class WriteIfChangedTest(unittest.TestCase):
    def test_a_file_that_holds_the_text_already_is_left_alone(self):
        path = temporary_file(self, "out.h", "same\n")
        os.utime(path, ns=(1, 1))
        write_if_changed(path, "same\n")
        self.assertEqual(os.stat(path).st_mtime_ns, 1)
        write_if_changed(path, "new\n")
        with open(path, encoding="utf-8") as file:
            self.assertEqual(file.read(), "new\n")


# A window with one key, in which each fault below is made.
SMALL_UI = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm1</class>
 <widget class="QMainWindow" name="Form1">
  <property name="geometry">
   <rect><x>1</x><y>2</y><width>30</width><height>40</height></rect>
  </property>
  <property name="font"><font><family>Sans</family><pointsize>9</pointsize></font></property>
  <widget class="QPushButton" name="Button1">
   <property name="geometry">
    <rect><x>3</x><y>4</y><width>5</width><height>6</height></rect>
   </property>
   <property name="text"><string>&lt;M+&gt;</string></property>
  </widget>
 </widget>
 <tabstops><tabstop>Button1</tabstop></tabstops>
 <connections>
  <connection>
   <sender>Button1</sender><signal>clicked()</signal>
   <receiver>Form1</receiver><slot>Button1Click()</slot>
  </connection>
 </connections>
</ui>
"""


class StoredLayoutTest(unittest.TestCase):
    def test_describes_the_window_and_its_controls_in_tab_order(self):
        window = stored_layout.describe(os.path.join(SOURCE_DIR, "ui", "Unit1.ui"),
                                        ["MS PGothic"])
        self.assertEqual((window["windowClass"], window["name"], window["title"]),
                         ("TForm1", "Form1", "Form1"))
        self.assertEqual([window[side] for side in ("left", "top", "width", "height")],
                         [369, 107, 230, 169])
        self.assertEqual(window["font"], {"family": "ＭＳ Ｐゴシック", "points": 9,
                                          "pixels": 12, "fallbacks": ["MS PGothic"]})
        self.assertEqual(
            [(c["name"], c["kind"], c["caption"], c["accessibleName"], c["click"])
             for c in window["controls"]],
            [("Edit1", "edit", "", "入力", ""),
             ("Button1", "button", "＋", "プラス", "Button1Click"),
             ("Button2", "button", "＝", "イコール", "Button2Click"),
             ("Button3", "button", "－", "マイナス", "Button3Click"),
             ("Button4", "button", "×", "かける", "Button4Click"),
             ("Button5", "button", "÷", "わる", "Button5Click"),
             ("Button6", "button", "AC", "AC オールクリア", "Button6Click")])
        self.assertEqual([window["controls"][1][side] for side in ("left", "top", "width",
                                                                   "height")], [24, 48, 33, 33])

    def test_a_caption_in_letters_or_digits_leads_a_keys_accessible_name(self):
        cases = [
            (("button", "AC", "オールクリア"), "AC オールクリア"),
            (("button", "M+", "メモリー"), "M+ メモリー"),
            (("button", "＋", "プラス"), "プラス"),
            (("button", "AC", "AC を押す"), "AC を押す"),
            (("button", "AC", ""), "AC"),
            (("edit", "12", "入力"), "入力"),
        ]
        for arguments, name in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(stored_layout.accessible_name(*arguments), name)

    def test_a_ui_that_cannot_be_read_in_full_stops(self):
        cases = [
            (("</ui>", "</widget>"), "cannot be read"),
            (("<class>TForm1</class>", ""), "no window"),
            (("<tabstop>Button1</tabstop>", "<tabstop>Button9</tabstop>"),
             "the tab stop Button9 names no control"),
            (('class="QPushButton"', 'class="QCheckBox"'),
             "Button1 is a QCheckBox, a kind of control the description has no name for"),
            (("<x>3</x>", "<x>three</x>"), "no geometry for Button1"),
            (("<pointsize>9</pointsize>", ""), "no window font"),
        ]
        for (old, new), message in cases:
            with self.subTest(message=message):
                path = temporary_file(self, "Unit1.ui", SMALL_UI.replace(old, new, 1))
                with self.assertRaises(GenerationError) as raised:
                    stored_layout.describe(path, [])
                self.assertTrue(str(raised.exception).startswith(f"{path}: "))
                self.assertIn(message, str(raised.exception))

    def test_a_small_window_is_described_with_its_markup_as_text(self):
        path = temporary_file(self, "Unit1.ui", SMALL_UI)
        key = stored_layout.describe(path, [])["controls"][0]
        self.assertEqual((key["caption"], key["accessibleName"], key["click"]),
                         ("<M+>", "<M+>", "Button1Click"))


LAYOUT = {"controls": [
    {"name": "Edit1", "kind": "edit", "caption": ""},
    {"name": "Button1", "kind": "button", "caption": "＋"},
]}


MESSAGES = {"messages": {"notANumber": "'{text}' is no number", "overflow": "Too big"},
            "reportEnd": "."}


class ContractTablesTest(unittest.TestCase):
    def table(self, rows, name="table.json"):
        return temporary_file(self, name, json.dumps(rows, ensure_ascii=False))

    def messages(self, table=None):
        return contract_tables.messages(self.table(table or MESSAGES, "messages.json"))

    def test_rows_become_test_cases_named_in_letters_with_their_reports_written_out(self):
        path = self.table([
            {"name": "＋ fails on 'a'", "steps": ["type a", "key ＋"], "entry": "a",
             "reports": ["notANumber a", "overflow", "notANumber"]},
            {"name": "a comma", "steps": ["type 1,5"], "entry": "1,5", "locale": "de-DE"}])
        self.assertEqual(contract_tables.key_scenarios(path, LAYOUT, self.messages()), [{
            "name": "＋ fails on 'a'", "testName": "plus_fails_on_a",
            "steps": ["type a", "key ＋"], "entry": "a",
            "reports": ["'a' is no number.", "Too big.", "'' is no number."], "focus": "",
            "locale": ""}, {
            "name": "a comma", "testName": "a_comma", "steps": ["type 1,5"], "entry": "1,5",
            "reports": [], "focus": "", "locale": "de-DE"}])

    def test_the_web_editions_file_holds_the_rows_and_messages_as_read(self):
        messages = self.messages()
        rows = contract_tables.key_scenarios(self.table([
            {"name": "a \"quote\"", "steps": ["paste 1\n2"], "entry": "1",
             "reports": ["notANumber \\"], "locale": "de-DE"},
            {"name": "two", "steps": [], "entry": ""}]), LAYOUT, messages)
        _, window = read_window_table(self, WindowTableTest.TABLE)
        written = json.loads(Template.load("contract_tables.json.in").render(
            key_scenarios=rows, messages=messages, window=window))
        self.assertEqual(written["keyScenarios"], [
            {key: row[key] for key in ("name", "steps", "entry", "reports", "focus", "locale")}
            for row in rows])
        self.assertEqual(written["messages"], {
            "notANumber": {"before": "'", "after": "' is no number"},
            "overflow": {"before": "Too big", "after": ""}})
        self.assertEqual(written["reportEnd"], ".")
        self.assertEqual(written["window"], window)

    def test_messages_are_split_where_they_quote_the_text(self):
        self.assertEqual(self.messages(), {"messages": [
            {"name": "notANumber", "before": "'", "after": "' is no number", "quotes": True},
            {"name": "overflow", "before": "Too big", "after": "", "quotes": False}],
            "reportEnd": "."})
        cases = [
            ({"messages": {}}, 'not "messages" and "reportEnd"'),
            ({**MESSAGES, "messages": {"Not a number": "x"}}, '"Not a number" is not a message'),
            ({**MESSAGES, "messages": {"twice": "{text}{text}"}},
             '"twice" is not a text that quotes one text or none'),
        ]
        for table, message in cases:
            with self.subTest(message=message), self.assertRaises(GenerationError) as raised:
                self.messages(table)
            self.assertIn(message, str(raised.exception))

    def test_a_row_out_of_form_stops(self):
        scenario = {"name": "one", "steps": ["type 1"], "entry": "1"}
        press = {"name": "one", "focus": "Edit1", "press": "Tab", "focusAfter": "Button1",
                 "pressed": ""}
        cases = [
            (contract_tables.key_scenarios, [scenario, scenario],
             "two rows are named alike (one)"),
            (contract_tables.key_scenarios, [{**scenario, "steps": ["key ×"]}],
             '"one": the layout has no key "×"'),
            (contract_tables.key_scenarios, [{**scenario, "steps": ["key"]}],
             '"one": the layout has no key ""'),
            (contract_tables.key_scenarios, [{**scenario, "steps": ["click 1"]}],
             '"one": a step is "type ...", "paste ...", "key ...", "copy ...", "copy-no-text" or '
             '"press ...", not "click 1"'),
            (contract_tables.key_scenarios, [{**scenario, "steps": ["press ctrl+F1"]}],
             '"one": no key "ctrl+F1"'),
            (contract_tables.key_scenarios, [{**scenario, "focus": "AC"}],
             '"one": the layout has no key "AC"'),
            (contract_tables.key_scenarios, [{"name": "one", "steps": []}],
             '"one": no text "entry"'),
            (contract_tables.key_scenarios, [{**scenario, "reports": ["underflow"]}],
             '"one": no message "underflow"'),
            (contract_tables.key_scenarios, [{**scenario, "reports": ["overflow 1"]}],
             '"one": the message "overflow" quotes no text'),
            (contract_tables.key_scenarios, [{**scenario, "locale": "German"}],
             '"one": "German" is not a locale such as "de-DE"'),
            (contract_tables.keyboard, [{**press, "focusAfter": "Button7"}],
             '"one": the layout has no control "Button7"'),
            (contract_tables.keyboard, [{**press, "press": "meta+Tab"}],
             '"one": no key "meta+Tab"'),
            (contract_tables.keyboard, [{**press, "selectsEntry": "yes"}],
             '"one": "selectsEntry" is neither true nor false'),
            (contract_tables.keyboard, [{**press, "then": ["click OK"]}],
             '"one": "click OK" without the report open'),
            (contract_tables.keyboard, [{**press, "focusAfter": "report.OK"}],
             '"one": the layout has no control "report.OK"'),
        ]
        messages = self.messages()
        for read, rows, message in cases:
            path = self.table(rows)
            arguments = (messages,) if read is contract_tables.key_scenarios else ()
            with self.subTest(message=message), self.assertRaises(GenerationError) as raised:
                read(path, LAYOUT, *arguments)
            self.assertEqual(str(raised.exception), f"{path}: {message}")


def read_window_table(test, table):
    """The path of `table` written as a window table, and the table read with MESSAGES."""
    path = temporary_file(test, "window.json", json.dumps(table, ensure_ascii=False))
    messages = contract_tables.messages(temporary_file(
        test, "messages.json", json.dumps(MESSAGES, ensure_ascii=False)))
    return path, contract_tables.window(path, LAYOUT, messages)


class WindowTableTest(unittest.TestCase):
    CONTROL = {"name": "Edit1", "role": "entry", "left": 1, "top": 2, "width": 3, "height": 4,
               "caption": "", "accessibleName": "入力"}
    KEY = {**CONTROL, "name": "Button1", "role": "push button", "caption": "＋",
           "accessibleName": "プラス"}
    TABLE = {"title": "Form1", "language": "ja",
             "outer": {"left": 0, "top": 0, "width": 9, "height": 9},
             "controlsExtent": {"width": 5, "height": 5},
             "font": {"family": "F", "points": 9, "pixels": 12},
             "controls": [CONTROL, KEY],
             "report": {"role": "alert", "steps": ["type a", "key ＋"],
                        "message": "notANumber a"}}

    def read(self, table):
        return read_window_table(self, table)

    def test_the_table_is_read_as_written(self):
        _, read = self.read(self.TABLE)
        self.assertEqual(read["controls"][1], self.KEY)
        self.assertEqual(read["report"]["steps"], ["type a", "key ＋"])
        self.assertEqual(read["report"]["message"], "'a' is no number.")

    def test_a_table_out_of_form_stops(self):
        cases = [
            ({**self.TABLE, "controls": [self.CONTROL, {**self.KEY, "name": "Button7"}]},
             "Button7: the layout has no such control"),
            ({**self.TABLE, "controls": [self.CONTROL]},
             "controls: not each of the layout's controls once (missing: Button1)"),
            ({**self.TABLE, "controls": [self.CONTROL, self.KEY, self.KEY]},
             "controls: not each of the layout's controls once (missing: none)"),
            ({**self.TABLE, "controls": [self.CONTROL, {**self.KEY, "role": "button"}]},
             'Button1: "role" is "button", not one of entry, push button'),
            ({**self.TABLE, "controls": [self.CONTROL, {**self.KEY, "width": True}]},
             'Button1: no number "width"'),
            ({**self.TABLE, "report": {**self.TABLE["report"], "steps": ["key ×"]}},
             'report: the layout has no key "×"'),
            ({**self.TABLE, "report": {**self.TABLE["report"], "steps": ["press Tab"]}},
             'report: a step is "type ..." or "key ...", not "press Tab"'),
            ({**self.TABLE, "report": {**self.TABLE["report"], "message": "noNumber a"}},
             'report: no message "noNumber"'),
            ({**self.TABLE, "language": "Japanese"},
             'language: "Japanese" is not a language such as "ja"'),
        ]
        for table, message in cases:
            with self.subTest(message=message), self.assertRaises(GenerationError) as raised:
                self.read(table)
            self.assertTrue(str(raised.exception).endswith(f": {message}"), raised.exception)


class WebEditionTest(unittest.TestCase):
    def test_outcome_codes_are_read_from_the_modules_enum(self):
        header = os.path.join(SOURCE_DIR, "web", "module", "PageForm.h")
        self.assertEqual(web_edition.click_outcomes(header), [
            {"name": "EntryKept", "code": 0}, {"name": "EntryChanged", "code": 1},
            {"name": "Reported", "code": 2}])
        implicit = temporary_file(self, "a.h", "enum Outcome { A, B = 5, C, };")
        self.assertEqual([outcome["code"] for outcome in web_edition.click_outcomes(implicit)],
                         [0, 5, 6])

    def test_the_pages_colours_are_read_and_a_value_that_could_end_its_rule_stops(self):
        colours = os.path.join(SOURCE_DIR, "web", "page", "colours.json")
        read = web_edition.page_colours(colours)
        self.assertIn({"name": "face", "light": "#f0f0f0", "dark": "#2b2b2b"}, read)
        self.assertIn("rgb(0 0 0 / 15%)", [colour["light"] for colour in read])
        cases = [
            ('{"face": {"light": "red; x: y", "dark": "#000"}}', "'red; x: y' is not a colour"),
            ('{"face": {"light": "#fff"}}', "face has not exactly a light and a dark value"),
            ('{"Face": {"light": "#fff", "dark": "#000"}}', "'Face' is not a colour's name"),
        ]
        for text, message in cases:
            path = temporary_file(self, "colours.json", text)
            with self.subTest(message=message), self.assertRaises(GenerationError) as raised:
                web_edition.page_colours(path)
            self.assertIn(message, str(raised.exception))

    def test_a_missing_name_in_the_desktop_entry_stops(self):
        entry = temporary_file(self, "a.desktop", "[Desktop Entry]\nName=Dentaku\n")
        with self.assertRaises(GenerationError) as raised:
            web_edition.desktop_entry_values(entry, ("Name", "Comment"))
        self.assertEqual(str(raised.exception), f"{entry} has no Comment")


class CommandTest(unittest.TestCase):
    def test_a_fault_stops_with_its_message_and_writes_nothing(self):
        layout = temporary_file(self, "layout.json", json.dumps(LAYOUT))
        rows = temporary_file(self, "keys.json",
                              '[{"name": "x", "steps": ["key ÷"], "entry": ""}]')
        messages = temporary_file(self, "messages.json", json.dumps(MESSAGES))
        window = temporary_file(self, "window.json",
                                json.dumps(WindowTableTest.TABLE, ensure_ascii=False))
        header = os.path.join(os.path.dirname(layout), "Tables.h")
        window_header = os.path.join(os.path.dirname(layout), "WindowTable.h")
        tables = os.path.join(os.path.dirname(layout), "contract.json")
        run = subprocess.run(
            [sys.executable, "-B", GENERATOR, "contract", "--layout", layout, "--key-scenarios",
             rows, "--keyboard", rows, "--messages", messages, "--window", window,
             "--header", header, "--window-header", window_header, "--json", tables],
            capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, f'{rows}: "x": the layout has no key "÷"\n')
        for written in (header, window_header, tables):
            self.assertFalse(os.path.exists(written))


if __name__ == "__main__":
    unittest.main()
