# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""Pickora as a screen reader meets it: the real program on the X11 fixture, read and driven
through the AT-SPI bus with pyatspi, the library Orca is built on.

Run under a private session bus (dbus-run-session), which starts the accessibility bus:
    tst_screenreader.py PROGRAM [--translation pickora_<language>.ts]
with PICKORA_X11_DIR naming the X11 fixture's directory. With a translation, the program runs in
the language the environment sets (LANGUAGE) and the names heard must be that file's. Writes what
a screen reader hears to standard output."""

import os
import subprocess
import sys
import time
import unittest
import warnings
import xml.etree.ElementTree as ElementTree

import pyatspi

# pyatspi calls libatspi's older names; the warnings would bury what the test prints.
warnings.filterwarnings("ignore", category=DeprecationWarning)

PROGRAM = None
TRANSLATIONS = {}


def load_translation(path):
    """The finished translations of a Linguist file, by their English source text."""
    for message in ElementTree.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") is None and translation.text:
            TRANSLATIONS[message.find("source").text] = translation.text


def t(source):
    """What the program shows for an English text, as a screen reader names it: in the
    language under test, without the access key's marker. A text the translation lacks fails:
    the program would show it in English, which the test would then pass."""
    if TRANSLATIONS and source not in TRANSLATIONS:
        raise AssertionError(f"the translation has no finished text for {source!r}")
    return TRANSLATIONS.get(source, source).replace("&&", "\0").replace("&", "").replace("\0", "&")


def wait_for(condition, seconds=10.0, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return value.currentValue, value.minimumValue, value.maximumValue


def targets(node, relation_type):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert name in names, f"{node.name!r} has no action {name!r}, only {names}"
    action.doAction(names.index(name))


def spoken(node):
    """One line of what a screen reader has to say of an object."""
    parts = [node.getRoleName(), repr(node.name)]
    text = text_of(node)
    if text and node.getRoleName() != "label":
        parts.append(f"text {text!r}")
    value = value_of(node)
    if value and node.getRoleName() == "spin button":
        parts.append(f"value {value[0]:g} of {value[1]:g} to {value[2]:g}")
    labels = targets(node, pyatspi.RELATION_LABELLED_BY)
    if labels and node.getRoleName() not in ("label", "panel"):
        parts.append("labelled by " + ", ".join(repr(label) for label in labels))
    if not enabled(node):
        parts.append("dimmed")
    return " ".join(parts)


class Pickora:
    """The program, started for one test, and its application object on the bus."""

    def __init__(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM], env=env)
        self.app = wait_for(self._find_app, 20, "Pickora on the accessibility bus")
        self.window = wait_for(lambda: self.top_level("Pickora"), 10, "the main window")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def top_level(self, name):
        for window in children(self.app):
            if window is not None and window.name == name and showing(window):
                return window
        return None

    def find(self, role, name, within=None):
        for node in descendants(within or self.window):
            if node.getRoleName() == role and node.name == name:
                return node
        raise AssertionError(f"no {role} named {name!r}")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.pickora = Pickora()
        self.addCleanup(self.pickora.close)

    def test_every_control_is_spoken(self):
        p = self.pickora
        heard = [spoken(node) for node in descendants(p.window) if showing(node)]
        print("\nThe main window, as a screen reader hears it:")
        for line in heard:
            print("  " + line)
        # No object is a nameless, textless filler where the window shows a caption.
        for caption in map(t, ("Numbers Required:", "Sets Required:", "Your Ballpicks:")):
            self.assertEqual(p.find("label", caption).name, caption)
        for box, caption in (("Numbers Required", "Numbers Required:"),
                             ("Sets Required", "Sets Required:")):
            self.assertIn(t(caption), targets(p.find("text", t(box)), pyatspi.RELATION_LABELLED_BY))
        # Group boxes are named without the padding their captions carry.
        for group in ("Number Options", "Sort Options", "Display Options"):
            p.find("panel", t(group))
        for spin, value in (("Numbers Required spin", 6), ("Sets Required spin", 1)):
            self.assertEqual(value_of(p.find("spin button", t(spin))), (value, 0, 100))
        for button in ("Go!", "&Close", "&Print", "Clear", "&About"):
            self.assertTrue(enabled(p.find("push button", t(button))))

    def test_display_sorted_toggled_by_a_screen_reader(self):
        p = self.pickora
        sorted_box = p.find("check box", t("Display Sorted"))
        orders = [p.find("radio button", t(name)) for name in ("Ascending Order", "Descending Order")]
        self.assertFalse(any(enabled(order) for order in orders))
        names = [sorted_box.queryAction().getName(i) for i in range(sorted_box.queryAction().nActions)]
        toggle = "Toggle" if "Toggle" in names else "Press"
        do_action(sorted_box, toggle)
        wait_for(lambda: all(enabled(order) for order in orders), what="the order options enabled")
        self.assertTrue(sorted_box.getState().contains(pyatspi.STATE_CHECKED))
        do_action(sorted_box, toggle)
        wait_for(lambda: not any(enabled(order) for order in orders),
                 what="the order options dimmed")

    def test_text_set_by_a_screen_reader_passes_the_box_rules(self):
        p = self.pickora
        sets = p.find("text", t("Sets Required"))
        editable = sets.queryEditableText()
        for incoming, kept in (("40000", "1"), ("1\n2", "1"), ("-32769", "1"), ("12", "12")):
            editable.setTextContents(incoming)
            self.assertEqual(wait_for(lambda: text_of(sets), what="the box's text"), kept,
                             f"after setting {incoming!r}")
        # The spin control shows what the box holds, and sets it.
        spin = p.find("spin button", t("Sets Required spin"))
        self.assertEqual(value_of(spin)[0], 12)
        spin.queryValue().currentValue = 20
        wait_for(lambda: text_of(sets) == "20", what="the box to show the spin's value")

    def test_go_draws_and_the_list_reads_out(self):
        p = self.pickora
        do_action(p.find("push button", t("Go!")), "Press")
        memo = p.find("text", t("Your Ballpicks"))
        numbers = wait_for(lambda: text_of(memo), what="a drawn set in the list")
        values = [int(n) for n in numbers.replace(",", " ").split()]
        self.assertEqual(len(values), 6)
        self.assertEqual(len(set(values)), 6)
        self.assertTrue(all(1 <= n <= 48 for n in values))
        print(f"\nThe list after Go!: {numbers!r}")

    def test_about_box_is_read_whole(self):
        p = self.pickora
        do_action(p.find("push button", t("&About")), "Press")
        about = wait_for(lambda: p.top_level(t("About")), what="the About box")
        heard = [spoken(node) for node in descendants(about) if showing(node)]
        print("\nThe About box, as a screen reader hears it:")
        for line in heard:
            print("  " + line)
        everything = " ".join(node.name + " " + (text_of(node) or "")
                              for node in descendants(about))
        support = t("Technical Support: call %1 or write to %2").split(":")[0]
        for shown in ("Pickora", t("Version %1").replace("%1", "1.0"), "Copyright", support,
                      t("Pickora icon")):
            self.assertIn(shown, everything)
        do_action(p.find("push button", t("OK"), within=about), "Press")
        wait_for(lambda: p.top_level(t("About")) is None, what="the About box to close")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    if len(sys.argv) > 2 and sys.argv[1] == "--translation":
        load_translation(sys.argv[2])
        del sys.argv[1:3]
        # Else a program left in English would pass, its names matching the untranslated ones.
        assert t("Go!") != "Go!", "the translation's Go! is the English one"
    display_file = os.path.join(os.environ.get("PICKORA_X11_DIR", ""), "display")
    if not os.path.exists(display_file):
        if os.environ.get("CI"):
            sys.exit("no X server: run this test through ctest, which starts one")
        print("no X server: run this test through ctest, which starts one; skipped")
        sys.exit(0)
    with open(display_file) as f:
        os.environ["DISPLAY"] = f.read().strip()
    unittest.main(verbosity=2)
