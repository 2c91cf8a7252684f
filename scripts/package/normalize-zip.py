#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Writes a zip again in one fixed form, so that the same files give the same zip bit for bit:
its entries sorted by name, each dated SOURCE_DATE_EPOCH (in UTC), folders 0755, files 0644 or,
when executable, 0755, without the builder's user and group or any other extra field, and
deflated at level 9.

  scripts/package/normalize-zip.py ZIP      (SOURCE_DATE_EPOCH in the environment)
"""
import os
import sys
import time
import zipfile

# A zip's dates begin in 1980.
ZIP_EPOCH = 315532800


def normalize(path, epoch):
    date = time.gmtime(max(epoch, ZIP_EPOCH))[:6]
    with zipfile.ZipFile(path) as original:
        entries = [(info, original.read(info)) for info in original.infolist()]
    entries.sort(key=lambda entry: entry[0].filename)
    written = path + ".normalized"
    with zipfile.ZipFile(written, "w") as out:
        for info, data in entries:
            entry = zipfile.ZipInfo(info.filename, date)
            entry.create_system = 3  # Unix, whose modes these are
            if info.is_dir():
                entry.external_attr = (0o40755 << 16) | 0x10  # and MS-DOS's folder flag
                entry.compress_type = zipfile.ZIP_STORED
            else:
                executable = (info.external_attr >> 16) & 0o111
                entry.external_attr = (0o100755 if executable else 0o100644) << 16
                entry.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(entry, data, compresslevel=9)
    os.replace(written, path)


def main(argv):
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if len(argv) != 2 or not epoch.isdigit():
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    normalize(argv[1], int(epoch))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
