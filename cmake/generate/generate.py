#!/usr/bin/env python3
"""Makes the build's source files from the project's data, when the build is configured: one
command for each set of files, each file from a template that reads like it (templates/, and
the page's own templates under web/page/). Prints every file it read, one per line, so that the
build configures again when one changes; writes a file only when its text changes.

    generate.py layout --ui FILE.ui --font-fallbacks FAMILY... --json FILE --header FILE
    generate.py contract --layout JSON --key-scenarios JSON --keyboard JSON --messages JSON
                         --window JSON --header FILE --window-header FILE --json FILE
    generate.py win32-binding --layout JSON --header FILE
    generate.py outcomes --module-header FILE --output FILE.js
    generate.py page --layout JSON --desktop-entry FILE --page-dir DIR --colours JSON
                     --site DIR --out DIR --floor-template FILE --version VERSION
                     --content-security-policy DIRECTIVE... --cached FILE...

A fault in an input stops it with a message on the error output and the exit status 1.
"""

import argparse
import os
import sys

import contract_tables
import generated_files
import stored_layout
import web_edition
from generated_files import (GenerationError, Template, files_read, html_text, json_string,
                             read_json, write_if_changed)


def relative(path, source_dir):
    return os.path.relpath(path, source_dir).replace(os.sep, "/")


def make_layout(arguments):
    window = stored_layout.describe(arguments.ui, arguments.font_fallbacks)
    write_if_changed(arguments.json, Template.load("layout.json.in").render(window=window))
    write_if_changed(arguments.header, Template.load("layout.h.in").render(
        window=window, source=relative(arguments.ui, arguments.source_dir)))


def make_contract(arguments):
    layout = read_json(arguments.layout)
    messages = contract_tables.messages(arguments.messages)
    key_scenarios = contract_tables.key_scenarios(arguments.key_scenarios, layout, messages)
    window = contract_tables.window(arguments.window, layout, messages)
    write_if_changed(arguments.header, Template.load("contract_tables.h.in").render(
        key_scenarios=key_scenarios, messages=messages,
        keyboard=contract_tables.keyboard(arguments.keyboard, layout)))
    write_if_changed(arguments.window_header, Template.load("contract_window.h.in").render(
        window=window))
    write_if_changed(arguments.json, Template.load("contract_tables.json.in").render(
        key_scenarios=key_scenarios, messages=messages, window=window))


def make_win32_binding(arguments):
    write_if_changed(arguments.header, Template.load("win32_binding.h.in").render(
        window=read_json(arguments.layout)))


def make_outcomes(arguments):
    write_if_changed(arguments.output, Template.load("module_outcomes.js.in").render(
        outcomes=web_edition.click_outcomes(arguments.module_header),
        source=relative(arguments.module_header, arguments.source_dir)))


def make_page(arguments):
    window = read_json(arguments.layout)
    entry = web_edition.desktop_entry_values(arguments.desktop_entry,
                                             ("Name", "Name[ja]", "Comment"))
    colours = web_edition.page_colours(arguments.colours)
    colour = {item["name"]: item for item in colours}
    for needed in ("caption", "face"):
        if needed not in colour:
            raise GenerationError(f"{arguments.colours} has no colour {needed}")
    # The page's own templates have placeholders of the configure step's kind, each standing
    # for a text already in the language of the file it goes into.
    values = {
        "APP_NAME": html_text(entry["Name"]),
        "APP_NAME_JA": html_text(entry["Name[ja]"]),
        "APP_DESCRIPTION": html_text(entry["Comment"]),
        "APP_NAME_JSON": json_string(entry["Name"]),
        "APP_DESCRIPTION_JSON": json_string(entry["Comment"]),
        "WINDOW_NAME": html_text(window["name"]),
        "WINDOW_TITLE": html_text(window["title"]),
        "CONTROLS": Template.load("page_controls.html.in").render(controls=[
            {**control, "isEdit": control["kind"] == "edit"} for control in window["controls"]]),
        "CONTENT_SECURITY_POLICY": html_text("; ".join(arguments.content_security_policy)),
        "VERSION": arguments.version,
        "CACHED_FILES": "[" + ", ".join(map(json_string, arguments.cached)) + "]",
        # The theme colour is the caption's, which the system's title bar takes over when the
        # page is installed; the installed page's background is the window's face.
        "THEME_COLOR": colour["caption"]["light"],
        "THEME_COLOR_DARK": colour["caption"]["dark"],
        "BACKGROUND_COLOR": colour["face"]["light"],
    }

    def page(template):
        return Template.load(os.path.join(arguments.page_dir, template)).render(**values)

    site = arguments.site
    write_if_changed(os.path.join(site, "manifest.json"), page("manifest.json.in"))
    write_if_changed(os.path.join(site, "sw.js"), page("sw.js.in"))
    # The page and the benchmark's floor, whose style and script the build writes into them once
    # it has minified the one and bundled the other (inline_page.py), and the page's release,
    # which its script takes in.
    out = arguments.out
    write_if_changed(os.path.join(out, "release.js"),
                     Template.load("page_release.js.in").render(version=arguments.version))
    write_if_changed(os.path.join(out, "index.html.in"), page("index.html.in"))
    write_if_changed(os.path.join(out, "bare.html.in"),
                     Template.load(arguments.floor_template).render(**values))
    # One style sheet: the page's colours, its own rules, then the stored layout's.
    write_if_changed(os.path.join(out, "style.css"),
                     Template.load("page_colours.css.in").render(colours=colours) + "\n" +
                     page("style.css") + "\n" +
                     Template.load("page_layout.css.in").render(window=window))


COMMANDS = {
    "layout": make_layout,
    "contract": make_contract,
    "win32-binding": make_win32_binding,
    "outcomes": make_outcomes,
    "page": make_page,
}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", default=os.getcwd(),
                        help="the project's folder, which comments name files from")
    commands = parser.add_subparsers(dest="command", required=True)

    layout = commands.add_parser("layout")
    layout.add_argument("--ui", required=True)
    layout.add_argument("--font-fallbacks", nargs="*", default=[])
    layout.add_argument("--json", required=True)
    layout.add_argument("--header", required=True)

    contract = commands.add_parser("contract")
    contract.add_argument("--layout", required=True)
    contract.add_argument("--key-scenarios", required=True)
    contract.add_argument("--keyboard", required=True)
    contract.add_argument("--messages", required=True)
    contract.add_argument("--window", required=True)
    contract.add_argument("--header", required=True)
    contract.add_argument("--window-header", required=True)
    contract.add_argument("--json", required=True)

    binding = commands.add_parser("win32-binding")
    binding.add_argument("--layout", required=True)
    binding.add_argument("--header", required=True)

    outcomes = commands.add_parser("outcomes")
    outcomes.add_argument("--module-header", required=True)
    outcomes.add_argument("--output", required=True)

    page = commands.add_parser("page")
    for option in ("--layout", "--desktop-entry", "--page-dir", "--colours", "--site", "--out",
                   "--floor-template", "--version"):
        page.add_argument(option, required=True)
    page.add_argument("--content-security-policy", nargs="+", required=True)
    page.add_argument("--cached", nargs="+", required=True)
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    try:
        COMMANDS[arguments.command](arguments)
    except GenerationError as failure:
        print(failure, file=sys.stderr)
        return 1
    generator = [module.__file__ for module in (contract_tables, generated_files,
                                                 stored_layout, web_edition)]
    files_read.update(os.path.abspath(path) for path in [__file__, *generator])
    print("\n".join(sorted(files_read)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
