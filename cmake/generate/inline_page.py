"""Writes a page with its style sheet and script inside it, so that a browser needs one request
for everything but the module's WebAssembly, and fills in the hashes that the page's content
policy allows them by.

In the page, %STYLE% becomes a <style> element with the style sheet, %SCRIPT% a <script>
element with the script (nothing without --script), and %STYLE_HASH% and %SCRIPT_HASH% their
hashes as a content policy names them ('sha256-...'). Each stands in the page once at most.

    inline_page.py --page PAGE --style CSS [--script JS] --output FILE
"""

import argparse
import base64
import hashlib
import re
import sys


def policy_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def element(tag, text):
    # The browser ends the element at the first end tag of its name, wherever it stands.
    if re.search(f"</{tag}", text, re.IGNORECASE):
        sys.exit(f"inline_page.py: the {tag} holds </{tag} and cannot stand inside the page")
    return f"<{tag}>{text}</{tag}>"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--script")
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    with open(arguments.page, encoding="utf-8") as file:
        page = file.read()
    with open(arguments.style, encoding="utf-8") as file:
        style = file.read()
    script = None
    if arguments.script:
        with open(arguments.script, encoding="utf-8") as file:
            script = file.read()

    replacements = {"%STYLE%": element("style", style), "%STYLE_HASH%": policy_hash(style),
                    "%SCRIPT%": element("script", script) if script is not None else ""}
    if script is not None:
        replacements["%SCRIPT_HASH%"] = policy_hash(script)
    placeholders = re.findall(r"%[A-Z_]+%", page)
    for placeholder in placeholders:
        if placeholder not in replacements:
            sys.exit(f"inline_page.py: {arguments.page} holds {placeholder}, which nothing fills")
        if placeholders.count(placeholder) > 1:
            sys.exit(f"inline_page.py: {arguments.page} holds {placeholder} more than once")
    # One pass, so that nothing inserted is read as a placeholder in its turn.
    page = re.sub(r"%[A-Z_]+%", lambda match: replacements[match.group(0)], page)

    with open(arguments.output, "w", encoding="utf-8", newline="\n") as file:
        file.write(page)


if __name__ == "__main__":
    main()
