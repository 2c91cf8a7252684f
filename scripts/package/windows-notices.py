#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Checks the Windows zip's third-party notices against what the zip holds.

Every program and DLL in it must have its entry in THIRD-PARTY-NOTICES.txt, every entry must be
of a file that is there, every component must name its licence texts (unless it is in the
public domain), and every text named must be in the zip, and not empty.

  scripts/package/windows-notices.py PACKAGE        a zip, or a folder laid out as one
  scripts/package/windows-notices.py --cpack BUILD  makes the zip of the Windows build BUILD with cpack
                                          first, in a folder of its own, and checks it
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

NOTICES = "THIRD-PARTY-NOTICES.txt"
PUBLIC_DOMAIN = "LicenseRef-public-domain"
# Made by the installer on the user's machine, never shipped in the zip.
NOT_SHIPPED = {"Uninstall.exe"}


def read_package(path):
    """The package's files, by their path inside it, and a way to read one."""
    path = pathlib.Path(path)
    if path.is_dir():
        files = {p.relative_to(path).as_posix(): p for p in path.rglob("*") if p.is_file()}
        return files, lambda name: files[name].read_bytes()
    archive = zipfile.ZipFile(path)
    names = [n for n in archive.namelist() if not n.endswith("/")]
    # CPack puts everything in one top folder named after the package.
    tops = {n.split("/", 1)[0] for n in names}
    prefix = next(iter(tops)) + "/" if len(tops) == 1 and all("/" in n for n in names) else ""
    files = {n[len(prefix):]: n for n in names}
    return files, lambda name: archive.read(files[name])


def parse_notices(text):
    """The notices' entries: {file: [{"Component": ..., "Licence": ..., "Licence texts": ...}]}."""
    entries = {}
    current = None
    component = None
    for line in text.splitlines():
        if match := re.fullmatch(r"File: (.+)", line):
            current = entries.setdefault(match[1].strip(), [])
            component = None
        elif current is not None and (match := re.fullmatch(r"  ([A-Z][a-z ]+): (.*)", line)):
            if match[1] == "Component":
                component = {}
                current.append(component)
            if component is not None:
                component[match[1]] = match[2].strip()
        elif line == "Sources":
            current = None
    return entries


def check(package):
    files, read = read_package(package)
    problems = []
    if NOTICES not in files:
        return [f"{NOTICES} is not in the package"], 0
    entries = parse_notices(read(NOTICES).decode("utf-8"))
    shipped = sorted(
        name for name in files if name.lower().endswith((".dll", ".exe")) and name not in NOT_SHIPPED
    )
    for name in shipped:
        if not entries.get(name):
            problems.append(f"{name}: shipped without an entry in {NOTICES}")
    for name, components in sorted(entries.items()):
        if name not in files:
            problems.append(f"{name}: has an entry in {NOTICES} and is not in the package")
        for component in components:
            title = f"{name}: {component.get('Component', '?')}"
            for field in ("Version", "Licence"):
                if not component.get(field):
                    problems.append(f"{title}: no {field.lower()}")
            texts = component.get("Licence texts", "").split()
            if not texts and component.get("Licence") != PUBLIC_DOMAIN:
                problems.append(f"{title}: names no licence text")
            for text in texts:
                if text not in files:
                    problems.append(f"{title}: its licence text {text} is not in the package")
                elif not read(text).strip():
                    problems.append(f"{title}: its licence text {text} is empty")
    return problems, len(shipped)


def main(argv):
    if len(argv) == 3 and argv[1] == "--cpack":
        with tempfile.TemporaryDirectory() as work:
            config = pathlib.Path(argv[2]).resolve() / "CPackConfig.cmake"
            made = subprocess.run(["cpack", "-G", "ZIP", "--config", str(config), "-B", work],
                                  cwd=work, capture_output=True, text=True)
            if made.returncode != 0:
                print(made.stdout + made.stderr)
                print("cpack could not make the zip")
                return 1
            zips = list(pathlib.Path(work).glob("*.zip"))
            if len(zips) != 1:
                print(f"cpack made {len(zips)} zips in {work}")
                return 1
            return report(zips[0])
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    return report(argv[1])


def report(package):
    problems, shipped = check(package)
    for problem in problems:
        print(f"FAIL {problem}")
    print(f"{pathlib.Path(package).name}: {shipped} programs and DLLs, "
          f"{len(problems)} problems with their notices")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
