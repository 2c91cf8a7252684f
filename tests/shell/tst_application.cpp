// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowTestCase.h"

#include "core/Failure.h"
#include "shell/About.h"
#include "shell/Application.h"
#include "shell/MessageBoxes.h"
#include "shell/PickoraDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace pickora;

// Tests application-wide behaviour: per-class theme fonts are kept out of every window, a full
// stop is added to messages, message boxes show long, unbroken or markup-like text safely, and
// failures thrown from handlers reach an error box.
class TestApplication : public WindowTestCase {
    Q_OBJECT
private slots:
    // A desktop theme (qt6ct, KDE Plasma) gives classes of controls fonts of its own, which the
    // application font does not override: every control of every window still has the
    // program's font (the About box's product name its own bold 10 pt).
    void themeFontsDoNotReachTheWindows() {
        // A themed serif 12 pt font is set for each listed class, as a desktop theme would do,
        // before any window is built.
        const QFont themed(QStringLiteral("DejaVu Serif"), 12);
        const char* const classes[] = {"QPushButton", "QLabel",    "QCheckBox",      "QRadioButton",
                                       "QGroupBox",   "QLineEdit", "QPlainTextEdit", "QMessageBox",
                                       "QToolButton", "QWidget"};
        for (const char* name : classes)
            QApplication::setFont(themed, name);
        // Lists every control, the window included, whose font is not the program's family at 8 pt
        // (10 pt for ProductName), as "name (class) family size". An empty list means every font
        // is right.
        const auto fontsOf = [](QWidget& window) {
            QStringList wrong;
            QList<QWidget*> controls = window.findChildren<QWidget*>();
            controls << &window;
            for (QWidget* control : controls) {
                const int expected = control->objectName() == QLatin1String("ProductName") ? 10 : 8;
                if (control->font().pointSize() != expected ||
                    control->font().family() != programFont().family())
                    wrong << QStringLiteral("%1 (%2) %3 %4")
                                 .arg(control->objectName(),
                                      QLatin1String(control->metaObject()->className()),
                                      control->font().family())
                                 .arg(control->font().pointSize());
            }
            return wrong;
        };
        {
            // The block destroys both windows before the message box part begins.
            TPickoraDialog window;
            window.show();
            QCOMPARE(fontsOf(window), QStringList());
            TAboutBox about;
            QCOMPARE(fontsOf(about), QStringList());
        }
        QStringList boxWrong;
        // The zero-delay timer fires once an event loop runs, which is while the message box is
        // open. It reads the active modal box's fonts and then closes the box so showMessage can
        // return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxWrong = fontsOf(*box);
                box->close();
            }
        });
        ModalWatcher watcher;
        showMessage(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("Numbers sent to Printer"));
        QCOMPARE(boxWrong, QStringList());
        // Resets each class's font to the program font, so the themed font does not leak into
        // later tests.
        for (const char* name : classes)
            QApplication::setFont(programFont(), name);
    }

    void fullStop_data() {
        // Letters and digits in any script take a full stop, and so do '/' and ':'. Text ending in
        // '.', '!', ')', a quote or a space is left alone, and an empty message stays empty.
        // Chinese and Japanese take '。' instead.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Printing in progress"
                                << "Printing in progress.";
        QTest::newRow("digit") << "Error 42"
                               << "Error 42.";
        QTest::newRow("quote") << "'' is not a valid integer value"
                               << "'' is not a valid integer value.";
        QTest::newRow("ends in quote") << "Bad 'x'"
                                       << "Bad 'x'";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("parenthesis") << "Failed (disk)"
                                     << "Failed (disk)";
        QTest::newRow("double quote") << "Name \"a\""
                                      << "Name \"a\"";
        QTest::newRow("space") << "Trailing "
                               << "Trailing ";
        QTest::newRow("slash sorts after") << "path/"
                                           << "path/.";
        QTest::newRow("colon sorts after") << "Reason:"
                                           << "Reason:.";
        QTest::newRow("empty") << ""
                               << "";
        // Chinese and Japanese end a sentence with their own full stop, and not after their
        // own punctuation; a reason in Latin letters after them still takes '.'.
        QTest::newRow("Japanese kana") << "印刷中です"
                                       << "印刷中です。";
        QTest::newRow("Japanese long vowel mark") << "プリンター"
                                                  << "プリンター。";
        QTest::newRow("Chinese") << "正在打印"
                                 << "正在打印。";
        QTest::newRow("ideographic full stop") << "完了しました。"
                                               << "完了しました。";
        QTest::newRow("full-width exclamation") << "请先生成号码！"
                                                << "请先生成号码！";
        QTest::newRow("full-width parenthesis") << "作业（1）"
                                                << "作业（1）";
        QTest::newRow("Latin reason after Japanese") << "書き込めません: No space left"
                                                     << "書き込めません: No space left.";
        QTest::newRow("Cyrillic") << "Идёт печать"
                                  << "Идёт печать.";
        QTest::newRow("Hebrew") << "מתבצעת הדפסה"
                                << "מתבצעת הדפסה.";
    }
    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Each row's message must come back from withFullStop exactly as given in its shown
        // column.
        QCOMPARE(withFullStop(message), shown);
    }

    // A sentence of Chinese or Japanese has no spaces, yet breaks into lines between its
    // characters: the box shows it whole, not one cut line with "Show Details...". A run that
    // no line can break stays behind the details.
    void sentencesWithoutSpacesShownWhole_data() {
        // The CJK sentences are repeated two or three times to make them long. The digits row is
        // 120 sevens with no point where a line can break, so its whole text must go to the
        // details instead.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("Japanese") << QString::fromUtf8(
                                         "テキストを追加しませんでした。空白のない文字の"
                                         "並びが長すぎて、リストに表示できません。")
                                         .repeated(2)
                                  << true;
        QTest::newRow("Chinese") << QString::fromUtf8(
                                        "未添加该文本：其中不含空格的连续字符过长，列表无法"
                                        "显示。")
                                        .repeated(3)
                                 << true;
        QTest::newRow("digits") << QString(120, QLatin1Char('7')) << false;
    }
    void sentencesWithoutSpacesShownWhole() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        ModalWatcher watcher;
        QString shown;
        QString details;
        watcher.inspect = [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
                details = box->detailedText();
            }
            return true;
        };
        showFailure(text);
        QCOMPARE(watcher.seen.size(), 1);
        // A whole message is shown with its full stop and leaves the details empty. A cut one must
        // carry the full text in its details.
        if (whole) {
            QCOMPARE(shown, withFullStop(text));
            QVERIFY(details.isEmpty());
        } else {
            QCOMPARE(details, withFullStop(text));
        }
    }

    void failureEscapingAHandlerReachesTheErrorBox() {
        ModalWatcher watcher;
        // runGuarded must catch the std::runtime_error thrown by the lambda and show one critical
        // box titled Ballpicks, whose message is the exception's text with a full stop.
        runGuarded([] { throw std::runtime_error("Printing in progress"); });
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Printing in progress."));
    }

    // Pasted text may hold a NUL: the box shows the whole message all the same.
    void failureWithANulShowsItsWholeMessage() {
        // sizeof Message - 1 drops the array's closing NUL but keeps the embedded one, so both
        // strings hold all 36 characters. Building a std::string from the bare pointer would stop
        // after 'ab.
        static constexpr char Message[] = "'ab\0cd' is not a valid integer value";
        ModalWatcher watcher;
        runGuarded([] { throw Failure(std::string(Message, sizeof Message - 1)); });
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text,
                 QString::fromUtf8(Message, sizeof Message - 1) + QLatin1Char('.'));
    }

    // Text from outside (a paste, the print system) is shown as it is, never as markup, and a
    // box never grows past the screen.
    void messageTextIsPlain_data() {
        // The rows are HTML with a huge image width, HTML entities that must not be decoded,
        // 100000 digits with no break, and 20000 repeated words.
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << R"('<h1>BIG</h1><img src="picture.png" width=30000>' is not)";
        QTest::newRow("entities") << "'&lt;b&gt; &amp; &#65;' is not a valid integer value";
        QTest::newRow("long unbroken") << QString(100000, QLatin1Char('9'));
        QTest::newRow("long words") << QStringLiteral("word ").repeated(20000);
    }
    void messageTextIsPlain() {
        QFETCH(QString, text);
        ModalWatcher watcher;
        QString shown;
        QString details;
        QRect place;
        QRect screen;
        bool plain = false;
        watcher.inspect = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return true;
            // The 50 ms wait lets the box be placed on screen before its geometry is read.
            QTest::qWait(50); // placed once shown
            // qt_msgbox_label is the label QMessageBox uses for its main text. Its format tells
            // whether markup would be interpreted.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label->text();
            plain = label->textFormat() == Qt::PlainText;
            details = box->detailedText();
            place = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            return true;
        };
        showFailure(text);
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY(plain);
        const QString full = withFullStop(text);
        // Nothing is lost: the whole text is in the box, or behind its details.
        if (details.isEmpty()) {
            QCOMPARE(shown, full);
        } else {
            QCOMPARE(details, full);
            // A cut text ends in one elision character; chopped(1) removes it, and the remaining
            // start must begin the full message.
            QVERIFY(full.startsWith(shown.chopped(1))); // an elided start
        }
        // The whole frame must lie within the screen's available area. The failure message gives
        // the box's position and size.
        QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(place.x())
                                                        .arg(place.y())
                                                        .arg(place.width())
                                                        .arg(place.height())));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
