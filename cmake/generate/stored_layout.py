"""The window's stored layout, read once: the Designer file (ui/Unit1.ui) becomes a description
that no toolkit owns, with the window's class, name, title, outer rectangle and font (with the
families that stand in for it where it is missing), and each control in tab order with its
kind, rectangle, caption, accessible name and the handler its click is bound to. What cannot be
read in full stops the configuration.
"""

import re
import xml.etree.ElementTree as ElementTree

from generated_files import GenerationError, read_text

# The description's kind of each Qt class a control can be (or extend).
CONTROL_KINDS = {"QLineEdit": "edit", "QPushButton": "button"}


def accessible_name(kind, caption, stored):
    """The name assistive technology knows a control by, on every front end. Someone who works
    the window by voice says the caption they see ("AC"), so a key's caption in letters or
    digits leads its stored name when that lacks it: "AC オールクリア". Nobody says the keys'
    symbols (＋, ÷) that way, and the entry box's caption is only its first text."""
    if kind != "button" or not re.search("[A-Za-z0-9]", caption) or caption in stored:
        return stored
    return f"{caption} {stored}" if stored else caption


def describe(ui_path, font_fallbacks):
    """The description of the .ui's window, as a dictionary of JSON's types."""
    try:
        ui = ElementTree.fromstring(read_text(ui_path))
    except ElementTree.ParseError as failure:
        raise GenerationError(f"{ui_path}: cannot be read: {failure}") from failure

    def fail(message):
        raise GenerationError(f"{ui_path}: {message}")

    window = ui.find("widget")
    window_class = ui.findtext("class")
    if window is None or not window_class or not window.get("name"):
        fail("no window")
    window_name = window.get("name")

    def rect(widget, what):
        values = [widget.findtext(f"property[@name='geometry']/rect/{field}")
                  for field in ("x", "y", "width", "height")]
        if not all(value and re.fullmatch(r"-?[0-9]+", value) for value in values) or \
                any(int(size) < 0 for size in values[2:]):
            fail(f"no geometry for {what}")
        return dict(zip(("left", "top", "width", "height"), map(int, values)))

    def string_property(widget, name):
        return widget.findtext(f"property[@name='{name}']/string") or ""

    family = window.findtext("property[@name='font']/font/family")
    points = window.findtext("property[@name='font']/font/pointsize")
    if not family or not points or not points.isdigit():
        fail("no window font")
    points = int(points)

    tab_order = [stop.text for stop in ui.iterfind("tabstops/tabstop")]
    if not tab_order:
        fail("no tab order")
    widgets = {widget.get("name"): widget for widget in window.iter("widget")}
    # A custom widget is the Qt class it extends.
    extends = {custom.findtext("class"): custom.findtext("extends")
               for custom in ui.iterfind("customwidgets/customwidget")}
    clicks = {connection.findtext("sender"): connection.findtext("slot")
              for connection in ui.iterfind("connections/connection")
              if connection.findtext("signal") == "clicked()"
              and connection.findtext("receiver") == window_name}

    controls = []
    for name in tab_order:
        widget = widgets.get(name)
        if widget is None:
            fail(f"the tab stop {name} names no control")
        widget_class = widget.get("class")
        widget_class = extends.get(widget_class, widget_class)
        kind = CONTROL_KINDS.get(widget_class)
        if kind is None:
            fail(f"{name} is a {widget_class}, a kind of control the description has no "
                 "name for")
        click = clicks.get(name, "")
        if click and not re.fullmatch(r"[A-Za-z0-9_]+\(\)", click):
            fail(f"the click of {name} is bound to {click}, which is no handler")
        caption = string_property(widget, "text")
        controls.append({
            "name": name,
            "kind": kind,
            **rect(widget, name),
            "caption": caption,
            "accessibleName": accessible_name(kind, caption,
                                              string_property(widget, "accessibleName")),
            "click": click.removesuffix("()"),
        })

    return {
        "windowClass": window_class,
        "name": window_name,
        "title": string_property(window, "windowTitle"),
        **rect(window, "the window"),
        # The layout is for 96 dots per inch, where a point is 96/72 pixels: 9 points are 12.
        "font": {"family": family, "points": points, "pixels": (points * 96 + 36) // 72,
                 "fallbacks": list(font_fallbacks)},
        "controls": controls,
    }
