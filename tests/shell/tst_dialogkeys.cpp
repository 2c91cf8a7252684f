// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "shell/Application.h"
#include "shell/PickoraDialog.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"
#include "widgets/UpDown.h"
#include "widgets/WrapLabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <memory>

using namespace pickora;

namespace {

// The object names of the window's five push buttons. The default-button check walks this list,
// and keyboard() spies on the buttons in this order and reports clicks by the same index, so a
// button left out here is neither checked nor spied on.
const QStringList Buttons{"GoBitBtn", "BitBtn2", "BitBtn3", "ClearBitBtn", "BitBtn4"};

} // namespace

// Where the main window's keyboard differs from a plain dialog's, on the real window.
class TestDialogKeys : public WindowTestCase {
    Q_OBJECT
private slots:
    // Enter presses the focused push button, or Go! when no push button has the focus: the
    // button Enter would press is the one drawn as the default.
    void defaultButtonFollowsTheFocus_data() {
        // Each row gives the control that gets the focus and the one button that must then be
        // drawn as the default. Every button in Buttons is its own default; the number box, the
        // list, the check box and the radio button all expect GoBitBtn.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("shownDefault");
        for (const QString& button : Buttons)
            QTest::newRow(qPrintable(button)) << button << button;
        for (const char* other :
             {"NumberEdit1", "Memo1", "DisplaySortedCheckBox", "DisplayHorizontallyRadioButton"})
            QTest::newRow(other) << other << "GoBitBtn";
    }

    void defaultButtonFollowsTheFocus() {
        QFETCH(QString, focus);
        QFETCH(QString, shownDefault);
        Window w;
        w.focus("BitBtn4"); // from another button, so the default has to move back too
        w.focus(focus.toLatin1().constData());
        // Every button drawn as the default is collected, not just the expected one, so two
        // defaults at once also fail the comparison.
        QStringList defaults;
        for (const QString& name : Buttons) {
            if (w.get<QPushButton>(name.toLatin1().constData())->isDefault())
                defaults << name;
        }
        QCOMPARE(defaults, QStringList{shownDefault});
    }

    // At 200 by 120 the scroll area needs a horizontal scroll bar and BitBtn4 starts outside the
    // viewport. Tabbing to it must scroll it wholly into view, and Shift+Tab back to BitBtn3 must
    // keep that button wholly in view too.
    void tabScrollsTheFocusIntoView() {
        Window w;
        w.dialog.resize(200, 120);
        auto* area = w.get<QScrollArea>("ScrollArea");
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        const auto inView = [&](const char* name) {
            QWidget* control = w.get(name);
            // The control's top-left corner is mapped into viewport coordinates, and its whole
            // rectangle must lie inside the viewport, so a partly visible control counts as out of
            // view.
            const QRect place(control->mapTo(area->viewport(), QPoint()), control->size());
            return area->viewport()->rect().contains(place);
        };
        QVERIFY(!inView("BitBtn4"));
        // Tab is pressed until the focus arrives, so the test does not depend on how many stops
        // lie between the starting focus and BitBtn4.
        while (w.focusName() != QLatin1String("BitBtn4"))
            Window::press(Qt::Key_Tab);
        QVERIFY(inView("BitBtn4"));
        Window::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.focusName(), QStringLiteral("BitBtn3"));
        QVERIFY(inView("BitBtn3"));
    }

    // Each row lists where the focus lands after each Tab press. The list wraps round and ends on
    // GoBitBtn, the place the second row starts from. Of each radio group only the checked button
    // is a stop: after the clicks, the descending and vertical buttons take the place of the
    // single horizontal button.
    void tabVisitsTheStopsInOrder_data() {
        QTest::addColumn<bool>("sortedVertical");
        QTest::addColumn<QStringList>("forward");
        QTest::newRow("at start") << false
                                  << QStringList{"BitBtn2",
                                                 "Memo1",
                                                 "BitBtn3",
                                                 "BitBtn4",
                                                 "NumberEdit1",
                                                 "NumberEdit2",
                                                 "DisplaySortedCheckBox",
                                                 "DisplayHorizontallyRadioButton",
                                                 "ClearBitBtn",
                                                 "GoBitBtn"};
        QTest::newRow("sorted, descending, vertical") << true
                                                      << QStringList{"BitBtn2",
                                                                     "Memo1",
                                                                     "BitBtn3",
                                                                     "BitBtn4",
                                                                     "NumberEdit1",
                                                                     "NumberEdit2",
                                                                     "DisplaySortedCheckBox",
                                                                     "DescendingOrderRadioButton",
                                                                     "DisplayVerticallyRadioButton",
                                                                     "ClearBitBtn",
                                                                     "GoBitBtn"};
    }

    void tabVisitsTheStopsInOrder() {
        QFETCH(bool, sortedVertical);
        QFETCH(QStringList, forward);
        Window w;
        if (sortedVertical) {
            // The clicks leave the focus on a radio button, so it is put back on GoBitBtn, the
            // place the first row's cycle starts from.
            QTest::mouseClick(w.get("DisplaySortedCheckBox"), Qt::LeftButton);
            QTest::mouseClick(w.get("DescendingOrderRadioButton"), Qt::LeftButton);
            QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
            w.focus("GoBitBtn");
        }
        QStringList visited;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            Window::press(Qt::Key_Tab);
            visited << w.focusName();
        }
        QCOMPARE(visited, forward);

        // After the forward cycle the focus is on GoBitBtn again. Reversing the list puts GoBitBtn
        // first; it is dropped because the first Shift+Tab already leaves it and lands on
        // ClearBitBtn. The last press, from BitBtn2, wraps round to GoBitBtn, which is appended.
        QStringList backward;
        QStringList expected = forward;
        std::reverse(expected.begin(), expected.end());
        expected.removeFirst();
        expected << "GoBitBtn";
        for (qsizetype i = 0; i < forward.size(); ++i) {
            Window::press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << w.focusName();
        }
        QCOMPARE(backward, expected);
    }

    // Key and modifiers are stored as ints and cast back in keyboard(). The rows work out as
    // follows. Enter and Space press a focused push button. Enter in a box, on the check box or on
    // a radio button presses Go!. Enter in the list only types. Esc anywhere presses BitBtn2, but
    // not with a modifier. Alt+C, Alt+P and Alt+A press BitBtn2, BitBtn3 and BitBtn4, and so do
    // the plain letters outside a text field. Inside a text field the plain letters are typing.
    void keyboard_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed"); // the button pressed, or empty
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int keypad = Qt::KeypadModifier;
        auto row = [](const char* name, const char* focus, int key, int modifiers,
                      const char* pressed) {
            QTest::newRow(name) << focus << key << modifiers << pressed;
        };
        row("Enter on Go!", "GoBitBtn", Qt::Key_Return, none, "GoBitBtn");
        row("Space on Go!", "GoBitBtn", Qt::Key_Space, none, "GoBitBtn");
        row("keypad Enter on Go!", "GoBitBtn", Qt::Key_Enter, keypad, "GoBitBtn");
        row("Enter on Print presses Print", "BitBtn3", Qt::Key_Return, none, "BitBtn3");
        row("Enter on Clear presses Clear", "ClearBitBtn", Qt::Key_Return, none, "ClearBitBtn");
        row("Enter on About presses About", "BitBtn4", Qt::Key_Return, none, "BitBtn4");
        row("Enter in Numbers Required", "NumberEdit1", Qt::Key_Return, none, "GoBitBtn");
        row("keypad Enter in Sets Required", "NumberEdit2", Qt::Key_Enter, keypad, "GoBitBtn");
        row("Enter on the check box", "DisplaySortedCheckBox", Qt::Key_Return, none, "GoBitBtn");
        row("Enter on a radio button", "DisplayHorizontallyRadioButton", Qt::Key_Return, none,
            "GoBitBtn");
        row("Enter in the list", "Memo1", Qt::Key_Return, none, "");
        row("Shift+Enter in a box", "NumberEdit1", Qt::Key_Return, shift, "");
        row("Ctrl+Enter on Go!", "GoBitBtn", Qt::Key_Return, ctrl, "");
        row("Alt+Enter on About", "BitBtn4", Qt::Key_Return, alt, "");
        row("Shift+Enter on the check box", "DisplaySortedCheckBox", Qt::Key_Return, shift, "");
        row("Esc in a box", "NumberEdit1", Qt::Key_Escape, none, "BitBtn2");
        row("Esc on Go!", "GoBitBtn", Qt::Key_Escape, none, "BitBtn2");
        row("Esc on the check box", "DisplaySortedCheckBox", Qt::Key_Escape, none, "BitBtn2");
        row("Esc on a radio button", "DisplayHorizontallyRadioButton", Qt::Key_Escape, none,
            "BitBtn2");
        row("Esc in the list", "Memo1", Qt::Key_Escape, none, "BitBtn2");
        row("Shift+Esc on Go!", "GoBitBtn", Qt::Key_Escape, shift, "");
        row("Ctrl+Esc in a box", "NumberEdit1", Qt::Key_Escape, ctrl, "");
        row("Alt+Esc on Print", "BitBtn3", Qt::Key_Escape, alt, "");
        row("Alt+C in the list", "Memo1", Qt::Key_C, alt, "BitBtn2");
        row("Alt+P in a box", "NumberEdit1", Qt::Key_P, alt, "BitBtn3");
        row("Alt+A in a box", "NumberEdit2", Qt::Key_A, alt, "BitBtn4");
        row("Alt+Shift+C on Go!", "GoBitBtn", Qt::Key_C, alt | shift, "BitBtn2");
        row("C on Go!", "GoBitBtn", Qt::Key_C, none, "BitBtn2");
        row("P on the check box", "DisplaySortedCheckBox", Qt::Key_P, none, "BitBtn3");
        row("A on a radio button", "DisplayHorizontallyRadioButton", Qt::Key_A, none, "BitBtn4");
        row("Shift+A on Clear", "ClearBitBtn", Qt::Key_A, shift, "BitBtn4");
        row("C in a box is typing", "NumberEdit1", Qt::Key_C, none, "");
        row("A in the list is typing", "Memo1", Qt::Key_A, none, "");
        row("Ctrl+C on Go!", "GoBitBtn", Qt::Key_C, ctrl, "");
        row("G on Go! is no access key", "GoBitBtn", Qt::Key_G, none, "");
    }

    void keyboard() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        Window w;
        ModalWatcher watcher; // answers what Print and About open
        // One spy per entry of Buttons, held by unique_ptr because a QSignalSpy can be neither
        // copied nor moved.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QString& name : Buttons)
            spies.push_back(std::make_unique<QSignalSpy>(
                w.get<QPushButton>(name.toLatin1().constData()), &QPushButton::clicked));
        w.focus(focus.toLatin1().constData());
        const QString memoBefore = w.memo()->toPlainText();

        Window::press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

        QStringList clicked;
        // The spies were made in the order of Buttons, so index i names the button whose spy
        // fired.
        for (qsizetype i = 0; i < Buttons.size(); ++i) {
            if (!spies[static_cast<std::size_t>(i)]->isEmpty())
                clicked << Buttons[i];
        }
        QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
        // BitBtn2 is the only button whose press must leave the window hidden; after any other key
        // the window must still be shown.
        QCOMPARE(w.dialog.isVisible(), pressed != QLatin1String("BitBtn2"));
        // The list must have taken Enter as a new line, not as a button press.
        if (focus == QLatin1String("Memo1") && key == Qt::Key_Return)
            QCOMPARE(w.memo()->toPlainText(), memoBefore + QLatin1Char('\n'));
        if (focus == QLatin1String("Memo1") && key == Qt::Key_A)
            QCOMPARE(w.memo()->toPlainText(), QStringLiteral("a"));
        // C is neither typed into the number box nor an access key there: the box must still read
        // 6.
        if (focus == QLatin1String("NumberEdit1") && key == Qt::Key_C)
            QCOMPARE(w.edit("NumberEdit1")->text(), QStringLiteral("6"));
        // A press of Go! must have added a draw to the list, and that output ends in "\n \n".
        if (pressed == QLatin1String("GoBitBtn"))
            QVERIFY(w.memo()->toPlainText().endsWith(QLatin1String("\n \n")));
    }

    // With the focus the window opens with, Enter must draw into the empty list, and the list must
    // still hold text after the Space press.
    void enterAndSpaceDrawAtStart() {
        Window w;
        Window::press(Qt::Key_Return);
        const QString first = w.memo()->toPlainText();
        QVERIFY(!first.isEmpty());
        Window::press(Qt::Key_Space);
        QVERIFY(!w.memo()->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
