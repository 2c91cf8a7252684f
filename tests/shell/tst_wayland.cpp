// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The windows under a real Wayland compositor (the fixture's headless weston), where Qt draws
// the title bar inside the window and the compositor, not the program, places windows.

#include "tests/common/DesktopFixture.h"
#include "tests/common/WindowTestCase.h"

#include "shell/About.h"
#include "shell/MessageBoxes.h"
#include "shell/PickoraDialog.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace pickora;

class TestWayland : public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() override {
        WindowTestCase::initTestCase();
        QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    }

    // The client area is the designed one: the whole form shows, with no scroll bar.
    void formIsShownWholeAtStart() {
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200); // the compositor's configure
        QCOMPARE(window.size(), TPickoraDialog::ClientSize);
        auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
        QVERIFY(area);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        for (const char* name : {"GoBitBtn", "BitBtn2", "BitBtn3", "ClearBitBtn", "BitBtn4"}) {
            auto* button = window.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY(button->isVisible());
            const QRect onWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
            QVERIFY2(window.rect().contains(onWindow), name);
        }
        // Nothing to place: the window asks for no position of its own.
        QVERIFY(!window.findChild<WindowPlacement*>()->placed());
    }

    // Only the main window asks for minimise and maximise buttons. (Qt 6.4's own Wayland title
    // bar draws all three buttons on every window whatever it asks; a compositor that draws
    // the title bars itself, or a later Qt, goes by what the window asks.)
    void onlyTheMainWindowHasMinimiseAndMaximise() {
        TPickoraDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        QCOMPARE(window.windowHandle()->flags() & minMax, minMax);

        TAboutBox about(&window);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowHandle()->flags() & minMax, Qt::WindowFlags());
        about.close();

        Qt::WindowFlags boxFlags = minMax;
        bool exposed = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            exposed = QTest::qWaitForWindowExposed(box);
            boxFlags = box->windowHandle()->flags();
            box->close();
        });
        showMessage(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("Numbers sent to Printer"));
        QVERIFY(exposed);
        QCOMPARE(boxFlags & minMax, Qt::WindowFlags());
    }

    // The compositor finds the window's desktop entry by the app id the program gives: one that
    // names no entry shows in the dock and the window switcher with a stock icon and no name.
    // The program's requests are read from the compositor's own protocol log.
    void appIdNamesTheDesktopEntry() {
        const QFileInfo entry(qEnvironmentVariable("PICKORA_DESKTOP_ENTRY"));
        QVERIFY2(entry.exists(), qPrintable(entry.filePath()));
        QProcess protocol;
        protocol.setProcessChannelMode(QProcess::MergedChannels);
        protocol.start(QStringLiteral("weston-debug"), {QStringLiteral("proto")});
        QVERIFY(protocol.waitForStarted());
        // Subscribed once the log shows this test's own requests: a window of its own, whose
        // app id is told from the program's.
        const QString probeId = QStringLiteral("tst_wayland.probe");
        QGuiApplication::setDesktopFileName(probeId);
        QByteArray log;
        {
            QWidget probe;
            probe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&probe));
            QTRY_VERIFY_WITH_TIMEOUT(
                (probe.update(), (log += protocol.readAll()).contains("[proto]")), 15000);
        }
        log.clear();
        QProcess program;
        program.start(qEnvironmentVariable("PICKORA_PROGRAM"), QStringList());
        QVERIFY(program.waitForStarted());
        const auto cleanUp = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
            protocol.kill();
            protocol.waitForFinished();
        });
        static const QRegularExpression setAppId(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"));
        const auto programsAppId = [&] {
            log += protocol.readAll();
            for (const auto& found : setAppId.globalMatch(QString::fromUtf8(log)))
                if (found.captured(1) != probeId)
                    return found.captured(1);
            return QString();
        };
        QString appId;
        QTRY_VERIFY_WITH_TIMEOUT(!(appId = programsAppId()).isEmpty(), 15000);
        QCOMPARE(appId + QStringLiteral(".desktop"), entry.fileName());
    }
};

int main(int argc, char* argv[]) {
    const auto display = desktopOfTheFixture("PICKORA_WAYLAND_DIR");
    if (!display)
        return noDesktop("Wayland compositor");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(qEnvironmentVariable("PICKORA_WAYLAND_DIR") +
                                                 QStringLiteral("/runtime")));
    qputenv("WAYLAND_DISPLAY", *display);
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
