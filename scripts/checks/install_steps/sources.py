# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""What our files run: the shell scripts, the C++ tests and benchmarks, the CMake files and
the Python scripts, each under the flags of install-deps.sh it runs under."""
import ast
import re
import subprocess
from pathlib import Path

from .flags import EXPLICIT, FLAGS, FOLDER_FLAGS
from .packages import SYSTEM_PYTHON, run
from .shell import pretty, shell_commands

# A program started by name or path: QProcess's start and execute, and the tests' helpers that
# take the program first (runCommand, runHost, ...).
CPP_START = re.compile(r"\b(?!startsWith\b)\w*(?:[Ss]tart|[Ee]xecute|[Rr]un|Command)\w*\(\s*"
                       r"(?:QStringLiteral|QLatin1String|QString)\(\"([\w./+-]+)\"\)")
CMAKE_COMMAND = re.compile(r"\bCOMMAND\s+([A-Za-z][\w.+-]*)[\s)]")
CMAKE_FIND_PROGRAM = re.compile(r"\bfind_program\(\s*\w+\s+(?:NAMES\s+)?([A-Za-z][\w.+-]*)")
CMAKE_TOOL = re.compile(r"\bset\(\s*CMAKE_\w*COMPILER\s+([A-Za-z][\w.+-]*)\s*\)")
PY_RUN = re.compile(r"subprocess\.\w+\(\s*\[\s*[\"']([^\"']+)[\"']")


def python_modules(text, here):
    """The modules a Python script imports that are neither Python's own nor ours (beside it,
    in here), with their files."""
    modules = set()
    for node in ast.walk(ast.parse(text)):
        if isinstance(node, ast.Import):
            modules |= {alias.name.split(".")[0] for alias in node.names}
        elif isinstance(node, ast.ImportFrom) and node.module and not node.level:
            modules.add(node.module.split(".")[0])
    modules = sorted(name for name in modules
                     if not (here / name).is_dir() and not (here / f"{name}.py").is_file())
    probe = ("import importlib.util, sys, sysconfig\n"
             "stdlib = sysconfig.get_paths()['stdlib']\n"
             "for name in sys.argv[1:]:\n"
             "    if name in sys.builtin_module_names or name in sys.stdlib_module_names:\n"
             "        continue\n"
             "    found = importlib.util.find_spec(name)\n"
             "    origin = found.origin if found else ''\n"
             "    if not (origin or '').startswith(stdlib):\n"
             "        print(name, origin or '-')\n")
    said = subprocess.run([SYSTEM_PYTHON, "-c", probe] + modules, capture_output=True,
                          text=True)
    return [line.split(" ", 1) for line in said.stdout.splitlines()]



def windows_tests(root):
    """The tests that the Windows build runs too (under wine), as tests/CMakeLists.txt has them."""
    text = (root / "tests/CMakeLists.txt").read_text()
    listed = re.search(r"set\(PICKORA_WINDOWS_TESTS([^)]*)\)", text)
    return set(listed.group(1).split()) if listed else set()


def flags_of(relative, under_wine=frozenset()):
    if relative in FLAGS:
        return FLAGS[relative]
    if Path(relative).stem in under_wine:
        return ["--test", "--windows"]
    for folder, flags in FOLDER_FLAGS.items():
        if relative.startswith(folder):
            return flags
    return [""]


def collect(root):
    """(flag, command or path, where) for everything our files run; and the problems found."""
    uses, problems = [], []
    under_wine = windows_tests(root)
    tracked = run(["git", "-C", str(root), "ls-files"]).split()
    for relative in tracked:
        path = root / relative
        text = path.read_text(errors="replace") if path.is_file() else ""
        shell = relative.endswith(".sh") or text.startswith(("#!/usr/bin/env bash", "#!/bin/bash",
                                                             "#!/bin/sh"))
        seen = []
        if shell:
            if relative not in FLAGS:
                problems.append(f"{relative}: a script that install_steps/flags.py's FLAGS does "
                                "not list: say under which flags of install-deps.sh it runs")
                continue
            found, unknown = shell_commands(pretty(path), path.parent)
            seen += found
            problems += [f"{relative}: runs {word}, which install-steps.py cannot follow: enter "
                         "it in DYNAMIC (install_steps/shell.py)" for word in unknown]
        elif relative.endswith(".py"):
            if relative not in FLAGS:
                problems.append(f"{relative}: a script that install_steps/flags.py's FLAGS does not "
                                "list")
                continue
            seen += ["python3"] + PY_RUN.findall(text)
            for module, origin in python_modules(text, path.parent):
                seen.append(origin if origin != "-" else f"python module {module}")
        elif relative.endswith((".cpp", ".h")):
            seen += CPP_START.findall(text)
        elif relative.endswith(("CMakeLists.txt", ".cmake")):
            seen += (CMAKE_COMMAND.findall(text) + CMAKE_FIND_PROGRAM.findall(text)
                     + CMAKE_TOOL.findall(text))
        for flag in flags_of(relative, under_wine):
            uses += [(flag, command, relative) for command in seen]
    uses += [(flag, command, f"explicit: {why}") for flag, command, why in EXPLICIT]
    return uses, problems

