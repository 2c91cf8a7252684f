// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/DisplayLines.h"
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

// Object names of the five push buttons along the bottom of the form, listed left to right in the
// order controlsAreInPlace_data places them (x = 32, 120, 208, 296, 384, each 88 pixels apart).
const QStringList Buttons{"GoBitBtn", "BitBtn2", "BitBtn3", "ClearBitBtn", "BitBtn4"};

} // namespace

// Each private slot is a test that QTest runs in turn. A slot ending in _data fills rows for the
// test of the same name, which then runs once per row and reads the row with QFETCH. Every test
// builds its own window as a local, so no state carries over from one test to the next.
class TestPickoraDialog : public WindowTestCase {
    Q_OBJECT
private slots:
    void startsWithTheDesignedWindow() {
        Window w;
        QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Pickora"));
        // The frame size is polled rather than read once, because the outer frame can settle only
        // after the window has been shown.
        QTRY_COMPARE(w.dialog.frameGeometry().size(), QSize(503, 245));
        QCOMPARE(w.focusName(), QStringLiteral("GoBitBtn"));
        QVERIFY(w.memo()->toPlainText().isEmpty());
        QVERIFY(w.get<QPushButton>("GoBitBtn")->isDefault());
        QVERIFY(!w.get<QPushButton>("BitBtn2")->icon().isNull());
        QVERIFY(!w.get<QCheckBox>("DisplaySortedCheckBox")->isChecked());
        auto* ascending = w.get<QRadioButton>("AscendingOrderRadioButton");
        auto* descending = w.get<QRadioButton>("DescendingOrderRadioButton");
        QVERIFY(ascending->isChecked());
        // Both order buttons start disabled while the sort check box is unchecked. Ascending is
        // already checked, so sorting defaults to ascending once they are enabled.
        QVERIFY(!ascending->isEnabled());
        QVERIFY(!descending->isChecked());
        QVERIFY(!descending->isEnabled());
        QVERIFY(w.get<QRadioButton>("DisplayHorizontallyRadioButton")->isChecked());
        QVERIFY(!w.get<QRadioButton>("DisplayVerticallyRadioButton")->isChecked());
        QCOMPARE(w.edit("NumberEdit1")->value(), 6);
        QCOMPARE(w.edit("NumberEdit2")->value(), 1);
        // The result of alignment() is tested with a bit mask because it may also carry vertical
        // alignment flags.
        QVERIFY(w.edit("NumberEdit1")->alignment() & Qt::AlignRight);
        for (const char* spin : {"UpDown1", "UpDown2"}) {
            auto* upDown = w.get<UpDown>(spin);
            QCOMPARE(upDown->minimum(), 0);
            QCOMPARE(upDown->maximum(), 100);
            // The spin controls take no focus. controlsHaveSpokenNames checks the same rule
            // through accessibility, where they are the only controls that are not focusable.
            QCOMPARE(upDown->focusPolicy(), Qt::NoFocus);
        }
        // The spin positions start equal to the box values (6 and 1), so the two are expected to
        // agree from the start.
        QCOMPARE(w.get<UpDown>("UpDown1")->position(), 6);
        QCOMPARE(w.get<UpDown>("UpDown2")->position(), 1);
        auto* memo = w.memo();
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The memo stays editable. typicalPress and largestDrawLeavesAUsableWindow rely on this
        // when they type into it after a draw.
        QVERIFY(!memo->isReadOnly());
    }

    // Each row gives a control's object name, the object name of its parent widget, its geometry
    // relative to that parent, and the text it shows. Rows with an empty text are widgets with no
    // caption of their own.
    void controlsAreInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const QString client = QStringLiteral("ClientArea");
        QTest::newRow("result caption")
            << "ResultLabel" << client << QRect(16, 8, 105, 13) << "Your Ballpicks:";
        QTest::newRow("Memo1") << "Memo1" << client << QRect(16, 24, 105, 145) << "";
        QTest::newRow("GoBitBtn") << "GoBitBtn" << client << QRect(32, 184, 75, 25) << "Go!";
        QTest::newRow("BitBtn2") << "BitBtn2" << client << QRect(120, 184, 75, 25) << "&Close";
        QTest::newRow("BitBtn3") << "BitBtn3" << client << QRect(208, 184, 75, 25) << "&Print";
        QTest::newRow("ClearBitBtn")
            << "ClearBitBtn" << client << QRect(296, 184, 75, 25) << "Clear";
        QTest::newRow("BitBtn4") << "BitBtn4" << client << QRect(384, 184, 75, 25) << "&About";
        QTest::newRow("NumberOptionsGroupBox")
            << "NumberOptionsGroupBox" << client << QRect(136, 8, 169, 89) << " Number Options ";
        QTest::newRow("SortOptionsGroupBox")
            << "SortOptionsGroupBox" << client << QRect(312, 8, 169, 89) << " Sort Options ";
        QTest::newRow("DisplayOptionsGroupBox") << "DisplayOptionsGroupBox" << client
                                                << QRect(136, 104, 169, 65) << " Display Options ";
        // The captions, boxes and spin controls below are positioned inside the Number Options
        // group box, not the client area, so their coordinates are relative to the group box.
        const QString numbers = QStringLiteral("NumberOptionsGroupBox");
        QTest::newRow("numbers caption")
            << "NumbersRequiredLabel" << numbers << QRect(27, 15, 46, 26) << "Numbers Required:";
        QTest::newRow("sets caption")
            << "SetsRequiredLabel" << numbers << QRect(27, 47, 46, 26) << "Sets Required:";
        QTest::newRow("NumberEdit1") << "NumberEdit1" << numbers << QRect(88, 16, 49, 25) << "6";
        QTest::newRow("UpDown1") << "UpDown1" << numbers << QRect(137, 16, 15, 25) << "";
        QTest::newRow("NumberEdit2") << "NumberEdit2" << numbers << QRect(88, 48, 49, 25) << "1";
        QTest::newRow("UpDown2") << "UpDown2" << numbers << QRect(137, 48, 15, 25) << "";
        const QString sort = QStringLiteral("SortOptionsGroupBox");
        QTest::newRow("DisplaySortedCheckBox")
            << "DisplaySortedCheckBox" << sort << QRect(16, 16, 97, 17) << "Display Sorted";
        QTest::newRow("AscendingOrderRadioButton")
            << "AscendingOrderRadioButton" << sort << QRect(16, 40, 113, 17) << "Ascending Order";
        QTest::newRow("DescendingOrderRadioButton")
            << "DescendingOrderRadioButton" << sort << QRect(16, 64, 113, 17) << "Descending Order";
        const QString display = QStringLiteral("DisplayOptionsGroupBox");
        QTest::newRow("DisplayHorizontallyRadioButton")
            << "DisplayHorizontallyRadioButton" << display << QRect(19, 16, 113, 17)
            << "Display Horizontally";
        QTest::newRow("DisplayVerticallyRadioButton")
            << "DisplayVerticallyRadioButton" << display << QRect(19, 40, 113, 17)
            << "Display Vertically";
    }

    // Checks each control's parent, geometry, 8-point font and visible text. On non-Windows
    // platforms it then checks that the text fits the designed size.
    void controlsAreInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        Window w;
        // The name is turned into a Latin-1 C string because the fixture's get() is called with a
        // const char* name everywhere in this file.
        QWidget* widget = w.get(name.toLatin1().constData());
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pointSize(), 8);
        QString shown;
        // The casts are tried from most to least specific. A widget that matches none of them,
        // such as the memo or a spin control, leaves shown empty, which is what those rows expect.
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* caption = qobject_cast<WrapLabel*>(widget))
            shown = caption->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            shown = box->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            shown = edit->text();
        // Button rows are compared with their mnemonic ampersand still in place, as in "&Close".
        // The ampersand is removed only for the width check below.
        QCOMPARE(shown, text);
#ifdef Q_OS_WIN
        // Qt's offscreen platform on Windows has no font of the window's size and kind: what
        // fits is checked on Linux, and under wine in the real window
        // (scripts/package/windows-installer.sh).
        return;
#endif
        // Nothing the user reads is cut off at the designed sizes.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The ampersand only marks the mnemonic underline and is not drawn, so it is removed
            // before the text is measured.
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            // Check boxes and radio buttons draw an indicator beside their caption, so 20 pixels
            // are reserved for it. Push buttons centre their text and reserve none. For example,
            // "Descending Order" must measure at most 93 pixels to fit its 113-pixel width.
            const int indicator = qobject_cast<QPushButton*>(widget) ? 0 : 20;
            QVERIFY2(button->fontMetrics().horizontalAdvance(plain) + indicator <= geometry.width(),
                     qPrintable(plain));
        }
        // The two RequiredLabel captions are 46 pixels wide, too narrow for one line. They must
        // break at each space, so "Numbers Required:" becomes the lines "Numbers" and "Required:".
        if (name.endsWith(QLatin1String("RequiredLabel"))) {
            auto* caption = qobject_cast<WrapLabel*>(widget);
            QCOMPARE(caption->linesForWidth(geometry.width()), text.split(QLatin1Char(' ')));
            // Two lines must need exactly the designed height of 26 pixels, so the wrapped caption
            // neither clips nor leaves a gap.
            QCOMPARE(caption->heightForWidth(geometry.width()), geometry.height());
            // Each word must fit the width on its own, otherwise a word would be cut rather than
            // wrapped.
            for (const QString& word : text.split(QLatin1Char(' ')))
                QVERIFY2(caption->fontMetrics().horizontalAdvance(word) <= geometry.width(),
                         qPrintable(word));
        }
    }

    // The whole place the form gives a check box or radio button is that control: a click
    // anywhere in it, its far corner past the caption included, checks it and gives it the
    // focus, so the focus never rests on an option the click left unchecked.
    void optionTakesAClickAnywhereInItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Display Sorted") << "DisplaySortedCheckBox";
        QTest::newRow("Descending Order") << "DescendingOrderRadioButton";
        QTest::newRow("Display Vertically") << "DisplayVerticallyRadioButton";
    }
    void optionTakesAClickAnywhereInItsPlace() {
        QFETCH(QString, name);
        Window w;
        // The order radio buttons are disabled until Display Sorted is checked, so the check box
        // is set first for the Descending Order row.
        if (name == QLatin1String("DescendingOrderRadioButton"))
            w.get<QCheckBox>("DisplaySortedCheckBox")->setChecked(true);
        auto* option = w.get<QAbstractButton>(name.toLatin1().constData());
        QVERIFY(!option->isChecked());
        // The click lands 2 pixels inside the bottom-right corner, well past the end of the
        // caption, so it tests the whole widget area rather than the text.
        const QPoint farCorner(option->width() - 2, option->height() - 2);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, farCorner);
        QVERIFY(option->isChecked());
        // The clicked option must end up with both the check and the focus.
        QCOMPARE(w.focusName(), name);
    }

    // A number box given the focus by a click selects its whole text, as Tab does: typing
    // replaces it. A click into the box that has the focus places the caret as usual.
    void clickIntoANumberBoxSelectsItsText() {
        Window w;
        NumberEdit* sets = w.edit("NumberEdit2");
        QCOMPARE(sets->text(), QStringLiteral("1"));
        // The click point lies near the right end of the box, past its one-digit text. The second
        // click therefore leaves the caret at the end, and the typed 2 follows the 3 to give "32".
        const QPoint inside(sets->width() - 4, sets->height() / 2);
        QTest::mouseClick(sets, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(w.focusName(), QStringLiteral("NumberEdit2"));
        // The first click moves focus into the box and selects its "1", so typing "3" replaces it
        // rather than being added to it.
        QCOMPARE(sets->selectedText(), QStringLiteral("1"));
        Window::type(QStringLiteral("3"));
        QCOMPARE(sets->text(), QStringLiteral("3"));
        QTest::mouseClick(sets, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(!sets->hasSelectedText());
        Window::type(QStringLiteral("2"));
        QCOMPARE(sets->text(), QStringLiteral("32"));
    }

    // Each row names a glyph button and the square icon size it is expected to use. The Close
    // button is not listed here, though startsWithTheDesignedWindow checks that it has an icon.
    void glyphsShowTheHalfThatFitsTheState_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("size");
        QTest::newRow("Go!") << "GoBitBtn" << 18;
        QTest::newRow("Print") << "BitBtn3" << 16;
        QTest::newRow("Clear") << "ClearBitBtn" << 16;
        QTest::newRow("About") << "BitBtn4" << 20;
    }

    void glyphsShowTheHalfThatFitsTheState() {
        QFETCH(QString, button);
        QFETCH(int, size);
        // The dialog is built on its own here, without the Window fixture, because only the
        // buttons' icons are inspected.
        TPickoraDialog window;
        auto* push = window.findChild<QPushButton*>(button);
        QCOMPARE(push->iconSize(), QSize(size, size));
        const QIcon icon = push->icon();
        const QImage normal = icon.pixmap(size, size, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(size, size, QIcon::Disabled).toImage();
        QCOMPARE(normal.size(), QSize(size, size));
        // The normal and disabled pixmaps must differ, so a disabled button visibly changes its
        // glyph.
        QVERIFY(normal != disabled);
        // The disabled half is grey.
        const QColor centre = disabled.pixelColor(size / 2, size / 2);
        // A grey pixel has almost equal red, green and blue values. A tolerance of 2 allows for
        // rounding when the disabled image is made.
        QVERIFY(qAbs(centre.red() - centre.green()) <= 2);
        QVERIFY(qAbs(centre.green() - centre.blue()) <= 2);
    }

    void windowShowsTheProgramIcon() {
        TPickoraDialog window;
        // Comparing cache keys requires the window to use the application's own icon data, not
        // just an icon that looks the same.
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void taskBarTextIsTheApplicationTitle() {
        Window w;
        QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Pickora"));
        // The window title and the icon text are expected to differ: "Pickora" for the title,
        // "Ballpicks" for the icon text.
        QCOMPARE(w.dialog.windowIconText(), QStringLiteral("Ballpicks"));
    }

    // Each row gives a control, the name a screen reader speaks for it and its accessible role.
    // Button names drop the mnemonic ampersand, and the number boxes are named after their
    // captions without the colon.
    void controlsHaveSpokenNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        // The Button role is read into an int once so the five button rows can share it. The other
        // roles are cast where they are used, because the column holds int.
        const int button = QAccessible::Button;
        QTest::newRow("Go!") << "GoBitBtn"
                             << "Go!" << button;
        QTest::newRow("Close") << "BitBtn2"
                               << "Close" << button;
        QTest::newRow("Print") << "BitBtn3"
                               << "Print" << button;
        QTest::newRow("Clear") << "ClearBitBtn"
                               << "Clear" << button;
        QTest::newRow("About") << "BitBtn4"
                               << "About" << button;
        QTest::newRow("list") << "Memo1"
                              << "Your Ballpicks" << int(QAccessible::EditableText);
        QTest::newRow("Numbers Required") << "NumberEdit1"
                                          << "Numbers Required" << int(QAccessible::EditableText);
        QTest::newRow("Sets Required") << "NumberEdit2"
                                       << "Sets Required" << int(QAccessible::EditableText);
        QTest::newRow("Numbers Required spin")
            << "UpDown1"
            << "Numbers Required spin" << int(QAccessible::SpinBox);
        QTest::newRow("Sets Required spin") << "UpDown2"
                                            << "Sets Required spin" << int(QAccessible::SpinBox);
        QTest::newRow("Display Sorted") << "DisplaySortedCheckBox"
                                        << "Display Sorted" << int(QAccessible::CheckBox);
        QTest::newRow("Descending Order") << "DescendingOrderRadioButton"
                                          << "Descending Order" << int(QAccessible::RadioButton);
        QTest::newRow("Display Vertically")
            << "DisplayVerticallyRadioButton"
            << "Display Vertically" << int(QAccessible::RadioButton);
    }

    void controlsHaveSpokenNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        Window w;
        // The interface is looked up for the widget itself, so the name and role come from how
        // Qt's accessibility layer sees that widget.
        QAccessibleInterface* spoken =
            QAccessible::queryAccessibleInterface(w.get(control.toLatin1().constData()));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(int(spoken->role()), role);
        // Everything but the spin controls, which are never tab stops, takes the focus.
        QCOMPARE(bool(spoken->state().focusable), role != QAccessible::SpinBox);
    }

    // A screen reader reads the captions as labels of their boxes, and the group boxes by
    // their names, without the spaces that pad their captions.
    void captionsAndGroupsAreSpoken_data() {
        // Each row gives a caption or group box, its spoken name and role, and the box it labels.
        // An empty labels value means the row checks the name and role only.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("labels");
        const int caption = QAccessible::StaticText;
        const int group = QAccessible::Grouping;
        QTest::newRow("Numbers Required:") << "NumbersRequiredLabel"
                                           << "Numbers Required:" << caption << "NumberEdit1";
        QTest::newRow("Sets Required:") << "SetsRequiredLabel"
                                        << "Sets Required:" << caption << "NumberEdit2";
        QTest::newRow("Your Ballpicks:") << "ResultLabel"
                                         << "Your Ballpicks:" << caption << "";
        QTest::newRow("Number Options") << "NumberOptionsGroupBox"
                                        << "Number Options" << group << "";
        QTest::newRow("Sort Options") << "SortOptionsGroupBox"
                                      << "Sort Options" << group << "";
        QTest::newRow("Display Options") << "DisplayOptionsGroupBox"
                                         << "Display Options" << group << "";
    }
    void captionsAndGroupsAreSpoken() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, labels);
        Window w;
        QAccessibleInterface* spoken =
            QAccessible::queryAccessibleInterface(w.get(control.toLatin1().constData()));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(int(spoken->role()), role);
        // Rows for the result caption and the group boxes label no box, so they stop after
        // checking the name and role.
        if (labels.isEmpty())
            return;
        QAccessibleInterface* box =
            QAccessible::queryAccessibleInterface(w.get(labels.toLatin1().constData()));
        // Qt gives the box its labels as Label relations (that object is the label of this
        // one): the caption first, then the group box around it.
        const auto labelledBy = box->relations(QAccessible::Label);
        QVERIFY(!labelledBy.isEmpty());
        // Only the first Label relation is checked, because the group box around a number box is
        // also reported as its label after the caption.
        QCOMPARE(labelledBy[0].first->object(), spoken->object());
    }

    void numberBoxesSpeakTheirValues() {
        Window w;
        // The accessible Value of a number box is its text, here the starting "6".
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.get("NumberEdit1"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("6"));
        w.focus("NumberEdit1");
        QVERIFY(box->state().focused);
        // Typing "12" gives "12" and not "612", so focusing the box left its whole text selected
        // and the typing replaced it.
        Window::type(QStringLiteral("12"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("12"));
        auto* ascending = QAccessible::queryAccessibleInterface(w.get("AscendingOrderRadioButton"));
        QVERIFY(ascending->state().checked);
        // An option can be checked and disabled at once: ascending is the default choice while
        // sorting is off.
        QVERIFY(ascending->state().disabled);
    }

    void windowScrollsWhenSmallerThanItsContents() {
        Window w;
        // 200 by 120 is well below the designed 503 by 245, so the contents no longer fit in
        // either direction.
        w.dialog.resize(200, 120);
        auto* area = w.get<QScrollArea>("ScrollArea");
        // The scroll bars appear only after the resize is processed, so the check is polled.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // The contents keep their designed geometry inside the scroll area instead of being
        // squeezed to fit the smaller window.
        QCOMPARE(w.get("GoBitBtn")->geometry(), QRect(32, 184, 75, 25));
    }

    void typicalPress() {
        Window w;
        // Text already in the memo before the draw is replaced. The regular expression below is
        // anchored at both ends, so none of it may remain.
        w.memo()->setPlainText(QStringLiteral("typed before the draw"));
        w.focus("NumberEdit2");
        Window::type(QStringLiteral("2"));
        // Checking Display Sorted makes each set print in ascending order, because ascending is
        // the order option checked by default.
        QTest::mouseClick(w.get("DisplaySortedCheckBox"), Qt::LeftButton);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        const QString text = w.memo()->toPlainText();
        // The default is six numbers per set, and two sets were typed. Each set is one line of six
        // comma-separated numbers followed by a line holding a single space. For example, "3, 9,
        // 14, 22, 31, 40\n \n" appears twice.
        static const QRegularExpression format(QStringLiteral("^((\\d+, ){5}\\d+\\n \\n){2}$"));
        QVERIFY2(format.match(text).hasMatch(), qPrintable(text));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // The separator lines hold a single space, and the text ends with a newline that
            // leaves an empty final piece. Both are skipped.
            if (line.trimmed().isEmpty())
                continue;
            QList<int> values;
            for (const QString& number : line.split(QStringLiteral(", ")))
                values << number.toInt();
            QVERIFY(std::is_sorted(values.begin(), values.end()));
            // Six distinct values in one set means no number was drawn twice within it.
            QCOMPARE(QSet<int>(values.begin(), values.end()).size(), 6);
        }
        // Text typed after the draw stays, on a line of its own.
        w.focus("Memo1");
        // The caret is moved to the end, after the final newline of the draw, so the typed text
        // starts a new line.
        w.memo()->moveCursor(QTextCursor::End);
        Window::type(QStringLiteral("mine"));
        // displayLines gives the lines as the memo shows them. The last one must be exactly
        // "mine", with no drawn numbers in front of it.
        QCOMPARE(displayLines(*w.memo()).constLast(), QStringLiteral("mine"));
    }

    void verticalDisplayWritesOneNumberPerLine() {
        Window w;
        QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
        w.edit("NumberEdit1")->setValue(3);
        w.edit("NumberEdit2")->setValue(2);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        // Three numbers and two sets give one number per line, each set followed by a single-space
        // line: 2 × (3 + 1) = 8 display lines, which the next check counts.
        static const QRegularExpression format(QStringLiteral("^(\\d+\\n\\d+\\n\\d+\\n \\n){2}$"));
        QVERIFY2(format.match(w.memo()->toPlainText()).hasMatch(),
                 qPrintable(w.memo()->toPlainText()));
        QCOMPARE(displayLineCount(*w.memo()), 8);
    }

    void tooManyNumbers_data() {
        QTest::addColumn<QString>("how");
        // Each row reaches a Numbers Required value over 48 in a different way: 49 from the spin
        // arrow, 60 typed, 49 from the Up key, and 100 from the spin arrow.
        QTest::newRow("49 from the spin control, Go! clicked") << "spin";
        QTest::newRow("60 typed, Enter in the box") << "typed";
        QTest::newRow("48 raised by the Up key, Enter") << "up key";
        QTest::newRow("100 reached by the spin control") << "hundred";
    }

    void tooManyNumbers() {
        QFETCH(QString, how);
        Window w;
        // The memo is filled first, so the end of the test can show that a refused draw leaves the
        // list as it was.
        w.memo()->setPlainText(QStringLiteral("kept"));
        auto* edit = w.edit("NumberEdit1");
        // The up arrow is looked up as a child tool button named "up" inside the spin control.
        auto* up = w.get<UpDown>("UpDown1")->findChild<QToolButton*>(QStringLiteral("up"));
        // The watcher is created before the press that should raise the error box, so the box is
        // recorded. The checks below need exactly one box.
        ModalWatcher watcher;
        if (how == QLatin1String("spin")) {
            edit->setValue(48);
            QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(edit->text(), QStringLiteral("49"));
            QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        } else if (how == QLatin1String("typed")) {
            w.focus("NumberEdit1");
            Window::type(QStringLiteral("60"));
            Window::press(Qt::Key_Return);
        } else if (how == QLatin1String("up key")) {
            edit->setValue(48);
            w.focus("NumberEdit1");
            Window::press(Qt::Key_Up);
            QCOMPARE(edit->text(), QStringLiteral("49"));
            Window::press(Qt::Key_Return);
        } else {
            edit->setValue(99);
            QTest::mouseClick(up, Qt::LeftButton);
            // Starting from 99, the first click reaches the spin maximum of 100. The second is
            // clamped there, so the box still shows 100.
            QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(edit->text(), QStringLiteral("100"));
            QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        }
        // All four routes lead to the same single box, titled "Error" and naming 48 as the largest
        // allowed value.
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Maximum Number is 48."));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        // Focus returns to the box after the modal box closes, which can come some event-loop
        // turns later, so the check is polled.
        QTRY_COMPARE(w.focusName(), QStringLiteral("NumberEdit1"));
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("kept"));
    }

    void noSetsKeepsTheList() {
        Window w;
        w.memo()->setPlainText(QStringLiteral("kept"));
        // With zero sets the draw writes nothing and shows no error, so the earlier text must
        // survive unchanged.
        w.edit("NumberEdit2")->setValue(0);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("kept"));
    }

    // The "\b" row stands for a Backspace press, which empties the box after focusing has selected
    // its text. The other row types a lone minus sign over the selection.
    void boxTextThatIsNoIntegerReachesTheErrorBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed"); // after the box's text is selected
        QTest::addColumn<QString>("message");
        QTest::newRow("emptied Sets Required") << "NumberEdit2"
                                               << "\b"
                                               << "'' is not a valid integer value.";
        QTest::newRow("lone minus in Numbers Required") << "NumberEdit1"
                                                        << "-"
                                                        << "'-' is not a valid integer value.";
    }

    void boxTextThatIsNoIntegerReachesTheErrorBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Window w;
        w.memo()->setPlainText(QStringLiteral("kept"));
        w.focus(box.toLatin1().constData());
        // Backspace cannot be typed as text, so the "\b" marker is turned into a key press.
        if (typed == QLatin1String("\b"))
            Window::press(Qt::Key_Backspace);
        else
            Window::type(typed);
        ModalWatcher watcher;
        Window::press(Qt::Key_Return);
        QCOMPARE(watcher.seen.size(), 1);
        // Conversion failures use the title "Ballpicks". The too-many-numbers error in
        // tooManyNumbers is titled "Error" instead.
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].text, message);
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("kept"));
        // The error box must not close the dialog, only refuse the draw.
        QVERIFY(w.dialog.isVisible());
    }

    void pastedWordsReachTheDrawAsAConversionFailure() {
        Window w;
        w.focus("NumberEdit2");
        // A paste can put letters into the box that typing would not. The test then shows how the
        // draw reports that text.
        QGuiApplication::clipboard()->setText(QStringLiteral("x99999999"));
        Window::press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.edit("NumberEdit2")->text(), QStringLiteral("x99999999"));
        ModalWatcher watcher;
        Window::press(Qt::Key_Return);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("'x99999999' is not a valid integer value."));
        // The memo started empty and must stay empty, because no draw happened.
        QVERIFY(w.memo()->toPlainText().isEmpty());
        QTRY_COMPARE(w.focusName(), QStringLiteral("NumberEdit2"));
        Window::press(Qt::Key_Tab);
        // Tabbing out of the box after the error brings back its earlier value of 1 in place of
        // the pasted text.
        QCOMPARE(w.edit("NumberEdit2")->text(), QStringLiteral("1"));
    }

    // Deletions pass a box's filter unjudged, so they can leave an integer in it that the
    // filter never lets in; Enter in the box then draws from that text. Such a press draws
    // nothing: the error box names the text and the range, the list is kept, and the focus
    // goes back to the box with its text.
    void integersOutsideTheBoxesNeverReachTheDraw_data() {
        // Each row lists the box, the steps that leave an out-of-range integer in it, and the text
        // expected at Enter. Every expected text is above 32767.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps"); // "type:…", "paste:…" or a key's name
        QTest::addColumn<QString>("left");      // the box's text at Enter
        QTest::newRow("Sets Required: minus deleted from -32768")
            << "NumberEdit2" << QStringList{"type:-32768", "Home", "Delete"} << "32768";
        QTest::newRow("Sets Required: x taken out of a pasted 99x999")
            << "NumberEdit2" << QStringList{"paste:99x999", "Left", "Left", "Left", "Backspace"}
            << "99999";
        QTest::newRow("Sets Required: x taken out of a pasted 214748364x7")
            << "NumberEdit2" << QStringList{"paste:214748364x7", "Left", "Backspace"}
            << "2147483647";
        QTest::newRow("Numbers Required: minus deleted from -32768")
            << "NumberEdit1" << QStringList{"type:-32768", "Home", "Delete"} << "32768";
    }
    void integersOutsideTheBoxesNeverReachTheDraw() {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(QString, left);
        Window w;
        w.memo()->setPlainText(QStringLiteral("kept"));
        const QByteArray name = box.toLatin1();
        w.focus(name.constData());
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("type:"))) {
                // The text after the five-character "type:" prefix is typed as keystrokes.
                Window::type(step.mid(5));
            } else if (step.startsWith(QLatin1String("paste:"))) {
                // The text after the six-character "paste:" prefix goes onto the clipboard and is
                // inserted with Ctrl+V.
                QGuiApplication::clipboard()->setText(step.mid(6));
                Window::press(Qt::Key_V, Qt::ControlModifier);
            } else {
                // Any other step is a key name such as "Home" or "Backspace". It is turned into a
                // key through QKeySequence, and an unknown name fails the test with that step as
                // the message.
                const QKeySequence key = QKeySequence::fromString(step);
                QVERIFY2(!key.isEmpty(), qPrintable(step));
                Window::press(key[0].key());
            }
        }
        // The box must hold exactly the expected text before Enter, which confirms that the steps
        // got around the filter as intended.
        QCOMPARE(w.edit(name.constData())->text(), left);
        ModalWatcher watcher;
        Window::press(Qt::Key_Return);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("'%1' is not a number from -32768 to 32767.").arg(left));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("kept"));
        QTRY_COMPARE(w.focusName(), box);
        // The text is kept after the error, unlike the pasted letters in
        // pastedWordsReachTheDrawAsAConversionFailure, which went back to 1 when the box was left.
        QCOMPARE(w.edit(name.constData())->text(), left);
    }

    // A screen reader reads the spin control's value and range, and can set the value; the
    // box shows what it set.
    void spinControlsHaveAValue() {
        Window w;
        auto* spin = w.get<UpDown>("UpDown1");
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(spin);
        // The value interface is what lets a screen reader read and set the spin position. Without
        // it the test stops here.
        QAccessibleValueInterface* value = spoken->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 6);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
        QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("6"));

        value->setCurrentValue(12);
        // Setting the value through accessibility must also update the box text, so the box and
        // the spin control agree.
        QCOMPARE(w.edit("NumberEdit1")->text(), QStringLiteral("12"));
        QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("up")), Qt::LeftButton);
        // One click on the up arrow steps from 12 to 13, and the accessible value follows the
        // click.
        QCOMPARE(value->currentValue().toInt(), 13);
        // What is typed into the box is the value, before any arrow is pressed.
        w.edit("NumberEdit1")->setText(QStringLiteral("40"));
        QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("40"));
    }

    void spinControlStaysInItsRange() {
        Window w;
        auto* edit = w.edit("NumberEdit2");
        auto* spin = w.get<UpDown>("UpDown2");
        auto* up = spin->findChild<QToolButton*>(QStringLiteral("up"));
        auto* down = spin->findChild<QToolButton*>(QStringLiteral("down"));
        // The box is set directly to the spin maximum of 100. Clicking up there is clamped, and
        // clicking down moves to 99.
        edit->setValue(100);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("100"));
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("99"));
        edit->setValue(0);
        // At the minimum of 0, clicking down is clamped and the box stays at 0.
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        w.focus("NumberEdit2");
        // Up and Down pressed in the focused box step it like the arrows: 0 goes to 1 and then 2,
        // and back down to 1.
        Window::press(Qt::Key_Up);
        Window::press(Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("2"));
        Window::press(Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("1"));
        // The key presses leave focus in the box, since the spin control takes no focus of its
        // own.
        QCOMPARE(w.focusName(), QStringLiteral("NumberEdit2"));
    }

    // The order options follow the check box whatever checks it: a screen reader's toggle
    // action or a program sends no click.
    void orderButtonsFollowTheCheckBoxWhateverChangesIt_data() {
        // true toggles the check box through its accessible toggle action, and false calls
        // setChecked directly. Neither sends a mouse click.
        QTest::addColumn<bool>("accessible");
        QTest::newRow("screen reader's toggle") << true;
        QTest::newRow("set by a program") << false;
    }
    void orderButtonsFollowTheCheckBoxWhateverChangesIt() {
        QFETCH(bool, accessible);
        Window w;
        auto* sorted = w.get<QCheckBox>("DisplaySortedCheckBox");
        // The lambda flips the check box one way or the other each time it is called, so the same
        // loop serves both rows.
        const auto toggle = [&] {
            if (!accessible) {
                sorted->setChecked(!sorted->isChecked());
                return;
            }
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(sorted);
            box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        };
        // Starting from unchecked, three toggles give checked, unchecked, checked. The order
        // buttons must be enabled exactly when the box is checked.
        for (const bool checked : {true, false, true}) {
            toggle();
            QCOMPARE(sorted->isChecked(), checked);
            QCOMPARE(w.get("AscendingOrderRadioButton")->isEnabled(), checked);
            QCOMPARE(w.get("DescendingOrderRadioButton")->isEnabled(), checked);
        }
    }

    void displaySortedEnablesTheOrderButtons() {
        Window w;
        auto* sorted = w.get<QCheckBox>("DisplaySortedCheckBox");
        auto* ascending = w.get<QRadioButton>("AscendingOrderRadioButton");
        auto* descending = w.get<QRadioButton>("DescendingOrderRadioButton");
        w.focus("DisplaySortedCheckBox");
        // Space on the focused check box checks it from the keyboard, which enables both order
        // buttons.
        Window::press(Qt::Key_Space);
        QVERIFY(ascending->isEnabled());
        QVERIFY(descending->isEnabled());
        QTest::mouseClick(descending, Qt::LeftButton);
        // Unchecking Display Sorted disables the order buttons but keeps Descending as the chosen
        // order.
        QTest::mouseClick(sorted, Qt::LeftButton);
        QVERIFY(!ascending->isEnabled());
        QVERIFY(!descending->isEnabled());
        QVERIFY(descending->isChecked());
        // Checking the box again brings back the earlier Descending choice instead of resetting to
        // Ascending.
        QTest::mouseClick(sorted, Qt::LeftButton);
        QVERIFY(descending->isChecked());
        QVERIFY(!ascending->isChecked());
    }

    void clearEmptiesTheList() {
        Window w;
        // A draw with the default six numbers and one set fills the memo, so Clear has something
        // to remove.
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        QVERIFY(displayLineCount(*w.memo()) > 0);
        QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
        QVERIFY(w.memo()->toPlainText().isEmpty());
        // The display-line count is checked as well as the text, so nothing is left behind in the
        // displayed lines.
        QCOMPARE(displayLineCount(*w.memo()), 0);
    }

    // 48 numbers x 32767 sets, one per line: 1.6 million lines in one go, and the window
    // still answers afterwards.
    void largestDrawLeavesAUsableWindow() {
        Window w;
        QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
        // 48 is the largest Numbers Required value that draws without the error in tooManyNumbers.
        // 32767 is the top of the range the boxes accept.
        w.edit("NumberEdit1")->setValue(48);
        w.focus("NumberEdit2");
        Window::type(QStringLiteral("32767"));
        Window::press(Qt::Key_Return);
        // Each set gives 48 number lines plus one single-space line, which is 49 blocks. The text
        // ends with a newline, which adds one empty block: 32767 × 49 + 1 = 1605584.
        QCOMPARE(w.memo()->document()->blockCount(), 32767 * 49 + 1);
        w.focus("Memo1");
        w.memo()->moveCursor(QTextCursor::End);
        // The caret sits in the empty final block, so "ok" becomes the whole last block, with no
        // numbers in front of it.
        Window::type(QStringLiteral("ok"));
        QCOMPARE(w.memo()->document()->lastBlock().text(), QStringLiteral("ok"));
        QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
        // Clear must empty even this large document completely.
        QVERIFY(w.memo()->document()->isEmpty());
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every test slot of the
// class.
QTEST_MAIN(TestPickoraDialog)
#include "tst_pickoradialog.moc"
