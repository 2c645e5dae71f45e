"""Copies a WebAssembly module, naming its release in a custom section of its own,
"dentaku-release", which the page reads to run a module of its own release only. A custom
section changes nothing of what the module does; one may stand after the last section.

    release_section.py --module IN.wasm --release VERSION --output OUT.wasm
"""

import argparse

SECTION_NAME = b"dentaku-release"


def leb128(number):
    """An unsigned number as WebAssembly writes it: seven bits a byte, the lowest first."""
    encoded = bytearray()
    while True:
        byte = number & 0x7F
        number >>= 7
        encoded.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(encoded)


def custom_section(name, payload):
    content = leb128(len(name)) + name + payload
    return b"\x00" + leb128(len(content)) + content


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True)
    parser.add_argument("--release", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    with open(arguments.module, "rb") as file:
        module = file.read()
    if module[:4] != b"\x00asm":
        raise SystemExit(f"release_section.py: {arguments.module} is no WebAssembly module")
    with open(arguments.output, "wb") as file:
        file.write(module + custom_section(SECTION_NAME, arguments.release.encode("utf-8")))


if __name__ == "__main__":
    main()
