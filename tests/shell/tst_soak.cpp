// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/WindowTestCase.h"
// A seeded soak of the real main window: thousands of random keys, pastes and clicks, with
// the window's promises checked after every one. A failure names the seed and the step;
// PICKORA_SOAK_SEED=<seed> replays it, PICKORA_SOAK_EVENTS=<n> sets the length.

#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"

#include "shell/Application.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <random>
#include <set>

using namespace pickora;

namespace {

// Keeps the window open whatever closes it: Close, Esc and Alt+C are pressed at random.
class CloseDisarmed final : public QObject {
protected:
    // Calling ignore() and returning true keeps the Close event from the dialog entirely, so the
    // dialog stays visible and the visibility check after each step can hold. Every other event
    // passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }
};

// What the clipboard may hold when the soak pastes.
QString clipboardText(std::mt19937& random) {
    // Built once. Besides words, markup and control characters, it holds values at and just past
    // the range the number boxes are checked against (-32768 to 32767), padded and signed forms
    // such as "0007" and "-0", and a two-line text.
    static const QStringList kinds{"999999999",
                                   "-32769",
                                   "32767",
                                   "-0",
                                   "12",
                                   "0007",
                                   "abc",
                                   "<h1>BIG</h1><img src=x>",
                                   "&amp; &lt;",
                                   "1.2.3",
                                   "--5",
                                   "(42)",
                                   "\t\n\r\x01\x7f",
                                   "\u05d0\u05d1\u05d2 123",
                                   "\u0661\u0662\u0663",
                                   "48\n100"};
    // There is one more outcome than there are kinds. With 16 kinds, a pick of 16 gives a
    // 100000-character run of '7' instead of a list entry.
    const int pick = static_cast<int>(random() % (kinds.size() + 1));
    if (pick == kinds.size())
        return QString(100000, QLatin1Char('7'));
    return kinds[pick];
}

// What is wrong with a list a draw wrote, or nothing: each set is its numbers, one per line
// or all on one line separated by ", ", then a line holding one space; the numbers are
// count distinct values from 1 to 48 in plain decimal.
QString drawFault(const QString& text, bool vertically, int count) {
    // Chopping the final break keeps split() from giving a trailing empty line. For example,
    // "1\n2\n \n" becomes the lines "1", "2" and " ".
    if (!text.endsWith(QLatin1Char('\n')))
        return QStringLiteral("no line break at the end");
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    // Holds the current set's values so that a repeat inside one set is caught. It is cleared at
    // each set's end, so later sets may reuse numbers.
    std::set<int> set;
    int inSet = 0;
    const auto take = [&](const QString& number) {
        bool ok = false;
        const int value = number.toInt(&ok);
        // Rejects text that is not a number, anything outside 1 to 48, and non-canonical
        // spellings. "0007" parses to 7, but QString::number(7) is "7", so it fails. A value
        // already in the set also fails because insert() reports it as not new.
        if (!ok || value < 1 || value > 48 || QString::number(value) != number ||
            !set.insert(value).second)
            return false;
        ++inSet;
        return true;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A line of one space closes a set. The set must have exactly count numbers, so a draw of
        // 6 that wrote 5 is reported at that line.
        if (line == QLatin1String(" ")) {
            if (inSet != count)
                return QStringLiteral("a set of %1 numbers at line %2").arg(inSet).arg(i + 1);
            set.clear();
            inSet = 0;
        } else if (vertically) {
            if (!take(line))
                return QStringLiteral("line %1 is [%2]").arg(i + 1).arg(line.left(40));
        } else {
            // Horizontally, a set is one line of numbers that must be followed directly by its " "
            // line. A second line of numbers before the end is therefore a fault.
            if (i + 1 >= lines.size() || lines[i + 1] != QLatin1String(" "))
                return QStringLiteral("line %1 is not followed by the set's end").arg(i + 1);
            // Splitting "1, 2, 3" on ", " gives "1", "2" and "3". SkipEmptyParts drops empty
            // pieces such as those from a trailing ", ".
            for (const QString& number : line.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                if (!take(number))
                    return QStringLiteral("line %1 is [%2]").arg(i + 1).arg(line.left(40));
        }
    }
    // Numbers left without a closing " " line mean the text stopped mid-set.
    return inSet == 0 ? QString() : QStringLiteral("the last set has no end");
}

// The label goes into every failure message beside the seed and step number, so a failing step can
// be named and replayed.
struct Step {
    QString what;
    std::function<void()> act;
};

} // namespace

class TestSoak : public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() override {
        WindowTestCase::initTestCase();
        // No print system: Print ends in its error box at once.
        qputenv("CUPS_SERVER", "/nonexistent/pickora-soak.sock");
    }
    void randomUseKeepsTheWindowsPromises() {
        const quint32 seed = qEnvironmentVariableIsSet("PICKORA_SOAK_SEED")
                                 ? qEnvironmentVariable("PICKORA_SOAK_SEED").toUInt()
                                 : 20261215u;
        const int events = qEnvironmentVariableIsSet("PICKORA_SOAK_EVENTS")
                               ? qEnvironmentVariableIntValue("PICKORA_SOAK_EVENTS")
                               : 20000;
        // Each random choice comes from this one generator, including the clipboard text of paste
        // steps. The same seed therefore replays the same run, and any added draw shifts every
        // later step for that seed.
        std::mt19937 random(seed);
        Window w;
        CloseDisarmed disarmed;
        // The filter sits on the dialog, so closing through Close, Esc or a mnemonic is swallowed
        // before the dialog acts on it.
        w.dialog.installEventFilter(&disarmed);
        ModalWatcher watcher;

        // These are counted through clicked(), so presses by mouse, Space, Enter or a mnemonic all
        // count as draws or clears.
        int goPresses = 0;
        int clearPresses = 0;
        connect(w.get<QPushButton>("GoBitBtn"), &QPushButton::clicked, [&] { ++goPresses; });
        connect(w.get<QPushButton>("ClearBitBtn"), &QPushButton::clicked, [&] { ++clearPresses; });

        const QStringList clickable{"GoBitBtn",
                                    "BitBtn2",
                                    "BitBtn3",
                                    "ClearBitBtn",
                                    "BitBtn4",
                                    "Memo1",
                                    "NumberEdit1",
                                    "NumberEdit2",
                                    "DisplaySortedCheckBox",
                                    "AscendingOrderRadioButton",
                                    "DescendingOrderRadioButton",
                                    "DisplayHorizontallyRadioButton",
                                    "DisplayVerticallyRadioButton"};
        // The closure looks up the focused widget when it runs, not when the menu is built, so
        // keys go wherever earlier steps left the focus.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            return [k, m] { QTest::keyClick(QApplication::focusWidget(), k, m); };
        };
        // Gives a value from 0 to n - 1.
        const auto pick = [&random](int n) { return static_cast<int>(random() % n); };

        std::vector<Step> menu;
        for (const char c : QByteArray("0123456789-"))
            if (c)
                menu.push_back(
                    {QStringLiteral("type %1").arg(c),
                     [c] { QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c))); }});
        for (const char c : QByteArray("cpaxzg"))
            if (c) {
                // Qt's letter keys are consecutive, so 'c' maps to Key_A + 2. Each letter gets
                // both a plain step and an Alt step.
                const auto k = static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
                menu.push_back({QStringLiteral("key %1").arg(c), key(k)});
                menu.push_back({QStringLiteral("Alt+%1").arg(c), key(k, Qt::AltModifier)});
            }
        menu.push_back({"Backspace", key(Qt::Key_Backspace)});
        menu.push_back({"Delete", key(Qt::Key_Delete)});
        menu.push_back({"Home", key(Qt::Key_Home)});
        menu.push_back({"Tab", key(Qt::Key_Tab)});
        // Qt delivers Shift+Tab as Backtab with Shift held, so that is what gets sent.
        menu.push_back({"Shift+Tab", key(Qt::Key_Backtab, Qt::ShiftModifier)});
        menu.push_back({"Enter", key(Qt::Key_Return)});
        menu.push_back({"Space", key(Qt::Key_Space)});
        menu.push_back({"Up", key(Qt::Key_Up)});
        menu.push_back({"Down", key(Qt::Key_Down)});
        menu.push_back({"Esc", key(Qt::Key_Escape)});
        for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            menu.push_back({"modified Enter", key(Qt::Key_Return, modifier)});
            menu.push_back({"modified Esc", key(Qt::Key_Escape, modifier)});
        }
        // The clipboard is filled at run time, drawing from the shared generator, so each paste
        // may carry different text.
        menu.push_back({"Ctrl+V", [&] {
                            QGuiApplication::clipboard()->setText(clipboardText(random));
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                                            Qt::ControlModifier);
                        }});
        menu.push_back({"Shift+Insert", [&] {
                            QGuiApplication::clipboard()->setText(clipboardText(random));
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert,
                                            Qt::ShiftModifier);
                        }});
        for (const QString& name : clickable)
            menu.push_back({"click " + name, [&w, name] {
                                QTest::mouseClick(w.get(qPrintable(name)), Qt::LeftButton);
                            }});
        for (const char* spin : {"UpDown1", "UpDown2"})
            for (const char* arrow : {"up", "down"})
                menu.push_back({QStringLiteral("click %1 %2").arg(spin, arrow), [&w, spin, arrow] {
                                    QTest::mouseClick(w.get<UpDown>(spin)->findChild<QToolButton*>(
                                                          QLatin1String(arrow)),
                                                      Qt::LeftButton);
                                }});

        for (int step = 1; step <= events; ++step) {
            const Step& chosen =
                menu[static_cast<std::size_t>(pick(static_cast<int>(menu.size())))];
            const QString where =
                QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(chosen.what);
            // Taken before the step so that any change to the list can be traced to what caused
            // it.
            const QString before = w.memo()->toPlainText();
            if (qEnvironmentVariableIsSet("PICKORA_SOAK_TRACE") && step > events - 12)
                qInfo("%d %s focus %s boxes %s|%s", step, qPrintable(chosen.what),
                      qPrintable(w.focusName()), qPrintable(w.edit("NumberEdit1")->text()),
                      qPrintable(w.edit("NumberEdit2")->text()));
            // Read before the step, because the step itself may move the focus. A list that had
            // the focus may have been edited by typing or pasting.
            const bool typedInList = QApplication::focusWidget() == w.memo();
            const int goBefore = goPresses;
            const int clearBefore = clearPresses;
            chosen.act();

            QVERIFY2(w.dialog.isVisible(), qPrintable(where));
            // The keyboard always reaches the window once a box it opened is gone.
            QTRY_VERIFY2(QApplication::focusWidget() &&
                             QApplication::focusWidget()->window() == &w.dialog,
                         qPrintable(where + ": no control has the focus"));
            // A box with the focus may hold half-typed text and is skipped. Every other box must
            // show its value exactly, within the signed 16-bit range.
            for (const char* name : {"NumberEdit1", "NumberEdit2"}) {
                auto* edit = w.edit(name);
                if (edit->hasFocus())
                    continue;
                QVERIFY2(edit->value() >= -32768 && edit->value() <= 32767, qPrintable(where));
                QVERIFY2(edit->text() == QString::number(edit->value()),
                         qPrintable(where + ": " + name + " shows [" + edit->text().left(40) +
                                    "] while the focus is on " + w.focusName()));
            }
            const QString after = w.memo()->toPlainText();
            if (after == before)
                continue;
            const bool drew = goPresses > goBefore;
            // The list may only change through a draw, a clear or keys sent to the list itself.
            // Anything else fails, naming the step.
            QVERIFY2(drew || clearPresses > clearBefore || typedInList,
                     qPrintable(where + ": the list changed by itself"));
            // The format is only checked after a draw into an unfocused list. Typing could have
            // mixed text into the draw, and an empty result has no sets.
            if (drew && !typedInList && !after.isEmpty()) {
                const bool vertically =
                    w.get<QRadioButton>("DisplayVerticallyRadioButton")->isChecked();
                // The draw read the box's text, which a box with the focus has not re-read yet.
                const int count = std::max(0, w.edit("NumberEdit1")->text().toInt());
                const QString fault = drawFault(after, vertically, count);
                QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            }
        }
        // The number of boxes the watcher answered shows how many steps ended in a message or
        // error box.
        qInfo("%d events from seed %u: %d draws, %d clears, %lld boxes answered", events, seed,
              goPresses, clearPresses, static_cast<long long>(watcher.seen.size()));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
