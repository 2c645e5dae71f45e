"""What every generated file needs: templates, the escapes of each output language, the files
read along the way, and writing an output only when its text changes.

A template is the file it makes, with placeholders and blocks:

    @name@            the value `name`; `@window.title@` looks a member up
    @name|filter@     the value through a filter: cpp, json, css or html quote or escape a
                      text for that language (a list is quoted item by item, joined with ", "),
                      count gives a list's length and capitalized a word with a capital letter
    @for x in list@   what stands up to the matching @end@, once for each item of the list,
                      with loop.index (0, 1, ...), loop.first and loop.comma ("," but after
                      the last item)
    @if name@         what stands up to @else@ or @end@ when the value is true (not empty),
    @if not name@     or when it is false
    @# ...            a line about the template, left out of the output

A block's tag that stands alone on its line takes the line with it; within a line a block
holds a part of it. Texts are put in as they are, numbers in decimal, true and false as true
and false; a list or a table needs a filter. A placeholder with no value stops the
generation, naming the template and the line.
"""

import json
import os
import re

TEMPLATE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "templates")


class GenerationError(Exception):
    """A fault in an input or a template: the configuration stops with its message."""


# Every file read to make the outputs, so that the build configures again when one changes.
files_read = set()


def read_text(path):
    files_read.add(os.path.abspath(path))
    try:
        with open(path, encoding="utf-8") as file:
            return file.read()
    except (OSError, UnicodeDecodeError) as failure:
        raise GenerationError(f"{path}: cannot be read: {failure}") from failure


def read_json(path):
    try:
        return json.loads(read_text(path))
    except json.JSONDecodeError as failure:
        raise GenerationError(f"{path}: not JSON: {failure}") from failure


def write_if_changed(path, text):
    """Writes the file unless it holds the text already, so that nothing that reads it is
    rebuilt for nothing."""
    try:
        with open(path, encoding="utf-8", newline="") as file:
            if file.read() == text:
                return
    except (OSError, UnicodeDecodeError):
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write(text)


# Control characters other than a tab or a line break have no place in any text we write.
_UNWRITABLE = re.compile(r"[\x00-\x08\x0b\x0c\x0e-\x1f\x7f]")


def _checked(text):
    if _UNWRITABLE.search(text):
        raise GenerationError(f"{text!r} holds a control character that cannot be written")
    return text


def cpp_string(text):
    """A C++ string literal of UTF-8 text, quotes included."""
    for plain, escaped in (("\\", "\\\\"), ('"', '\\"'), ("\n", "\\n"), ("\r", "\\r"),
                           ("\t", "\\t")):
        text = _checked(text).replace(plain, escaped)
    return f'"{text}"'


def json_string(text):
    return json.dumps(_checked(text), ensure_ascii=False)


def css_string(text):
    """A CSS string; a line break cannot be written in one."""
    if "\n" in text or "\r" in text or "\t" in text:
        raise GenerationError(f"{text!r} holds a line break that a CSS string cannot")
    return '"' + _checked(text).replace("\\", "\\\\").replace('"', '\\"') + '"'


def html_text(text):
    """Text as HTML character data or an attribute's value in double quotes."""
    for plain, escaped in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;")):
        text = _checked(text).replace(plain, escaped)
    return text


def _item_by_item(quote):
    def quoted(value):
        if isinstance(value, list):
            return ", ".join(quote(item) for item in value)
        return quote(value)
    return quoted


FILTERS = {
    "cpp": _item_by_item(cpp_string),
    "json": _item_by_item(json_string),
    "css": _item_by_item(css_string),
    "html": _item_by_item(html_text),
    "count": len,
    "capitalized": lambda word: word[:1].upper() + word[1:],
}

# A tag: a comment line, a block's @for ...@, @if ...@, @else@ or @end@, or a placeholder.
_TAG = re.compile(r"""
    (?P<comment> ^@\#[^\n]*\n? )
  | @(?: for\ (?P<item>[A-Za-z_]\w*)\ in\ (?P<items>[\w.]+)
       | if\ (?P<negated>not\ )?(?P<condition>[\w.]+)
       | (?P<closer>else|end)
       | (?P<value>[A-Za-z_][\w.]*)(?:\|(?P<filter>[A-Za-z_]+))? )@
    """, re.VERBOSE | re.MULTILINE)


class Template:
    """A template, checked for its blocks when it is read."""

    def __init__(self, text, name):
        self.name = name
        self._text = text
        self._body, _, _ = self._parse(self._tokens(), 0, closers=())

    @classmethod
    def load(cls, path):
        """A template of the generator's (by its file name) or any file's (by its path)."""
        if os.sep not in path and "/" not in path:
            path = os.path.join(TEMPLATE_DIR, path)
        return cls(read_text(path), os.path.basename(path))

    def _fail(self, position, message):
        line = self._text.count("\n", 0, position) + 1
        raise GenerationError(f"{self.name}:{line}: {message}")

    # The template as a list of texts and tags. A block's tag alone on its line takes the line
    # with it, so that a block's lines come out as they stand in the template.
    def _tokens(self):
        tokens = []
        position = 0
        for tag in _TAG.finditer(self._text):
            start, end = tag.span()
            block = tag.group("item") or tag.group("condition") or tag.group("closer")
            line_start = start == 0 or self._text[start - 1] == "\n"
            if block and line_start and self._text.startswith("\n", end):
                end += 1
            if start > position:
                tokens.append(("text", position, self._text[position:start]))
            if not tag.group("comment"):
                tokens.append(("tag", start, tag))
            position = end
        if position < len(self._text):
            tokens.append(("text", position, self._text[position:]))
        return tokens

    # The nodes of the tokens from `index` up to the @else@ or @end@ among `closers` that ends
    # them, or up to the template's end when `closers` is empty. Returns the nodes, the index of
    # the closing tag and its word.
    def _parse(self, tokens, index, closers):
        nodes = []
        opened_at = tokens[index - 1][1] if index else 0
        while index < len(tokens):
            kind, position, content = tokens[index]
            if kind == "text":
                nodes.append(("text", position, content))
            elif content.group("closer"):
                closer = content.group("closer")
                if closer not in closers:
                    self._fail(position, f"@{closer}@ closes no block")
                return nodes, index, closer
            elif content.group("item"):
                body, index, _ = self._parse(tokens, index + 1, ("end",))
                nodes.append(("for", position, content.group("item"), content.group("items"),
                              body))
            elif content.group("condition"):
                then, index, closer = self._parse(tokens, index + 1, ("else", "end"))
                otherwise = []
                if closer == "else":
                    otherwise, index, _ = self._parse(tokens, index + 1, ("end",))
                nodes.append(("if", position, bool(content.group("negated")),
                              content.group("condition"), then, otherwise))
            else:
                nodes.append(("value", position, content.group("value"),
                              content.group("filter")))
            index += 1
        if closers:
            self._fail(opened_at, "this block has no @end@")
        return nodes, index, None

    def render(self, **values):
        out = []
        self._render(self._body, values, out)
        return "".join(out)

    def _render(self, nodes, values, out):
        for node in nodes:
            kind, position = node[0], node[1]
            if kind == "text":
                out.append(node[2])
            elif kind == "value":
                out.append(self._fill(node[2], node[3], values, position))
            elif kind == "for":
                items = self._value(node[3], values, position)
                if not isinstance(items, list):
                    self._fail(position, f"{node[3]} is not a list")
                for index, item in enumerate(items):
                    loop = {"index": index, "first": index == 0,
                            "comma": "," if index + 1 < len(items) else ""}
                    self._render(node[4], {**values, node[2]: item, "loop": loop}, out)
            else:
                chosen = bool(self._value(node[3], values, position)) != node[2]
                self._render(node[4] if chosen else node[5], values, out)

    def _value(self, path, values, position):
        value = values
        for part in path.split("."):
            if not isinstance(value, dict) or part not in value:
                self._fail(position, f"no value {path}")
            value = value[part]
        return value

    def _fill(self, path, filter_name, values, position):
        value = self._value(path, values, position)
        if filter_name:
            if filter_name not in FILTERS:
                self._fail(position, f"no filter {filter_name}")
            value = FILTERS[filter_name](value)
        if isinstance(value, bool):
            return "true" if value else "false"
        if isinstance(value, (str, int)):
            return str(value)
        return self._fail(position, f"{path} needs a filter to be written")
