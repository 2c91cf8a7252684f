// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowTestCase.h"

#include "shell/PasswordBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>

using namespace pickora;

class TestPasswordBox : public WindowTestCase {
    Q_OBJECT
private slots:
    // The box names the server and the user, masks what is typed, starts in the field, and
    // answers the keys a dialog does: Enter gives the password, Esc and Cancel give none.
    void asksAsADesktopProgramDoes_data() {
        QTest::addColumn<QString>("typed");
        // Each row ends the box in its own way, so Enter, Esc and the Cancel button all run
        // through the same checks.
        QTest::addColumn<std::function<void(QWidget*)>>("close");
        // An empty optional means no password at all (Esc, Cancel), which is kept apart from an
        // empty password given with Enter.
        QTest::addColumn<std::optional<std::string>>("given");
        // Keys go where the box put the focus, whether or not the window is active yet.
        const auto key = [](Qt::Key key) {
            return std::function<void(QWidget*)>(
                [key](QWidget* box) { QTest::keyClick(box->focusWidget(), key); });
        };
        // The "%1" in the typed text checks that the password comes back word for word, with no
        // formatting applied to it.
        QTest::newRow("Enter") << QStringLiteral("s3cret %1") << key(Qt::Key_Return)
                               << std::optional<std::string>("s3cret %1");
        QTest::newRow("Enter on an empty field: an empty password")
            << QString() << key(Qt::Key_Return) << std::optional<std::string>("");
        QTest::newRow("Esc") << QStringLiteral("s3cret") << key(Qt::Key_Escape)
                             << std::optional<std::string>();
        QTest::newRow("Cancel") << QStringLiteral("s3cret")
                                << std::function<void(QWidget*)>([](QWidget* box) {
                                       auto* buttons = box->findChild<QDialogButtonBox*>(
                                           QStringLiteral("passwordButtons"));
                                       QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel),
                                                         Qt::LeftButton);
                                   })
                                << std::optional<std::string>();
    }
    void asksAsADesktopProgramDoes() {
        QFETCH(QString, typed);
        QFETCH(std::function<void(QWidget*)>, close);
        QFETCH(std::optional<std::string>, given);
        ModalWatcher watcher;
        QString question;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString shown;
        bool fieldFocused = false;
        QLineEdit* field = nullptr;
        // The box exists only while ask() runs, so everything checked is recorded inside this
        // callback.
        watcher.inspect = [&](QWidget* box) {
            question = box->findChild<QLabel*>(QStringLiteral("passwordQuestion"))->text();
            field = box->findChild<QLineEdit*>(QStringLiteral("passwordField"));
            fieldFocused = box->focusWidget() == field;
            echo = field->echoMode();
            QTest::keyClicks(field, typed);
            shown = field->displayText();
            close(box);
            return false;
        };
        const std::optional<std::string> answer =
            PasswordBox::ask(QStringLiteral("print.example:631"), QStringLiteral("anna"));
        QCOMPARE(answer, given);
        QCOMPARE(question,
                 QStringLiteral("The print server print.example:631 asks for the password of the "
                                "user anna."));
        QVERIFY(fieldFocused);
        QCOMPARE(echo, QLineEdit::Password);
        QVERIFY(!shown.contains(QLatin1String("s3cret")));
        // Exactly one modal box must have opened for each question.
        QCOMPARE(watcher.seen.size(), 1);
    }

    // The print-out's busy cursor gives way to the arrow while the user is asked.
    void arrowWhileAsked() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard undoes the busy cursor when the test ends, whether or not its checks pass.
        const auto busy = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        ModalWatcher watcher(Qt::Key_Escape);
        Qt::CursorShape shape = Qt::WaitCursor;
        watcher.inspect = [&shape](QWidget*) {
            // The shape is read while the box is open: the arrow must be on top of the busy
            // cursor.
            shape = QApplication::overrideCursor()->shape();
            return true;
        };
        QCOMPARE(PasswordBox::ask(QStringLiteral("s"), QStringLiteral("u")),
                 std::optional<std::string>());
        QCOMPARE(shape, Qt::ArrowCursor);
        // Once ask() returns, the busy cursor must be back on top, so ask() has to remove the
        // arrow it put up.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
};

QTEST_MAIN(TestPasswordBox)
#include "tst_passwordbox.moc"
