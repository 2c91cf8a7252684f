#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Fails on a translation file that would let a text through untranslated or lose a part of it.

    scripts/checks/translations.py FILE.ts...

Read as XML, whatever lupdate writes between a source and its translation (a translator's
comment, for one): every message must have a finished translation (not unfinished, obsolete or
vanished, and not empty), and each translation, every plural form of it, must hold the same
placeholders as its source (%1, %L1, %n), each as often: a translation that leaves one out
loses the printer's name or the system's reason, one that adds one shows "%3" to the user.
Prints one line a fault and exits 1 when there is any.
"""
import collections
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text or ""))


def shown(counter):
    return " ".join(sorted(counter.elements())) or "none"


def faults(path):
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        yield f"{path}: cannot be read: {error}"
        return
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            where = f'{path}: {name}: "{source}"'
            translation = message.find("translation")
            if translation is None:
                yield f"{where}: no translation"
                continue
            state = translation.get("type")
            if state in ("unfinished", "obsolete", "vanished"):
                yield f"{where}: {state}"
                continue
            forms = [form.text for form in translation.iter("numerusform")]
            if not forms:
                forms = [translation.text]
            wanted = placeholders(source)
            for form in forms:
                if not (form or "").strip():
                    yield f"{where}: empty translation"
                elif placeholders(form) != wanted:
                    yield (f"{where}: the translation \"{form}\" has the placeholders "
                           f"{shown(placeholders(form))}, the source {shown(wanted)}")


def main(paths):
    found = [fault for path in paths for fault in faults(path)]
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
