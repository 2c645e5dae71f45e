#!/usr/bin/env python3
"""Mutation testing of the C++: makes one-edit mutants of the files given, builds each in the
default build and runs the tests that cover its folder, and says of each whether a test failed
(killed) or all passed (survived). Run by hand: a mutant takes from a quarter of a minute (the
engine) to a few (the Qt window, whose build relinks the program and its tests).

    tools/mutants.py [--sample N] [--seed S] [--pick I,J...] [--build-dir DIR] [--list] FILE...

Every candidate edit of the files is listed, numbered, with --list; otherwise N of them (all
when N is 0) are drawn with the seed, so that a run can be repeated mutant for mutant, or those
numbered I, J... are tried. The tests are first run without a mutant, and must pass. Each file
is written back as it was after its mutant, and when the run is interrupted.
"""
import argparse
import dataclasses
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The tests that see each folder's code: ctest's regular expression over the default build's
# test names. The Qt window's tests run under the offscreen platform, as ctest gives them; their
# runs under Wayland are left out.
TESTS_BY_FOLDER = {
    "engine/": r"^(portable\.)?[A-Z][A-Za-z0-9]+Test\.|^contract\.engine$",
    "shell/": r"^[A-Z][A-Za-z0-9]+Test\.|^contract\.(engine|qt)$|^application$",
    "ui/": r"^window_|^application$|^contract\.qt$",
    "app/": r"^application|^contract\.qt$",
}

# Each operator: a pattern for the text it replaces and the replacement. Binary operators are
# matched with the spaces clang-format puts around them, which keeps a template's angle
# brackets, a shift and an arrow out of reach.
SWAPS = {
    "comparison": {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ",
                   " == ": " != ", " != ": " == "},
    "arithmetic": {" + ": " - ", " - ": " + ", " * ": " / ", " / ": " * ",
                   " += ": " -= ", " -= ": " += "},
    "logical": {" && ": " || ", " || ": " && "},
    "boolean": {"true": "false", "false": "true"},
}
# A decimal constant that is not part of a name, a hexadecimal or a floating-point literal.
INTEGER = re.compile(r"(?<![\w.'])(\d+)(?![\w.'])")
CONDITION = re.compile(r"\b(if|while) \(")
# A whole line that is a call made for what it does: name(...); or object.name(...);
CALL_STATEMENT = re.compile(
    r"^(\s*)(?!return\b|static_assert\b)[A-Za-z_][\w:.>-]*(<[^;]*>)?\(.*\);\s*$")


@dataclasses.dataclass(frozen=True)
class Mutant:
    path: Path
    line: int  # counted from 1
    operator: str
    original: str
    mutated: str

    def where(self):
        return f"{self.path.relative_to(ROOT)}:{self.line}"


def code_part(line):
    """The line without its comment and with its string and character literals blanked, so
    that an operator found in it is code. Returns None for a line that is not code."""
    stripped = line.strip()
    if not stripped or stripped.startswith(("//", "#", "*", "/*")):
        return None
    blanked = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'', lambda m: " " * len(m.group()), line)
    comment = blanked.find("//")
    return blanked if comment < 0 else blanked[:comment]


def matching_paren(text, opening):
    depth = 0
    for index in range(opening, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index
    return None


def line_mutants(path, number, line):
    code = code_part(line)
    if code is None:
        return
    for operator, swaps in SWAPS.items():
        for old, new in swaps.items():
            pattern = rf"\b{old}\b" if old.isalpha() else re.escape(old)
            for match in re.finditer(pattern, code):
                start, end = match.span()
                yield Mutant(path, number, operator, line, line[:start] + new + line[end:])
    for match in INTEGER.finditer(code):
        start, end = match.span()
        bigger = str(int(match.group(1)) + 1)
        yield Mutant(path, number, "constant", line, line[:start] + bigger + line[end:])
    for match in CONDITION.finditer(code):
        opening = match.end() - 1
        closing = matching_paren(code, opening)
        if closing is not None:
            condition = line[opening + 1:closing]
            yield Mutant(path, number, "negation", line,
                         f"{line[:opening + 1]}!({condition}){line[closing:]}")
    call = CALL_STATEMENT.match(code)
    if call:
        yield Mutant(path, number, "dropped call", line, f"{call.group(1)}static_cast<void>(0);\n")


def file_mutants(path):
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    for number, line in enumerate(lines, start=1):
        yield from line_mutants(path, number, line)


def tests_for(path):
    relative = path.relative_to(ROOT).as_posix()
    for folder, tests in TESTS_BY_FOLDER.items():
        if relative.startswith(folder):
            return tests
    raise SystemExit(f"mutants.py: no tests known for {relative} (TESTS_BY_FOLDER)")


def run(command, timeout):
    try:
        return subprocess.run(command, cwd=ROOT, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=timeout, check=False).returncode
    except subprocess.TimeoutExpired:
        return None


def try_mutant(mutant, build_dir, timeout):
    """Writes the mutant, builds, runs its tests; the file is written back whatever happens."""
    original = mutant.path.read_bytes()
    lines = original.decode("utf-8").splitlines(keepends=True)
    lines[mutant.line - 1] = mutant.mutated
    try:
        mutant.path.write_text("".join(lines), encoding="utf-8")
        built = run(["cmake", "--build", build_dir], timeout)
        if built is None:
            return "build timed out"
        if built != 0:
            return "build failed"
        status = run(["ctest", "--test-dir", build_dir, "-R", tests_for(mutant.path),
                      "--stop-on-failure", "--timeout", str(timeout)], timeout * 4)
        if status is None:
            return "killed (timeout)"
        return "survived" if status == 0 else "killed"
    finally:
        mutant.path.write_bytes(original)


def interrupted(signum, frame):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+", type=Path)
    parser.add_argument("--sample", type=int, default=0, help="how many mutants (0: all)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build-dir", default=str(ROOT / "build" / "default"))
    parser.add_argument("--timeout", type=int, default=900,
                        help="seconds for a build or a test")
    parser.add_argument("--pick", help="the candidates of these numbers (--list), comma-separated")
    parser.add_argument("--list", action="store_true", help="list the candidates only")
    arguments = parser.parse_args()
    signal.signal(signal.SIGTERM, interrupted)

    candidates = [m for f in arguments.files for m in file_mutants(f.resolve())]
    if arguments.list:
        for number, mutant in enumerate(candidates, start=1):
            print(f"{number}\t{mutant.where()}\t{mutant.operator}\t{mutant.mutated.strip()}")
        return 0
    chosen = candidates
    if arguments.pick:
        chosen = [candidates[int(number) - 1] for number in arguments.pick.split(",")]
    elif 0 < arguments.sample < len(candidates):
        chosen = random.Random(arguments.seed).sample(candidates, arguments.sample)
        chosen.sort(key=lambda m: (str(m.path), m.line))

    if run(["cmake", "--build", arguments.build_dir], arguments.timeout) != 0:
        raise SystemExit("mutants.py: the unmutated build fails")
    # A mutant is killed only by a test that passes without it.
    for tests in sorted({tests_for(m.path) for m in chosen}):
        if run(["ctest", "--test-dir", arguments.build_dir, "-R", tests], arguments.timeout) != 0:
            raise SystemExit(f"mutants.py: the tests {tests} fail without a mutant")
    tally = {}
    for index, mutant in enumerate(chosen, start=1):
        began = time.monotonic()
        outcome = try_mutant(mutant, arguments.build_dir, arguments.timeout)
        seconds = time.monotonic() - began
        print(f"{index}/{len(chosen)} {outcome:16} {mutant.where():34} {mutant.operator:12} "
              f"{mutant.mutated.strip()}  ({seconds:.0f} s)", flush=True)
        counts = tally.setdefault(mutant.path.relative_to(ROOT).as_posix(), {})
        counts[outcome] = counts.get(outcome, 0) + 1
    # The build is left as the sources are.
    run(["cmake", "--build", arguments.build_dir], arguments.timeout)
    print("\nper file:")
    for path, counts in sorted(tally.items()):
        print(f"  {path}: " + ", ".join(f"{n} {what}" for what, n in sorted(counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
