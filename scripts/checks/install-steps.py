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
and imports, and the list EXPLICIT below for what none of those shows. Each command is looked
up on Debian's own PATH and its file (through any symbolic links and alternatives) given to
dpkg -S; the package found must be named by install-deps.sh for each flag the file runs under
(FLAGS), be one that a named package depends on directly, or be one of the base system's.

A command that is not on this machine at all fails when every package named for its flag is
installed (no named package provides it), and is skipped, said so, when some are not yet (CI
installs the Windows stage's packages after the tests have run). With flags given, only those
flags are checked (the Windows stage runs the check again once its packages are in).
"""
import ast
import os
import re
import subprocess
import sys
from pathlib import Path

# Where each file of ours that runs programs runs: under which flags of install-deps.sh ("" is
# no flag: building and running). A new script must be entered here; the check fails until it is.
FLAGS = {
    ".ci/run": [""],
    "scripts/build.sh": [""],
    "scripts/run.sh": [""],
    "scripts/install-deps.sh": [""],
    "scripts/test.sh": ["--test", "--windows"],
    "scripts/checks/paths-unique-by-case.sh": ["--test"],
    "scripts/package/deb.sh": ["--test"],
    "scripts/package/installed-files.sh": ["--test"],
    "scripts/package/man-page.sh": ["--test"],
    "scripts/package/metainfo.sh": ["--test"],
    "scripts/package/version-everywhere.sh": ["--test"],
    "cmake/DebianPackages.cmake": ["--test"],
    "scripts/package/reproducible.sh": ["--test", "--windows"],
    "scripts/checks/layers.sh": ["--test"],
    "scripts/checks/install-steps.py": ["--test", "--windows"],
    "scripts/checks/format.sh": ["--test"],
    "scripts/checks/reuse-lint.sh": ["--test"],
    "scripts/checks/translations.py": ["--test"],
    "scripts/package/windows-notices.py": ["--test", "--windows"],
    "scripts/package/normalize-zip.py": ["--windows"],
    # Its check, the test translations_up_to_date, runs python3; its update (the pickora_lupdate
    # target) runs only lupdate, which EXPLICIT names for building.
    "translations/Lupdate.cmake": ["--test"],
    "scripts/checks/tidy.sh": ["--test", "--windows"],
    "scripts/checks/fuzz.sh": ["--test"],
    "scripts/fixtures/slow-relay.py": ["--test"],
    "scripts/fixtures/wayland-compositor.sh": ["--test"],
    "scripts/fixtures/cups-scheduler.sh": ["--test", "--windows"],
    "scripts/fixtures/x11-server.sh": ["--test", "--windows"],
    "scripts/fixtures/common.sh": ["--test", "--windows"],
    "scripts/fixtures/installed-tree.sh": ["--test"],
    "scripts/package/windows-installer.sh": ["--windows"],
    "scripts/windows/qt.sh": ["--windows"],
    "scripts/windows/wine-run.sh": ["--windows"],
    "scripts/windows/host-run.sh": ["--windows"],
    "scripts/make-icons.sh": ["--icons"],
    "tests/shell/tst_screenreader.py": ["--test"],
    "cmake/mingw-w64-x86_64.cmake": ["--windows"],
    "cmake/WindowsRuntime.cmake": ["--windows"],
    "cmake/ThirdPartyNotices.cmake": ["--windows"],
    "cmake/WindowsStaging.cmake": ["--windows"],
    "cmake/WindowsZip.cmake": ["--windows"],
}
# Folders whose C++ and CMake files take their flags from the folder.
FOLDER_FLAGS = {"tests/": ["--test"], "bench/": ["--test"], "fuzz/": ["--test"]}

# What the parsers cannot see: programs and files that a tool we run needs by name, with why.
EXPLICIT = [
    ("", "c++", "CMake's C++ compiler"),
    ("", "make", "CMake's default generator"),
    ("", "/usr/lib/qt6/libexec/moc", "Qt's moc, run by the build"),
    ("", "/usr/lib/qt6/libexec/uic", "Qt's uic, for the forms"),
    ("", "/usr/lib/qt6/libexec/rcc", "Qt's rcc, for the resources"),
    ("", "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", "the windows' font"),
    ("", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "the windows' Hebrew characters"),
    ("", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "the windows' and the print-out's Chinese and Japanese characters"),
    ("", "/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools/Qt6LinguistToolsConfig.cmake",
     "find_package(Qt6 COMPONENTS LinguistTools) in translations/, also for the Windows build"),
    ("", "/usr/lib/qt6/bin/lrelease", "the translations built into the program"),
    ("", "/usr/lib/qt6/bin/lupdate", "the pickora_lupdate target and the .ts files' check"),
    ("", "/usr/share/qt6/translations/qtbase_de.qm", "Qt's own texts in the program's languages"),
    ("--test", "clang++", "the fuzz preset's compiler"),
    ("--test", "dpkg-shlibdeps", "cpack's Debian package (CPACK_DEBIAN_PACKAGE_SHLIBDEPS)"),
    ("--test", "objcopy", "cpack's debug-symbols package (CPACK_DEBIAN_DEBUGINFO_PACKAGE)"),
    ("--test", "strip", "cpack's debug-symbols package (CPACK_DEBIAN_DEBUGINFO_PACKAGE)"),
    ("--test", "/usr/share/i18n/locales/de_DE",
     "the German locale scripts/package/reproducible.sh makes (localedef) for its second build"),
    ("--test", "readelf", "diffoscope's account of two programs or debugging files"),
    ("--test", "/usr/libexec/at-spi-bus-launcher", "the accessibility bus tst_screenreader reads"),
    ("--test", "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so",
     "the theme tst_desktoptheme sets"),
    ("--test", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
     "the font tst_desktoptheme's theme gives"),
    ("--test", "/usr/lib/x86_64-linux-gnu/libweston-10/headless-backend.so",
     "weston's back end in scripts/fixtures/wayland-compositor.sh"),
    ("--test", "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so",
     "Qt's X11 platform, for the desktop tests"),
    ("--test", "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd",
     "the PDF queue's driver in scripts/fixtures/cups-scheduler.sh"),
    ("--windows", "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd",
     "the PDF queue's driver in scripts/fixtures/cups-scheduler.sh"),
    ("--windows", "ninja", "the windows preset's generator"),
    ("--windows", "makensis", "cpack's NSIS installer"),
    ("--windows", "xz", "tar -J in scripts/windows/qt.sh"),
    ("--windows", "/usr/share/tesseract-ocr/5/tessdata/eng.traineddata",
     "the English OCR of scripts/package/windows-installer.sh"),
    ("--windows", "/usr/share/i18n/locales/de_DE",
     "the German locale scripts/package/windows-installer.sh makes (localedef) for a German wine"),
    ("--windows", "/usr/share/i18n/locales/sv_SE",
     "the Swedish locale scripts/package/windows-installer.sh makes for a wine in no language of ours"),
    ("--windows", "/usr/share/nsis/Contrib/Language files/German.nlf",
     "NSIS's German texts, which scripts/package/windows-installer.sh reads the installer's title from"),
    ("--windows", "/usr/share/nsis/Contrib/Modern UI 2/Localization.nsh",
     "Modern UI's language choice, whose title scripts/package/windows-installer.sh reads"),
]

# Command words that are not plain names, and what they run: "own" for our scripts and builds
# (and Windows programs under wine), "elsewhere" for a program checked where it is named,
# "wrapper" when the next word is the command.
DYNAMIC = {
    '"$0"': "own",
    '"$@"': "own",  # check's command in scripts/package/windows-installer.sh: its callers are followed
    '"${as_root[@]}"': "wrapper",  # sudo or nothing (install-deps.sh)
    '"$target"': "own",  # under wine
    '"$compiler"': "elsewhere",  # checks/tidy.sh: the Windows build's compiler, cmake/mingw-w64-*.cmake
}
OWN_PREFIXES = ('"$root/', "$root/", '"$(dirname')  # our scripts and builds, by path
# Functions that run their arguments as a command, after this many of their own.
RUNNERS = {"check": 1}
# Programs that run another program given in their arguments.
WRAPPERS = {"exec", "command", "env", "nohup", "sudo", "timeout", "xargs",
            "dbus-run-session", "nice", "setsid"}
# Used only when present: install-deps.sh asks for sudo when not run as root.
OPTIONAL = {"sudo"}

# Debian's own places for programs: /usr/local and a user's PATH hold what was installed by hand.
SYSTEM_PATH = ["/usr/sbin", "/usr/bin", "/sbin", "/bin"]
SYSTEM_PYTHON = "/usr/bin/python3"

# Reserved words after which a command may follow.
RESERVED = {"if", "then", "else", "elif", "fi", "do", "done", "while", "until", "!", "{", "}",
            "time", "coproc"}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=")
BUILTINS = set(subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True,
                              text=True, check=True).stdout.split())


# --- the shell ---------------------------------------------------------------------------------
class ShellLexer:
    """Words and operators of a bash text; command substitutions are lexed into their own
    token lists (subs), their words standing as "$(...)" in the outer word."""

    def __init__(self, text):
        self.text = text
        self.subs = []

    def lex(self, pos=0, nested=False):
        text, tokens, word, depth = self.text, [], "", 0
        heredocs, want_delimiter = [], None

        def end_word():
            nonlocal word, want_delimiter
            if word:
                if want_delimiter is not None:
                    heredocs.append((word.strip("'\"").lstrip("\\"), want_delimiter))
                    want_delimiter = None
                tokens.append(("word", word))
                word = ""

        while pos < len(text):
            c = text[pos]
            two = text[pos:pos + 2]
            if two == "\\\n":
                pos += 2
            elif c == "\\":
                word += text[pos:pos + 2]
                pos += 2
            elif c in " \t":
                end_word()
                pos += 1
            elif c == "\n":
                end_word()
                tokens.append(("op", "\n"))
                pos += 1
                for delimiter, strip_tabs in heredocs:
                    while pos < len(text):
                        line_end = text.find("\n", pos)
                        line_end = len(text) if line_end < 0 else line_end
                        line = text[pos:line_end]
                        pos = line_end + 1
                        if (line.lstrip("\t") if strip_tabs else line) == delimiter:
                            break
                heredocs = []
            elif c == "#" and not word:
                pos = text.find("\n", pos)
                pos = len(text) if pos < 0 else pos
            elif c == "'":
                close = text.index("'", pos + 1)
                word += text[pos:close + 1]
                pos = close + 1
            elif c == '"':
                pos, quoted = self.double_quoted(pos + 1)
                word += '"' + quoted + '"'
            elif c == "`":
                close = text.index("`", pos + 1)
                self.subs.append(ShellLexer(text[pos + 1:close]).all_tokens())
                word += "$(...)"
                pos = close + 1
            elif c == "$" and text[pos + 1:pos + 2] in ("(", "{", "'"):
                pos, part = self.dollar(pos)
                word += part
            elif c in "<>" and text[pos + 1:pos + 2] == "(":
                pos, _ = self.substitution(pos + 2)
                word += "<(...)"
            elif c in "<>" or two in ("&>",):
                if word.isdigit():
                    word = ""
                end_word()
                match = re.match(r"&>>|&>|<<<|<<-|<<|<&|<>|<|>>|>&|>\||>", text[pos:])
                operator = match.group(0)
                tokens.append(("redir", operator))
                if operator in ("<<", "<<-"):
                    want_delimiter = operator == "<<-"
                pos += len(operator)
            elif c in ";&|":
                end_word()
                match = re.match(r";;&|;;|;&|;|&&|&|\|\||\|&|\|", text[pos:])
                tokens.append(("op", match.group(0)))
                pos += len(match.group(0))
            elif c == "(":
                if word.endswith("=") or word:
                    close = self.balanced(pos)
                    word += text[pos:close]
                    pos = close
                elif two == "((":
                    close = self.balanced(pos)
                    tokens.append(("word", text[pos:close]))
                    pos = close
                else:
                    tokens.append(("op", "("))
                    depth += 1
                    pos += 1
            elif c == ")":
                end_word()
                if depth == 0 and nested:
                    return tokens, pos + 1
                depth = max(0, depth - 1)
                tokens.append(("op", ")"))
                pos += 1
            else:
                word += c
                pos += 1
        end_word()
        return tokens, pos

    def all_tokens(self):
        tokens, _ = self.lex()
        return [tokens] + self.subs

    def balanced(self, pos):
        """The index after the parenthesis that closes the one at pos."""
        depth = 0
        while pos < len(self.text):
            c = self.text[pos]
            if c == "\\":
                pos += 1
            elif c == "'":
                pos = self.text.index("'", pos + 1)
            elif c == '"':
                pos, _ = self.double_quoted(pos + 1)
                continue
            elif c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    return pos + 1
            pos += 1
        return pos

    def substitution(self, pos):
        tokens, end = self.lex(pos, nested=True)
        self.subs.append(tokens)
        return end, "$(...)"

    def dollar(self, pos):
        text = self.text
        if text.startswith("$((", pos):
            close = self.balanced(pos + 1)
            return close, text[pos:close]
        if text.startswith("$(", pos):
            return self.substitution(pos + 2)
        if text.startswith("$'", pos):
            end = pos + 2
            while text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            return end + 1, text[pos:end + 1]
        depth, end = 0, pos + 1  # ${...}
        while end < len(text):
            if text[end] == "\\":
                end += 1
            elif text.startswith("$(", end):
                end, _ = self.substitution(end + 2)
                continue
            elif text[end] == "{":
                depth += 1
            elif text[end] == "}":
                depth -= 1
                if depth == 0:
                    break
            end += 1
        return end + 1, text[pos:end + 1]

    def double_quoted(self, pos):
        """From inside a double quote: the index after its close, and what it holds."""
        text, out = self.text, ""
        while text[pos] != '"':
            c = text[pos]
            if c == "\\":
                out += text[pos:pos + 2]
                pos += 2
            elif c == "`":
                close = text.index("`", pos + 1)
                self.subs.append(ShellLexer(text[pos + 1:close]).all_tokens()[0])
                out += "$(...)"
                pos = close + 1
            elif c == "$" and text[pos + 1:pos + 2] in ("(", "{"):
                pos, part = self.dollar(pos)
                out += part
            else:
                out += c
                pos += 1
        return pos + 1, out


def simple_commands(tokens, functions):
    """The simple commands (their words, assignments and redirections left out) of a token
    list; the names of the functions it defines go to functions."""
    commands, current = [], None
    expect, skip_next, mode, cases = True, False, None, 0
    index = 0
    while index < len(tokens):
        kind, value = tokens[index]
        index += 1
        if skip_next:
            skip_next = False
            if kind == "word":
                continue
        if kind == "redir":
            skip_next = True
            continue
        if mode == "pattern":
            if kind == "op" and value == ")":
                mode, expect = None, True
            elif kind == "word" and value == "esac":
                mode, cases = None, cases - 1
            continue
        if mode in ("condition", "for", "case"):
            if kind == "word" and value == {"condition": "]]", "for": "do", "case": "in"}[mode]:
                mode = "pattern" if mode == "case" else None
                expect = True
            continue
        if kind == "op":
            if (value == "(" and current and len(current) == 1 and index < len(tokens)
                    and tokens[index] == ("op", ")")):
                functions.add(current[0])
                current, index = None, index + 1
            if current:
                commands.append(current)
            current, expect = None, True
            if value in (";;", ";&", ";;&") and cases:
                mode = "pattern"
            continue
        if not expect:
            current.append(value)
        elif value in ("[[",):
            mode = "condition"
        elif value in ("for", "select"):
            mode = "for"
        elif value == "case":
            mode, cases = "case", cases + 1
        elif value == "esac":
            cases -= 1
        elif value == "function":
            functions.add(tokens[index][1])
            index += 1
        elif value in RESERVED:
            pass
        elif ASSIGNMENT.match(value) or value.startswith("(("):
            pass
        else:
            current, expect = [value], False
    if current:
        commands.append(current)
    return commands


def unquoted(word):
    return re.sub(r"""\\(.)|['"]""", lambda m: m.group(1) or "", word)


def dynamic(word):
    return "$" in word or "`" in word


def shell_commands(text, here, functions=None):
    """What a shell text runs: the name or path of every external command, and the dynamic
    command words it could not follow. here is the script's folder, for what it sources."""
    lexer = ShellLexer(text)
    token_lists = lexer.all_tokens()
    functions = set() if functions is None else functions
    commands = [c for tokens in token_lists for c in simple_commands(tokens, functions)]
    for words in commands:  # the functions of what it sources are its own
        if words[0] in ("source", ".") and len(words) > 1:
            sourced = here / unquoted(words[1]).rsplit("/", 1)[-1]
            if sourced.is_file():
                for tokens in ShellLexer(pretty(sourced)).all_tokens():
                    simple_commands(tokens, functions)
    found, unknown = [], []

    def follow(words):
        while words:
            first = words[0]
            if dynamic(first):
                if first.startswith(OWN_PREFIXES):
                    return
                what = DYNAMIC.get(first)
                if what is None:
                    unknown.append(first)
                    return
                if what != "wrapper":
                    return
                words = words[1:]
                continue
            name = unquoted(first)
            arguments = words[1:]
            if name in functions:
                if name in RUNNERS:
                    words = arguments[RUNNERS[name]:]
                    continue
                return
            if name == "trap" and arguments:
                more = shell_commands(unquoted(arguments[0]), here, functions)
                found.extend(more[0])
                unknown.extend(more[1])
                return
            if name in ("bash", "sh") and len(arguments) >= 2 and arguments[0] == "-c":
                found.append(name)
                more = shell_commands(unquoted(arguments[1]), here, functions)
                found.extend(more[0])
                unknown.extend(more[1])
                return
            if name in WRAPPERS:
                if name == "command" and arguments[:1] in (["-v"], ["-V"]):
                    return
                if name not in BUILTINS:
                    found.append(name)
                if name == "dbus-run-session" and "--" in arguments:
                    arguments = arguments[arguments.index("--") + 1:]
                while arguments and (unquoted(arguments[0]).startswith("-")
                                     or ASSIGNMENT.match(arguments[0])
                                     or (name == "timeout" and arguments[0][:1].isdigit())):
                    arguments = arguments[1:]
                words = arguments
                continue
            if name in BUILTINS:
                return
            if "/" in name and not name.startswith("/"):
                return  # a script or program of ours, by its path in the tree
            found.append(name)
            return

    for words in commands:
        follow(words)
    return found, unknown


def pretty(path):
    result = subprocess.run(["bash", "--pretty-print", str(path)], capture_output=True,
                            text=True)
    if result.returncode != 0:
        raise SystemExit(f"{path}: bash cannot parse it: {result.stderr.strip()}")
    return result.stdout


# --- C++, CMake and Python ---------------------------------------------------------------------
# A program started by name or path: QProcess's start and execute, and the tests' helpers that
# take the program first (runCommand, runHost, ...).
CPP_START = re.compile(r"\b(?!startsWith\b)\w*(?:[Ss]tart|[Ee]xecute|[Rr]un|Command)\w*\(\s*"
                       r"(?:QStringLiteral|QLatin1String|QString)\(\"([\w./+-]+)\"\)")
CMAKE_COMMAND = re.compile(r"\bCOMMAND\s+([A-Za-z][\w.+-]*)[\s)]")
CMAKE_FIND_PROGRAM = re.compile(r"\bfind_program\(\s*\w+\s+(?:NAMES\s+)?([A-Za-z][\w.+-]*)")
CMAKE_TOOL = re.compile(r"\bset\(\s*CMAKE_\w*COMPILER\s+([A-Za-z][\w.+-]*)\s*\)")
PY_RUN = re.compile(r"subprocess\.\w+\(\s*\[\s*[\"']([^\"']+)[\"']")


def python_modules(text):
    """The modules a Python script imports that are not Python's own, with their files."""
    modules = set()
    for node in ast.walk(ast.parse(text)):
        if isinstance(node, ast.Import):
            modules |= {alias.name.split(".")[0] for alias in node.names}
        elif isinstance(node, ast.ImportFrom) and node.module and not node.level:
            modules.add(node.module.split(".")[0])
    modules = sorted(modules)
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


# --- packages ----------------------------------------------------------------------------------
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


# --- the check ---------------------------------------------------------------------------------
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
                problems.append(f"{relative}: a script that install-steps.py's FLAGS does not "
                                "list: say under which flags of install-deps.sh it runs")
                continue
            found, unknown = shell_commands(pretty(path), path.parent)
            seen += found
            problems += [f"{relative}: runs {word}, which install-steps.py cannot follow: enter "
                         "it in DYNAMIC" for word in unknown]
        elif relative.endswith(".py"):
            if relative not in FLAGS:
                problems.append(f"{relative}: a script that install-steps.py's FLAGS does not list")
                continue
            seen += ["python3"] + PY_RUN.findall(text)
            for module, origin in python_modules(text):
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
