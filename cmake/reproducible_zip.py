#!/usr/bin/env python3
"""Writes a zip archive whose bytes depend on its members' names and contents alone.

    reproducible_zip.py --output FILE --root DIR --default-date YYYY-MM-DD MEMBER...

Each MEMBER is a path under DIR, stored under that name. The members are stored in the order
of their names, every one dated SOURCE_DATE_EPOCH when it is set and the default date (00:00
UTC) otherwise, with the mode 644, no owner and no other metadata, deflated at the highest
level. The file is written beside the output and renamed, so a failed run leaves none.
"""

import argparse
import datetime
import os
import time
import zipfile

# The earliest time a zip member can carry (the format counts from 1980).
ZIP_EPOCH = 315532800


def archive_time(default_date):
    if os.environ.get("SOURCE_DATE_EPOCH"):
        seconds = int(os.environ["SOURCE_DATE_EPOCH"])
    else:
        date = datetime.date.fromisoformat(default_date)
        seconds = int(datetime.datetime(date.year, date.month, date.day,
                                        tzinfo=datetime.timezone.utc).timestamp())
    return time.gmtime(max(seconds, ZIP_EPOCH))[:6]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--default-date", required=True)
    parser.add_argument("members", nargs="+")
    arguments = parser.parse_args()

    date_time = archive_time(arguments.default_date)
    partial = arguments.output + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(set(arguments.members)):
            member = zipfile.ZipInfo(name, date_time)
            member.create_system = 3  # Unix, so that the mode below counts
            member.external_attr = 0o100644 << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(arguments.root, name), "rb") as content:
                archive.writestr(member, content.read(), compresslevel=9)
    os.replace(partial, arguments.output)


if __name__ == "__main__":
    main()
