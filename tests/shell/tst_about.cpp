// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowTestCase.h"

#include "shell/About.h"
#include "shell/Application.h"
#include "shell/Config.h"
#include "shell/PickoraDialog.h"
#include "widgets/WrapLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace pickora;

namespace {

// Counts the live TAboutBox widgets across the whole application. A count of zero after closing
// proves the box was destroyed, not just hidden.
int aboutBoxesAlive() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<TAboutBox*>(widget) ? 1 : 0;
    return count;
}

} // namespace

// Tests the About box: its fixed size and contents, what a screen reader reads from it, where each
// control sits, how it closes and how the main window opens it.
class TestAbout : public WindowTestCase {
    Q_OBJECT
private slots:
    void showsTheProgramAndTheMakersLines() {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.size(), QSize(298, 239));
        // Equal minimum and maximum sizes keep the box at 298×239. Only the close button is
        // allowed in its title bar.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);

        auto* product = box.findChild<QLabel*>(QStringLiteral("ProductName"));
        QCOMPARE(product->text(), QStringLiteral("Pickora"));
        QVERIFY(product->font().bold());
        QCOMPARE(product->font().pointSize(), 10);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Version"))->text(),
                 QStringLiteral("Version 1.0"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Copyright"))->text(),
                 QStringLiteral(PICKORA_COPYRIGHT));
        auto* support = box.findChild<WrapLabel*>(QStringLiteral("SupportLabel"));
        QVERIFY(support->text().startsWith(QLatin1String("Technical Support:")));
        // The number's spaces do not break the line: it shows them as no-break spaces.
        const auto withSpaces = [](QString text) {
            return text.replace(QChar(0x00a0), QLatin1Char(' '));
        };
        QVERIFY(withSpaces(support->text()).contains(QLatin1String(PICKORA_SUPPORT_PHONE)));
        QVERIFY(support->text().contains(QLatin1String(PICKORA_SUPPORT_EMAIL)));
        QVERIFY(support->alignment() & Qt::AlignHCenter);
#ifndef Q_OS_WIN // Qt's offscreen platform on Windows has no font of the box's size and kind
        // At the label's own 185-pixel width the paragraph must fit its 39-pixel height and the
        // phone number must sit whole on one line. On failure the computed lines are printed
        // joined by '|'.
        const QStringList lines = support->linesForWidth(185);
        QVERIFY2(support->heightForWidth(185) <= 39, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString& line) {
                                 return withSpaces(line).contains(
                                     QLatin1String(PICKORA_SUPPORT_PHONE));
                             }),
                 qPrintable(lines.join(QLatin1Char('|'))));
#endif

        auto* icon = box.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        // The icon label stretches its pixmap to the 33×33 label rather than showing it at its own
        // size.
        QVERIFY(icon->hasScaledContents());
        QVERIFY(!icon->pixmap().isNull());
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // Being the default button is what lets Return accept the box in closes().
        QVERIFY(ok->isDefault());
    }

    // A screen reader reads everything the box shows: the icon by its name, every line of
    // text, the support paragraph and the button.
    void everythingShownIsSpoken() {
        // Walks the accessibility tree depth-first from the box, collecting every node's name and
        // role. The lambda is held in a std::function so that it can call itself. The support
        // paragraph's expected name is built by TAboutBox::supportText from the same phone number
        // and address the label uses.
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList spoken;
        QList<int> roles;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            spoken << node->text(QAccessible::Name);
            roles << int(node->role());
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&box));
        const QStringList shown{QStringLiteral("Pickora icon"),
                                QStringLiteral("Pickora"),
                                QStringLiteral("Version 1.0"),
                                QStringLiteral(PICKORA_COPYRIGHT),
                                TAboutBox::supportText(QStringLiteral(PICKORA_SUPPORT_PHONE),
                                                       QStringLiteral(PICKORA_SUPPORT_EMAIL)),
                                QStringLiteral("OK")};
        for (const QString& text : shown)
            QVERIFY2(spoken.contains(text), qPrintable(text));
        // spoken and roles are appended together, so a name's index in one is its role's index in
        // the other. The icon must be announced as a Graphic.
        QCOMPARE(roles.value(spoken.indexOf(QStringLiteral("Pickora icon"))),
                 int(QAccessible::Graphic));
    }

    void controlsAreInPlace_data() {
        // Each row gives a control's expected rectangle in its parent's coordinates. Panel1 and
        // OKButton sit directly on the box; the rest sit inside Panel1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << "Panel1"
                                << "AboutBox" << QRect(8, 8, 281, 185);
        QTest::newRow("ProgramIcon") << "ProgramIcon"
                                     << "Panel1" << QRect(124, 19, 33, 33);
        QTest::newRow("ProductName") << "ProductName"
                                     << "Panel1" << QRect(51, 59, 179, 16);
        QTest::newRow("Version") << "Version"
                                 << "Panel1" << QRect(114, 77, 53, 13);
        QTest::newRow("Copyright") << "Copyright"
                                   << "Panel1" << QRect(56, 109, 169, 13);
        QTest::newRow("support") << "SupportLabel"
                                 << "Panel1" << QRect(48, 136, 185, 39);
        QTest::newRow("OKButton") << "OKButton"
                                  << "AboutBox" << QRect(111, 204, 75, 25);
    }

    void controlsAreInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        TAboutBox box;
        // Controls are found by object name anywhere under the box, so the parent check is what
        // pins each one to the right container.
        auto* widget = box.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // The one-line labels grow with their text; the wrapped support paragraph keeps its box.
        auto* label = qobject_cast<QLabel*>(widget);
        // Non-labels, empty labels and the WrapLabel must match their rectangle exactly.
        if (!label || label->text().isEmpty() || qobject_cast<WrapLabel*>(widget)) {
            QCOMPARE(widget->geometry(), geometry);
            return;
        }
        // A label keeps its place, growing about its centre when its text needs more room.
        QCOMPARE(widget->y(), geometry.y());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(qAbs(widget->geometry().center().x() - geometry.center().x()) <= 1);
        QVERIFY(widget->width() >= geometry.width());
#ifndef Q_OS_WIN // Qt's offscreen platform on Windows has no font of the box's size and kind
        // The text's advance must fit the label's width, so a grown label never clips its text.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= widget->width(),
                 qPrintable(label->text()));
#endif
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("OK clicked") << "click" << true;
        QTest::newRow("title bar close") << "close" << false;
    }

    // Return and a click on OK both accept the box; closing it from the title bar rejects it.
    // Either way the box must end up hidden.
    void closes() {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (how == QLatin1String("enter"))
            QTest::keyClick(&box, Qt::Key_Return);
        else if (how == QLatin1String("click"))
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        else
            box.close();
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // Escape, which rejects a QDialog by default, must leave this box open whether it is sent to
    // the box or to its OK button.
    void escapeDoesNothing() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QTest::keyClick(box.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::Key_Escape);
        QVERIFY(box.isVisible());
    }

    // Through the main window, as the user opens it: modal, centred, a fresh box each time,
    // and none left behind.
    void aboutButtonShowsAFreshModalBoxEachTime() {
        // Opens the box 100 times from the main window. The inspector runs while each box is
        // modal: it records the box's frame centre, presses Escape and records whether the box
        // stayed visible.
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // BitBtn4 is the main window's About button.
        auto* about = window.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
        ModalWatcher watcher;
        QList<QPoint> centres;
        QList<bool> escapeIgnored;
        watcher.inspect = [&](QWidget* modal) {
            auto* box = qobject_cast<TAboutBox*>(modal);
            if (!box)
                return true;
            centres << box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
            escapeIgnored << box->isVisible();
            return true;
        };
        constexpr int Presses = 100;
        for (int i = 0; i < Presses; ++i) {
            // Even presses click the button and odd presses send Alt+A to the focused widget, so
            // both the mouse and the shortcut must open the box.
            if (i % 2 == 0)
                QTest::mouseClick(about, Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            // No TAboutBox may outlive its press, so each box must be deleted once it is closed.
            QCOMPARE(aboutBoxesAlive(), 0);
            // The main window has the keyboard back once the box is gone.
            QTRY_VERIFY(QApplication::focusWidget() && window.isActiveWindow());
        }
        // The watcher must have recorded exactly one modal per press, each a pickora::TAboutBox
        // titled About.
        QCOMPARE(watcher.seen.size(), Presses);
        for (const auto& seen : watcher.seen) {
            QCOMPARE(seen.className, QStringLiteral("pickora::TAboutBox"));
            QCOMPARE(seen.title, QStringLiteral("About"));
        }
        QCOMPARE(escapeIgnored, QList<bool>(Presses, true));
        // Each frame centre must lie within a Manhattan distance of 2 pixels from the centre of
        // the screen's available area, which leaves room for rounding when odd sizes are halved.
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        for (const QPoint& centre : centres)
            QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(window.isVisible());
    }

    void aboutBoxIsApplicationModal() {
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalWatcher watcher;
        bool modal = false;
        // Checked from inside the inspector, while the box is open: it must be modal to the whole
        // application and be the active modal widget.
        watcher.inspect = [&](QWidget* box) {
            modal = box->isModal() && box->windowModality() == Qt::ApplicationModal &&
                    QApplication::activeModalWidget() == box;
            return true;
        };
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BitBtn4")),
                          Qt::LeftButton);
        QVERIFY(modal);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
