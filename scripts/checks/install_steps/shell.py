# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""The external commands a bash script runs, read from bash's own pretty-printed form."""
import re
import subprocess

# Command words that are not plain names, and what they run: "own" for our scripts and builds
# (and Windows programs under wine), "elsewhere" for a program checked where it is named,
# "wrapper" when the next word is the command.
DYNAMIC = {
    '"$0"': "own",
    # check's command in scripts/package/windows-installer/common.sh: its callers are followed
    '"$@"': "own",
    '"${as_root[@]}"': "wrapper",  # sudo or nothing (install-deps.sh)
    '"$target"': "own",  # under wine
    # scripts/checks/tidy.sh: the Windows build's compiler, cmake/mingw-w64-*.cmake
    '"$compiler"': "elsewhere",
}
OWN_PREFIXES = ('"$root/', "$root/", '"$(dirname')  # our scripts and builds, by path
# Functions that run their arguments as a command, after this many of their own.
RUNNERS = {"check": 1}
# Programs that run another program given in their arguments.
WRAPPERS = {"exec", "command", "env", "nohup", "sudo", "timeout", "xargs",
            "dbus-run-session", "nice", "setsid"}
# Used only when present: install-deps.sh asks for sudo when not run as root.

# Reserved words after which a command may follow.
RESERVED = {"if", "then", "else", "elif", "fi", "do", "done", "while", "until", "!", "{", "}",
            "time", "coproc"}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=")
BUILTINS = set(subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True,
                              text=True, check=True).stdout.split())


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
            # By its path from the script's own folder: "$(dirname "${BASH_SOURCE[0]}")/PATH".
            sourced = here / re.sub(r"^.*\)/", "", unquoted(words[1]))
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

