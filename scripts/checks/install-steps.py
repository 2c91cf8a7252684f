#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Fails when a program that our scripts, tests or builds run comes from no package that
scripts/install-deps.sh installs for the flags it runs under: the install step a clean machine
would miss.

    scripts/checks/install-steps.py [ROOT] [--test] [--windows] [--icons] [--base]

The commands come from the sources themselves: the shell scripts parsed (bash --pretty-print,
then their simple commands, command substitutions and wrappers such as exec, env or
dbus-run-session followed), the programs C++ tests and benchmarks start with QProcess, the
CMake files' COMMAND and find_program and compiler settings, the Python scripts' interpreter
and imports, and the list EXPLICIT for what none of those shows. Each command is looked up on
Debian's own PATH and its file (through any symbolic links and alternatives) given to dpkg -S;
the package found must be named by install-deps.sh for each flag the file runs under (FLAGS),
be one that a named package depends on directly, or be one of the base system's.

A command that is not on this machine at all fails when every package named for its flag is
installed (no named package provides it), and is skipped, said so, when some are not yet (CI
installs the Windows stage's packages after the tests have run). With flags given, only those
flags are checked (the Windows stage runs the check again once its packages are in).

Its parts, in install_steps/: flags.py (FLAGS, EXPLICIT: where each file runs, and what no
parser sees), shell.py (the commands a bash script runs), sources.py (what each kind of our
files runs), packages.py (where a command is, and which package it comes from).
"""
import sys
from pathlib import Path

# The parts are beside this script; nothing of them is written into the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from install_steps.packages import (OPTIONAL, base_packages, chain, depends, installed,  # noqa: E402
                                    locate, named_packages, owners)
from install_steps.sources import collect  # noqa: E402


def main():
    arguments = sys.argv[1:]
    root = Path(arguments.pop(0)).resolve() if arguments and not arguments[0].startswith("-") \
        else Path(__file__).resolve().parent.parent.parent
    verbose = "--verbose" in arguments
    only = ["" if flag == "--base" else flag for flag in arguments if flag != "--verbose"]
    uses, problems = collect(root)
    uses = [use for use in uses if not only or use[0] in only]

    paths = {command: locate(command) for _, command, _ in uses}
    owner_of = owners(step for path in paths.values() if path for step in chain(path))
    base = base_packages()
    per_flag = {}
    for flag in sorted({flag for flag, _, _ in uses}):
        named = named_packages(root, flag)
        present = installed(named)
        per_flag[flag] = (named, named | depends(present), named <= present)

    checked, skipped = set(), {}
    for flag, command, where in sorted(set(uses)):
        label = f"install-deps.sh {flag or '(no flag)'}"
        named, allowed, complete = per_flag[flag]
        if command in OPTIONAL:
            continue
        path = paths[command]
        package = next((owner_of[step] for step in chain(path) if step in owner_of), None) \
            if path else None
        if package in base or package in allowed:
            checked.add((flag, command))
            if verbose:
                print(f"ok   {flag or '(no flag)'} {command} ({package}), run by {where}")
        elif package:
            problems.append(f"{command} ({path}, in package {package}), run by {where}: "
                            f"{label} names neither {package} nor a package that depends on it")
        elif complete:
            problems.append(f"{command}, run by {where}: no package that {label} installs "
                            f"provides it" + (f" ({path} is no package's)" if path else ""))
        else:
            skipped.setdefault(flag, set()).add(command)

    for flag, commands in sorted(skipped.items()):
        print(f"skipped, as install-deps.sh {flag} has not been run here: "
              f"{' '.join(sorted(commands))}")
    problems = list(dict.fromkeys(problems))
    for problem in problems:
        print(f"FAIL {problem}")
    print(f"install steps: {len(checked)} programs and files checked under "
          f"{len(per_flag)} flags, {len(problems)} missing")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
