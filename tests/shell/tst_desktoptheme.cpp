// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Pickora under a desktop theme that sets its own fonts: the real qt6ct platform theme with a
// 12 pt serif font, on the X11 fixture. The windows are laid out for the program's own font;
// on the screen they must look exactly as they do without a theme, with no caption clipped
// or grown. Each look is taken by a run of this program of its own (a platform theme is
// chosen when the application starts), which shows the windows and saves what the X server
// shows of them.

#include "tests/common/DesktopFixture.h"

#include "shell/About.h"
#include "shell/Application.h"
#include "shell/PickoraDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace pickora;

namespace {

// The screen's pixels of a shown window's client area.
QImage onScreen(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QTest::qWait(300); // the window manager's frame and a repaint after it
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The child run: shows both windows, saves them as DIR/main.png and DIR/about.png, and
// prints the application font the platform theme gave before the program set its own.
int shoot(const QString& dir) {
    QTextStream(stdout) << "theme font: " << QApplication::font().family() << ' '
                        << QApplication::font().pointSize() << Qt::endl;
    setUpApplication(*qApp);
    TPickoraDialog window;
    window.show();
    if (!onScreen(window).save(dir + QStringLiteral("/main.png")))
        return 1;
    TAboutBox about;
    about.show();
    if (!onScreen(about).save(dir + QStringLiteral("/about.png")))
        return 1;
    return 0;
}

// Where the two looks differ: the bounding box of the differing pixels.
QRect difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    QRect differs;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
        }
    }
    return differs;
}

} // namespace

class TestDesktopTheme : public QObject {
    Q_OBJECT
private slots:
    void windowsLookTheSameUnderAThemeWithItsOwnFont() {
        QTemporaryDir plain, themed, config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("qt6ct")));
        QFile settings(config.path() + QStringLiteral("/qt6ct/qt6ct.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Appearance]\nstyle=Fusion\ncustom_palette=false\n"
                       "[Fonts]\ngeneral=\"DejaVu Serif,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                       "fixed=\"DejaVu Sans Mono,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
        settings.close();

        const auto run = [&](const QString& dir, const QString& theme) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shoot"), dir});
            child.waitForFinished(30000);
            const QString out = QString::fromUtf8(child.readAllStandardOutput());
            if (child.exitCode() != 0)
                qWarning("%s", child.readAllStandardError().constData());
            return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? out
                                                                                       : QString();
        };
        const QString plainFont = run(plain.path(), QString());
        const QString themedFont = run(themed.path(), QStringLiteral("qt6ct"));
        QVERIFY(!plainFont.isEmpty());
        // The theme is in use: it gave the application its font.
        QVERIFY2(themedFont.contains(QLatin1String("theme font: DejaVu Serif 12")),
                 qPrintable(themedFont));

        for (const char* name : {"main.png", "about.png"}) {
            const QImage without(plain.filePath(QLatin1String(name)));
            const QImage with(themed.filePath(QLatin1String(name)));
            QVERIFY(!without.isNull() && !with.isNull());
            const QRect differs = difference(without, with);
            if (!differs.isEmpty()) {
                const QString kept =
                    QDir::current().filePath(QStringLiteral("themed-") + QLatin1String(name));
                with.save(kept);
                QFAIL(qPrintable(QStringLiteral("%1 differs under the theme within (%2, %3) "
                                                "%4 x %5; the themed look is in %6")
                                     .arg(QLatin1String(name))
                                     .arg(differs.x())
                                     .arg(differs.y())
                                     .arg(differs.width())
                                     .arg(differs.height())
                                     .arg(kept)));
            }
        }
    }
};

int main(int argc, char* argv[]) {
    const auto display = desktopOfTheFixture("PICKORA_X11_DIR");
    if (!display)
        return noDesktop("X server");
    qputenv("DISPLAY", *display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (argc == 3 && QByteArray(argv[1]) == "--shoot") {
        QApplication app(argc, argv);
        return shoot(QString::fromLocal8Bit(argv[2]));
    }
    qputenv("QT_QPA_PLATFORMTHEME", "");
    QApplication app(argc, argv);
    TestDesktopTheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoptheme.moc"
