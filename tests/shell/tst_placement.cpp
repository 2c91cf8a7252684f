// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/DesktopFixture.h"
#include "tests/common/WindowTestCase.h"
// The main window's placement on a real X server with a window manager, which the offscreen
// platform cannot show: the frame comes a moment after the window is shown.

#include "shell/Application.h"
#include "shell/MessageBoxes.h"
#include "shell/PickoraDialog.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

using namespace pickora;

namespace {

QString runCommand(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int fieldOf(const QString& info, const char* name) {
    const QRegularExpression field(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
    return field.match(info).captured(1).toInt();
}

// The window manager's frame around a window, as the X server has it.
QRect frameOf(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QString tree = runCommand(QStringLiteral("xwininfo"), {"-tree", "-id", id});
    const QString parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)"))
                               .match(tree)
                               .captured(1);
    const QString info = runCommand(QStringLiteral("xwininfo"), {"-id", parent});
    return {fieldOf(info, "Absolute upper-left X"), fieldOf(info, "Absolute upper-left Y"),
            fieldOf(info, "Width"), fieldOf(info, "Height")};
}

QRect centred(const QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize outer = TPickoraDialog::OuterSize;
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2, outer.width(), outer.height()};
}

} // namespace

class TestPlacement : public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() override {
        WindowTestCase::initTestCase();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    void everyStartIsCentredAtTheDesignedSize() {
        for (int start = 1; start <= 20; ++start) {
            TPickoraDialog window;
            window.show();
            QTRY_VERIFY(window.findChild<WindowPlacement*>()->placed());
            QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), centred(window), 3000);
            // And it stays there.
            QTest::qWait(100);
            QCOMPARE(frameOf(window), centred(window));
        }
    }

    void startRestoresToTheDesignedSize_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("maximised") << true;
        QTest::newRow("minimised") << false;
    }
    void startRestoresToTheDesignedSize() {
        QFETCH(bool, maximised);
        TPickoraDialog window;
        if (maximised) {
            window.showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.isMaximized());
        } else {
            window.showMinimized();
            QTRY_VERIFY(window.isMinimized());
            QTest::qWait(200);
        }
        window.showNormal();
        QTRY_VERIFY(window.findChild<WindowPlacement*>()->placed());
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), centred(window), 3000);
    }

    // With the processor busy the window manager's events come in another order (the frame
    // of a restored window may come after its first expose): every start still ends centred
    // at the designed size.
    void startsOnABusyMachine_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
    }
    void startsOnABusyMachine() {
        QFETCH(int, state);
        std::vector<std::unique_ptr<QProcess>> busy;
        for (int i = 0; i < 2; ++i) {
            busy.push_back(std::make_unique<QProcess>());
            busy.back()->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
            QVERIFY(busy.back()->waitForStarted());
        }
        for (int start = 1; start <= 20; ++start) {
            TPickoraDialog window;
            if (state == Qt::WindowMaximized) {
                window.showMaximized();
                QTRY_VERIFY(window.isMaximized());
            } else if (state == Qt::WindowMinimized) {
                window.showMinimized();
                QTRY_VERIFY(window.isMinimized());
            }
            window.showNormal();
            QTRY_VERIFY(window.findChild<WindowPlacement*>()->placed());
            QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), centred(window), 5000);
            QTest::qWait(200);
            QVERIFY2(frameOf(window) == centred(window), qPrintable(QString::number(start)));
        }
        for (auto& process : busy)
            process->kill();
        for (auto& process : busy)
            process->waitForFinished();
    }

    void windowMovedByTheUserStaysWhereItWasPut() {
        TPickoraDialog window;
        window.show();
        QTRY_VERIFY(window.findChild<WindowPlacement*>()->placed());
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(window), centred(window), 3000);
        // Within the first second, as a user drags it by its title bar.
        runCommand(QStringLiteral("xdotool"),
                   {"windowmove", QString::number(window.winId()), "40", "60"});
        QTRY_VERIFY_WITH_TIMEOUT(frameOf(window).topLeft() != centred(window).topLeft(), 3000);
        const QRect moved = frameOf(window);
        QTest::qWait(1500);
        QCOMPARE(frameOf(window), moved);
        QCOMPARE(moved.size(), TPickoraDialog::OuterSize);
    }

    // A message box is wide enough for the window manager to show its title whole (openbox
    // cut "Information" to "Infor… tion" in a box sized to its text alone), and it cannot be
    // minimised or maximised: only the main window can.
    void messageBoxShowsItsTitleWhole_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("confirmation") << "Information"
                                      << "Numbers sent to Printer";
        QTest::newRow("error") << "Ballpicks"
                               << "Printing in progress.";
        // The translations' longest box titles ("Information" in German and French).
        QTest::newRow("Spanish") << QString::fromUtf8("Información")
                                 << "Números enviados a la impresora";
        QTest::newRow("Italian") << "Informazioni"
                                 << "Numeri inviati alla stampante";
        QTest::newRow("Dutch") << "Informatie"
                               << "Getallen naar printer verzonden";
        QTest::newRow("Polish") << "Informacja"
                                << "Liczby wysłano do drukarki";
        QTest::newRow("Brazilian Portuguese")
            << QString::fromUtf8("Informação") << "Números enviados para a impressora";
    }
    void messageBoxShowsItsTitleWhole() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        TPickoraDialog window;
        window.show();
        QTRY_VERIFY(window.findChild<WindowPlacement*>()->placed());
        QRect frame;
        int titleBar = 0;
        QString hints;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->findChild<WindowPlacement*>()->placed())
                return;
            titleBar = box->windowHandle()->frameMargins().top();
            if (titleBar == 0)
                return;
            frame = frameOf(*box);
            hints =
                runCommand(QStringLiteral("xprop"), {"-id", QString::number(box->winId()),
                                                     "_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(20);
        showMessage(QMessageBox::Information, title, text);
        QVERIFY(titleBar > 0);
        QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        bold.setBold(true);
        // The title centred in the bar, clear of an icon and three buttons on either side.
        const int needed = QFontMetrics(bold).horizontalAdvance(title) + 6 * titleBar;
        QVERIFY2(
            frame.width() >= needed,
            qPrintable(QStringLiteral("%1 px wide, %2 needed").arg(frame.width()).arg(needed)));
        // The box asks for a title and a close button only (openbox draws an iconify button on
        // every window whatever a window asks) and cannot be maximised.
        const QStringList motif =
            QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\S* = ([^\\n]*)"))
                .match(hints)
                .captured(1)
                .split(QStringLiteral(", "));
        QCOMPARE(motif.size(), 5);
        const uint decorations = motif[2].toUInt(nullptr, 16);
        const uint minimiseOrMaximise = 0x20 | 0x40;
        QVERIFY2((decorations & (minimiseOrMaximise | 0x1)) == 0, qPrintable(hints));
        QVERIFY2(hints.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(hints));
        QVERIFY2(!hints.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(hints));
    }

    void taskBarTextIsTheApplicationTitle() {
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString id = QString::number(window.winId());
        const QString names =
            runCommand(QStringLiteral("xprop"), {"-id", id, "_NET_WM_ICON_NAME", "_NET_WM_NAME"});
        QVERIFY2(names.contains(QLatin1String("_NET_WM_ICON_NAME(UTF8_STRING) = \"Ballpicks\"")),
                 qPrintable(names));
        QVERIFY2(names.contains(QLatin1String("_NET_WM_NAME(UTF8_STRING) = \"Pickora\"")),
                 qPrintable(names));
    }
};

int main(int argc, char* argv[]) {
    const auto display = desktopOfTheFixture("PICKORA_X11_DIR");
    if (!display)
        return noDesktop("X server");
    qputenv("DISPLAY", *display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
