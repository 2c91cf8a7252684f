// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/Languages.h"
#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "shell/Application.h"
#include "shell/PickoraDialog.h"
#include "shell/Translations.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"
#include "widgets/UpDown.h"
#include "widgets/WrapLabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <memory>
#include <utility>

using namespace pickora;

namespace {

const QStringList Buttons{"GoBitBtn", "BitBtn2", "BitBtn3", "ClearBitBtn", "BitBtn4"};

} // namespace

// The number boxes on the real window: typing, pasting and leaving a box.
class TestNumberEdit : public WindowTestCase {
    Q_OBJECT
private slots:
    // The box the focus was in when the error box came is left once the focus goes to
    // Numbers Required: it reads its value again, as when the user leaves it.
    void boxLeftWhileAnErrorBoxWasUpReadsItsValue() {
        // 99 is over the maximum of 48, so pressing Return brings up the error box.
        Window w;
        w.edit("NumberEdit1")->setValue(99);
        w.focus("NumberEdit2");
        // Focusing a box selects its whole text, so one Backspace empties it.
        Window::press(Qt::Key_Backspace);
        QCOMPARE(w.edit("NumberEdit2")->text(), QString());
        ModalWatcher watcher;
        Window::press(Qt::Key_Return);
        // The box is counted at once, without waiting, since it appears while the key press is
        // handled.
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Maximum Number is 48."));
        // After the error box, the focus goes to the box holding the value that is too large.
        QTRY_COMPARE(w.focusName(), QStringLiteral("NumberEdit1"));
        // The box emptied before the error box now shows 0 and holds 0.
        QCOMPARE(w.edit("NumberEdit2")->text(), QStringLiteral("0"));
        QCOMPARE(w.edit("NumberEdit2")->value(), 0);
    }

    void numberBoxTyping_data() {
        QTest::addColumn<QTestEventList>("keys"); // typed after the box's text is selected
        QTest::addColumn<QString>("text");
        // QTestEventList has no assignment of its own: each row gets a list made for it.
        const auto keys = [](const char* before, Qt::Key key, const char* after,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTestEventList list;
            list.addKeyClicks(QString::fromLatin1(before));
            if (key != Qt::Key_unknown)
                list.addKeyClick(key, modifiers);
            list.addKeyClicks(QString::fromLatin1(after));
            return list;
        };
        const Qt::Key none = Qt::Key_unknown;
        QTest::newRow("replaces the selection") << keys("42", none, "") << "42";
        // Letters and the dot are refused; only the digits reach the text.
        QTest::newRow("letters dropped") << keys("4x2.", none, "") << "42";
        QTestEventList keypad;
        // Digits from the keypad, which come with KeypadModifier, are taken like any others.
        keypad.addKeyClick(Qt::Key_4, Qt::KeypadModifier);
        keypad.addKeyClick(Qt::Key_4, Qt::KeypadModifier);
        QTest::newRow("keypad digits") << keypad << "44";
        // The minus typed after 5 is refused; after Home, the minus goes in front and gives "-5".
        QTest::newRow("minus at the start only") << keys("5-", Qt::Key_Home, "-") << "-5";
        QTest::newRow("digit before a leading minus") << keys("-5", Qt::Key_Home, "7") << "-5";
        // Appending 9 to 32767 would give 327679, past the box's range, so the key is refused.
        QTest::newRow("stops at 32767") << keys("32767", Qt::Key_End, "9") << "32767";
        // "3276" followed by 8 would give 32768, one past the range, so it stays "3276".
        QTest::newRow("refuses 32768") << keys("3276", Qt::Key_End, "8") << "3276";
        QTest::newRow("backspace empties") << keys("", Qt::Key_Backspace, "") << "";
        QTestEventList homeDelete;
        homeDelete.addKeyClick(Qt::Key_Home);
        homeDelete.addKeyClick(Qt::Key_Delete);
        QTest::newRow("delete is not filtered") << homeDelete << "";
    }

    void numberBoxTyping() {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, text);
        Window w;
        w.focus("NumberEdit1");
        // Focusing the box selects its text, so the first key typed replaces it.
        QVERIFY(w.edit("NumberEdit1")->hasSelectedText());
        // Keys go to the widget that holds the focus, as they do when a user types.
        keys.simulate(QApplication::focusWidget());
        QCOMPARE(w.edit("NumberEdit1")->text(), text);
    }

    void secondMinusThenDigitIsAConversionFailure() {
        Window w;
        w.focus("NumberEdit1");
        // A minus is let in at the start even in front of another, giving "--".
        Window::type(QStringLiteral("-"));
        Window::press(Qt::Key_Home);
        Window::type(QStringLiteral("-"));
        QCOMPARE(w.edit("NumberEdit1")->text(), QStringLiteral("--"));
        ModalWatcher watcher;
        Window::press(Qt::Key_End);
        // Typing 5 turns the text into "--5", which cannot be converted, so an error box comes at
        // once.
        Window::type(QStringLiteral("5"));
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("'--5' is not a valid integer value."));
        // The refused 5 is not kept; the text stays "--".
        QCOMPARE(w.edit("NumberEdit1")->text(), QStringLiteral("--"));
    }

    void leavingABoxRereadsItsValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The rows that expect 6 are texts that cannot be read: the box keeps the 6 it holds when
        // the window opens.
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("lone minus") << "-"
                                    << "0";
        QTest::newRow("two minus signs") << "--5"
                                         << "-5";
        QTest::newRow("pasted words and digits") << "a1b2"
                                                 << "12";
        QTest::newRow("two dots keep the value") << "1.2.3"
                                                 << "6";
        QTest::newRow("out of range keeps the value") << "x99999"
                                                      << "6";
    }

    void leavingABoxRereadsItsValue() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Window w;
        auto* edit = w.edit("NumberEdit1");
        w.focus("NumberEdit1");
        // setText passes round the key filter, so the text arrives as given, as pasted text would.
        edit->setText(text);
        // Tab leaves the box, which makes it read its text again.
        Window::press(Qt::Key_Tab);
        QCOMPARE(w.focusName(), QStringLiteral("NumberEdit2"));
        QCOMPARE(edit->text(), shown);
        // The value must agree with the text shown.
        QCOMPARE(edit->value(), shown.toInt());
    }

    // Text that bypasses the key filter may not bring in an integer out of the box's range:
    // Sets Required 999999999 would run for hours and exhaust memory.
    void pastedTextIsChecked_data() {
        // how picks the route by which incoming arrives: ctrl+v, shift+insert, im for an input
        // method, or accessible.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("text");
        // A refused paste leaves the box's earlier text, "1"; "abc" holds no integer and goes in
        // as it is, while line breaks and tabs are refused.
        QTest::newRow("Ctrl+V out of range") << "ctrl+v"
                                             << "999999999"
                                             << "1";
        QTest::newRow("Shift+Insert out of range") << "shift+insert"
                                                   << "40000"
                                                   << "1";
        QTest::newRow("input method out of range") << "im"
                                                   << "-32769"
                                                   << "1";
        QTest::newRow("Ctrl+V in range") << "ctrl+v"
                                         << "250"
                                         << "250";
        QTest::newRow("input method in range") << "im"
                                               << "-12"
                                               << "-12";
        QTest::newRow("Ctrl+V no integer") << "ctrl+v"
                                           << "abc"
                                           << "abc";
        QTest::newRow("Ctrl+V line break") << "ctrl+v"
                                           << "1\n2"
                                           << "1";
        QTest::newRow("Ctrl+V tab") << "ctrl+v"
                                    << "3\t"
                                    << "1";
        // A screen reader sets the whole text through the accessible text interface.
        QTest::newRow("screen reader out of range") << "accessible"
                                                    << "40000"
                                                    << "1";
        QTest::newRow("screen reader line break") << "accessible"
                                                  << "1\n2"
                                                  << "1";
        QTest::newRow("screen reader in range") << "accessible"
                                                << "-250"
                                                << "-250";
    }

    void pastedTextIsChecked() {
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, text);
        Window w;
        auto* edit = w.edit("NumberEdit2");
        w.focus("NumberEdit2");
        QVERIFY(edit->hasSelectedText());
        if (how == QLatin1String("im")) {
            // The commit string arrives as a finished input-method composition, not as key
            // presses.
            QInputMethodEvent event;
            event.setCommitString(incoming);
            QApplication::sendEvent(edit, &event);
        } else if (how == QLatin1String("accessible")) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(spoken && spoken->editableTextInterface());
            // Replaces the whole text in one call, from 0 to the character count.
            spoken->editableTextInterface()->replaceText(
                0, spoken->textInterface()->characterCount(), incoming);
        } else {
            // The selected text is replaced by the clipboard's text when the paste key is pressed.
            QGuiApplication::clipboard()->setText(incoming);
            if (how == QLatin1String("ctrl+v"))
                Window::press(Qt::Key_V, Qt::ControlModifier);
            else
                Window::press(Qt::Key_Insert, Qt::ShiftModifier);
        }
        QCOMPARE(edit->text(), text);
    }

    // A screen reader names the spin arrows in the program's language.
    void spinArrowsSpokenInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        // English comes first, then each translated language.
        for (const QString& language : QStringList{QStringLiteral("en")} + translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void spinArrowsSpokenInTheLanguage() {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        // The other languages need their .qm file in the resources; a build without them skips
        // here.
        if (!english && !QFile::exists(QStringLiteral(":/i18n/pickora_%1.qm").arg(language)))
            QSKIP("built without the translations");
        // The guard goes back to English even when a comparison ends the test early.
        const auto backToEnglish = qScopeGuard([] { useLanguage(QLocale(QLocale::English)); });
        // useLanguage reports an empty string for English.
        QCOMPARE(useLanguage(QLocale(language)), english ? QString() : language);
        const QString up = QCoreApplication::translate("pickora::UpDown", "Up");
        const QString down = QCoreApplication::translate("pickora::UpDown", "Down");
        // The words must stay "Up" and "Down" in English and differ from them in every other
        // language.
        QCOMPARE(up == QLatin1String("Up"), english);
        QCOMPARE(down == QLatin1String("Down"), english);

        Window w;
        for (const char* spin : {"UpDown1", "UpDown2"}) {
            for (const auto& [arrow, name] : {std::pair{"up", up}, std::pair{"down", down}}) {
                // The arrows of each UpDown are found by the object names "up" and "down".
                auto* button = w.get<UpDown>(spin)->findChild<QToolButton*>(QLatin1String(arrow));
                QVERIFY(button);
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
                QVERIFY(spoken);
                // The name a screen reader reads must be the translated word.
                QCOMPARE(spoken->text(QAccessible::Name), name);
            }
        }
    }
};

// QTEST_MAIN supplies main, creating the application object and running every test slot.
QTEST_MAIN(TestNumberEdit)
#include "tst_numberedit.moc"
