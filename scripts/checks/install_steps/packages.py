# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Where a command is on Debian's own PATH, and which package it comes from: what
install-deps.sh names, what is installed, and the base system."""
import os
import re
import subprocess

OPTIONAL = {"sudo"}

# Debian's own places for programs: /usr/local and a user's PATH hold what was installed by hand.
SYSTEM_PATH = ["/usr/sbin", "/usr/bin", "/sbin", "/bin"]
SYSTEM_PYTHON = "/usr/bin/python3"


def run(command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def named_packages(root, flag):
    said = run(["bash", str(root / "scripts/install-deps.sh"), "--list"] + ([flag] if flag else []))
    return set(said.split())


def installed(packages):
    said = run(["dpkg-query", "-W", "-f=${Package} ${Status}\n"] + sorted(packages))
    return {line.split()[0] for line in said.splitlines() if line.endswith("install ok installed")}


def depends(packages):
    """The packages that these depend on directly (every alternative of an or)."""
    said = run(["dpkg-query", "-W", "-f=${Depends}, ${Pre-Depends}\n"] + sorted(packages))
    return {re.split(r"[\s:(]", part.strip())[0] for line in said.splitlines()
            for group in line.split(",") for part in group.split("|") if part.strip()}


def base_packages():
    # The base system: the Essential packages (dpkg-query's ${Essential} is "yes": coreutils,
    # bash, dash, grep, sed, findutils, diffutils, tar, gzip, util-linux, dpkg, ...) and the
    # other packages of priority required (mawk for awk, apt). Debian 12's smallest
    # installation (debootstrap's minbase, and so its container image) has exactly these, so
    # a script may count on them without naming them.
    said = run(["dpkg-query", "-W", "-f=${Package} ${Essential} ${Priority}\n"])
    return {fields[0] for fields in (line.split() for line in said.splitlines())
            if len(fields) == 3 and (fields[1] == "yes" or fields[2] == "required")}


def locate(command):
    if command.startswith("/"):
        return command if os.path.lexists(command) else None
    for folder in SYSTEM_PATH:
        path = os.path.join(folder, command)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def chain(path):
    """The path, each link it goes through (alternatives among them) and where it ends, each
    also as the other half of the merged /usr (dpkg knows /bin/tar, not /usr/bin/tar)."""
    steps, seen = [], set()
    while path and path not in seen:
        seen.add(path)
        for candidate in (path, re.sub(r"^/usr/(s?bin|lib)/", r"/\1/", path),
                          re.sub(r"^/(s?bin|lib)/", r"/usr/\1/", path)):
            if candidate not in steps:
                steps.append(candidate)
        if not os.path.islink(path):
            break
        path = os.path.normpath(os.path.join(os.path.dirname(path), os.readlink(path)))
    return steps


def owners(paths):
    """dpkg -S for each path: path -> its package."""
    said = subprocess.run(["dpkg", "-S"] + sorted(set(paths)), capture_output=True,
                          text=True).stdout
    found = {}
    for line in said.splitlines():
        if line.startswith("diversion by"):
            continue
        packages, _, path = line.partition(": ")
        found[path] = packages.split(",")[0].split(":")[0].strip()
    return found

