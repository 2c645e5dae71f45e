"""What the web edition's page and module take from elsewhere: the application's names from its
desktop entry, the page's colours, and the codes by which the module tells the page what a click
did.
"""

import re

from generated_files import GenerationError, read_json, read_text


def desktop_entry_values(path, keys):
    """The values of `keys` ("Name", "Name[ja]" ...) in the desktop entry, by key."""
    values = {}
    for line in read_text(path).splitlines():
        key, equals, value = line.partition("=")
        if equals and key in keys:
            values.setdefault(key, value)
    missing = [key for key in keys if key not in values]
    if missing:
        raise GenerationError(f"{path} has no {missing[0]}")
    return values


def click_outcomes(header_path):
    """The enumerators of `enum Outcome` in the module's header, with their codes, in order:
    [{"name": "EntryKept", "code": 0}, ...]."""
    declaration = re.search(r"\benum\s+Outcome\s*\{([^}]*)\}", read_text(header_path))
    if not declaration:
        raise GenerationError(f"{header_path}: no enum Outcome")
    outcomes = []
    code = -1
    # A comma may end the list.
    for enumerator in declaration.group(1).rstrip().removesuffix(",").split(","):
        form = re.fullmatch(r"\s*([A-Za-z_]\w*)\s*(?:=\s*([0-9]+)\s*)?", enumerator)
        if not form:
            raise GenerationError(f"{header_path}: enum Outcome holds {enumerator.strip()!r}, "
                                  "which is not a name with an optional code")
        code = int(form.group(2)) if form.group(2) else code + 1
        outcomes.append({"name": form.group(1), "code": code})
    return outcomes


# A colour as CSS writes it: a name, #rrggbb or a function such as rgb(0 0 0 / 15%); nothing
# that could end the declaration it stands in.
COLOUR = re.compile(r"#[0-9a-fA-F]{3,8}|[a-z]+(\([0-9a-z .,%/-]*\))?")


def page_colours(path):
    """The page's colours, each named once with its light and its dark value, in order:
    [{"name": "face", "light": "#f0f0f0", "dark": "#2b2b2b"}, ...]."""
    colours = []
    for name, schemes in read_json(path).items():
        if not re.fullmatch(r"[a-z][a-z0-9-]*", name):
            raise GenerationError(f"{path}: {name!r} is not a colour's name")
        if not isinstance(schemes, dict) or set(schemes) != {"light", "dark"}:
            raise GenerationError(f"{path}: {name} has not exactly a light and a dark value")
        for value in schemes.values():
            if not isinstance(value, str) or not COLOUR.fullmatch(value):
                raise GenerationError(f"{path}: {name}: {value!r} is not a colour")
        colours.append({"name": name, **schemes})
    return colours
