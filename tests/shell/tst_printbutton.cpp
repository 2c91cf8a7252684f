// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/ModalWatcher.h"
#include "tests/common/PrintFixture.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "print/Printing.h"
#include "print/layout/HeaderLines.h"
#include "print/layout/JobMetrics.h"
#include "print/layout/TextPrintJob.h"
#include "shell/Application.h"
#include "tests/common/DisplayLines.h"
#include "tests/common/FakePageSurface.h"
#include "tests/common/PickoraDialogProbe.h"
#include "tests/common/SlowScheduler.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace pickora;
using namespace printfixture;

namespace {

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

// Print on the main window, against the private scheduler: what the user sees, and what
// comes out of the queue.
class TestPrintButton : public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() override {
        WindowTestCase::initTestCase();
        PICKORA_REQUIRE_SCHEDULER();
        // A temporary folder of the test's own, to see that no print file is left behind.
        QVERIFY(temporary_.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    }

    void init() {
        QFile::remove(outputPdf());
        QVERIFY(driveFixture(QStringLiteral("thaw"))); // after a test that failed with it frozen
        QVERIFY(driveFixture(QStringLiteral("start")));
        QVERIFY(driveFixture(QStringLiteral("resume")));
    }

    void cleanup() override {
        WindowTestCase::cleanup();
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
        QCOMPARE(QDir(temporary_.path()).entryList(QDir::Files), QStringList());
    }

    void printsTheHeaderAndTheList() {
        Window w;
        QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
        w.edit("NumberEdit1")->setValue(3);
        w.edit("NumberEdit2")->setValue(2);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        const QString before = w.memo()->toPlainText();
        const QStringList listed = displayLines(*w.memo());
        QCOMPARE(listed.size(), 8);

        ModalWatcher watcher;
        const QDate today = QDate::currentDate();
        Window::press(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Information"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
        QVERIFY(!watcher.seen[0].busyCursor);
        QCOMPARE(w.memo()->toPlainText(), before);

        QVERIFY(waitForOutput());
        const QList<PdfLine> lines = readPdf();
        const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
        QCOMPARE(lines.size(), 2 + 6);
        QVERIFY2(lines[0].text.startsWith(QStringLiteral("Printed: %1 at ").arg(date).simplified()),
                 qPrintable(lines[0].text));
        QCOMPARE(lines[1].text, QStringLiteral("Your Ballpicks Are:"));
        QCOMPARE(textsOf(lines.mid(2)), printable(listed));

        // Spacing in device units: an empty line by the character height C, a text line
        // (a lone space included) by its text height H + 2. The print system may scale the
        // page to its printable area, so the gaps are compared in proportion.
        const JobMetrics& job = PickoraDialogProbe::printing(w.dialog).lastJob();
        QCOMPARE(job.resolution, 600); // the queue's own default
        // C is the font's size in the printer's pixels, smaller than the text height.
        QCOMPARE(job.charHeight, qRound(8 * job.resolution / 72.0));
        QVERIFY(job.textHeight > job.charHeight);
        const double text = job.textHeight + 2;
        const double empty = job.charHeight;
        const double scale = (lines[3].top - lines[2].top) / text; // points per device unit
        // On the printer's own paper nothing is scaled.
        QVERIFY2(qAbs(scale - 72.0 / job.resolution) < 1e-3, qPrintable(QString::number(scale)));
        const auto gap = [&](int from, int to) {
            return (lines[to].top - lines[from].top) / scale;
        };
        QVERIFY2(qAbs(gap(0, 1) - (text + empty)) < 0.5, qPrintable(QString::number(gap(0, 1))));
        QVERIFY2(qAbs(gap(1, 2) - (text + empty)) < 0.5, qPrintable(QString::number(gap(1, 2))));
        for (int i = 2; i < 4; ++i)
            QVERIFY(qAbs(gap(i, i + 1) - text) < 0.5);
        // The " " line between the sets takes a text line's height.
        QVERIFY(qAbs(gap(4, 5) - 2 * text) < 0.5);
        QCOMPARE(lines.last().page, 1);
    }

    void longListRunsOverPages() {
        Window w;
        w.memo()->setPlainText(numbered(300));
        ModalWatcher watcher;
        QList<QCursor> cursors;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (PickoraDialogProbe::printing(w.dialog).busy() && QApplication::overrideCursor())
                cursors << *QApplication::overrideCursor();
        });
        probe.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        probe.stop();
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(!cursors.isEmpty());
        QCOMPARE(cursors.first().shape(), Qt::WaitCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);

        QVERIFY(waitForOutput());
        const QList<PdfLine> lines = readPdf();
        QStringList expected{QStringLiteral("Printed:"), QStringLiteral("Your Ballpicks Are:")};
        expected << printable(numbered(300).split(QLatin1Char('\n')));
        QStringList texts = textsOf(lines);
        QVERIFY(texts[0].startsWith(QLatin1String("Printed: ")));
        texts[0] = QStringLiteral("Printed:");
        QCOMPARE(texts, expected);

        // Lines per page as the layout rules give them for this printer's measures.
        const JobMetrics& job = PickoraDialogProbe::printing(w.dialog).lastJob();
        QVERIFY(job.pages > 1);
        QCOMPARE(lines.last().page, job.pages);
        FakePageSurface predicted(1 << 30, job.pageHeight, job.charHeight, job.textHeight,
                                  [](QStringView) { return 1; });
        TextPrintJob layout(predicted);
        for (const QString& line :
             headerLines(QStringLiteral("d"), QStringLiteral("t")) + displayLines(*w.memo()))
            layout.writeLine(line);
        QList<int> printed(job.pages, 0);
        for (const auto& line : lines)
            ++printed[line.page - 1];
        QCOMPARE(printed, predicted.piecesPerPage());
    }

    void wrappedLinePrintsAsItsDisplayLines() {
        Window w;
        QTest::keyClick(w.get("GoBitBtn"), Qt::Key_Return); // six numbers, one line
        w.memo()->setPlainText(
            QStringLiteral("5, 19, 23, 31, 40, 47, 2, 8, 14, 29, 36, 44, 1, 3, 6, 9\n \n"));
        const QStringList listed = displayLines(*w.memo());
        QVERIFY(listed.size() > 3);
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).mid(2), printable(listed));
    }

    void emptyListIsNotPrinted() {
        Window w;
        const int jobs = jobsKnown();
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Information"));
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("You must generate some Numbers before Printing!"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
        QVERIFY(!watcher.seen[0].busyCursor);
        QVERIFY(!PickoraDialogProbe::printing(w.dialog).printer());
        QCOMPARE(jobsKnown(), jobs);

        // A lone line break is one empty line: the job goes out.
        w.memo()->setPlainText(QStringLiteral("\n"));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(waitForOutput());
        QCOMPARE(readPdf().size(), 2);
    }

    // A failing print system: an error box, the cursor back, no confirmation, and the next
    // Print works once the printer is back.
    void printSystemFailures_data() {
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("mendIt");
        QTest::addColumn<QString>("message"); // a regular expression
        QTest::newRow("no printer installed")
            << "remove-queue"
            << "add-queue"
            << "^There is no default printer currently selected\\.$";
        QTest::newRow("queue refuses jobs") << "reject"
                                            << "accept"
                                            << "not accepting jobs";
    }
    void printSystemFailures() {
        QFETCH(QString, breakIt);
        QFETCH(QString, mendIt);
        QFETCH(QString, message);
        Window w;
        w.memo()->setPlainText(QStringLiteral("1, 2, 3\n \n"));
        QVERIFY(driveFixture(breakIt));
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QVERIFY2(QRegularExpression(message).match(watcher.seen[0].text).hasMatch(),
                 qPrintable(watcher.seen[0].text));
        QVERIFY(!watcher.seen[0].busyCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("1, 2, 3\n \n"));

        QVERIFY(driveFixture(mendIt));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).mid(2), QStringList{QStringLiteral("1, 2, 3")});
    }

    // The print system failing in the ways it can, before or after the printer was found.
    // Each ends in an error box saying what failed, or in a printed page; never in a hang, a
    // job left open, a print file left behind or a confirmation of a job that did not go out.
    // Once mended, the next Print prints.
    void printSystemFaults_data() {
        QTest::addColumn<bool>("foundFirst"); // a job printed before the fault
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("message"); // a regular expression for the box's text
        QTest::addColumn<QString>("mendIt");
        const QString sent = QStringLiteral("^Numbers sent to Printer$");
        const QString noAnswer = QStringLiteral("^The print system does not answer\\.$");
        QTest::newRow("scheduler not answering at the first print")
            << false << "freeze" << noAnswer << "thaw";
        QTest::newRow("scheduler not answering once the printer was found")
            << true << "freeze" << noAnswer << "thaw";
        QTest::newRow("scheduler restarted between two prints") << true << "restart" << sent << "";
        QTest::newRow("queue paused: the job waits in it") << true << "pause" << sent << "resume";
        QTest::newRow("printer removed after it was found")
            << true << "remove-queue"
            << "^The printer PickoraPDF is no longer there: .+"
            << "add-queue";
        QTest::newRow("temporary folder missing")
            << true << "tmpdir-missing"
            << "^Cannot make the print file: the temporary folder /nonexistent/pickora cannot "
               "be written to\\.$"
            << "tmpdir-back";
    }
    void printSystemFaults() {
        QFETCH(bool, foundFirst);
        QFETCH(QString, breakIt);
        QFETCH(QString, message);
        QFETCH(QString, mendIt);
        Window w;
        const QString list = QStringLiteral("4, 8, 15, 16, 23, 42\n \n");
        w.memo()->setPlainText(list);
        ModalWatcher watcher;
        if (foundFirst) {
            QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
            QVERIFY(waitForOutput());
            QFile::remove(outputPdf());
        }
        const auto step = [this](const QString& what) {
            if (what == QLatin1String("tmpdir-missing"))
                qputenv("TMPDIR", "/nonexistent/pickora");
            else if (what == QLatin1String("tmpdir-back"))
                qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
            else if (!what.isEmpty())
                QVERIFY(driveFixture(what));
        };
        step(breakIt);
        const auto seenBefore = watcher.seen.size();
        // The window keeps taking input while it waits: the longest time without it.
        QElapsedTimer sinceInput;
        qint64 longestWithoutInput = 0;
        QTimer input;
        connect(&input, &QTimer::timeout, [&] {
            if (PickoraDialogProbe::printing(w.dialog).busy())
                longestWithoutInput = std::max(longestWithoutInput, sinceInput.elapsed());
            sinceInput.restart();
        });
        QElapsedTimer clock;
        clock.start();
        sinceInput.start();
        input.start(20);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        const qint64 took = clock.elapsed();
        input.stop();
        // Under a second: libcups's own one-second waits would not pass.
        QVERIFY2(longestWithoutInput < 700, qPrintable(QString::number(longestWithoutInput)));
        QCOMPARE(watcher.seen.size(), seenBefore + 1);
        const auto& box = watcher.seen.constLast();
        QVERIFY2(QRegularExpression(message).match(box.text).hasMatch(), qPrintable(box.text));
        QVERIFY2(took < 15000, qPrintable(QString::number(took)));
        QVERIFY(!box.busyCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!PickoraDialogProbe::printing(w.dialog).busy());
        QCOMPARE(w.memo()->toPlainText(), list);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pickora-"))));
        const bool printed = box.text == QLatin1String("Numbers sent to Printer");
        if (printed)
            QCOMPARE(box.icon, QMessageBox::Information);
        else
            QCOMPARE(box.title, QStringLiteral("Ballpicks"));

        step(mendIt);
        if (printed) {
            QVERIFY(waitForOutput());
            QCOMPARE(textsOf(readPdf()).mid(2), printable(displayLines(*w.memo())));
            QFile::remove(outputPdf());
        }
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.constLast().text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).mid(2), printable(displayLines(*w.memo())));
    }

    void schedulerStoppedWhileTheJobIsOpen() {
        Window w;
        w.memo()->setPlainText(numbered(200));
        ModalWatcher watcher;
        bool stopped = false;
        QTimer saboteur;
        connect(&saboteur, &QTimer::timeout, [&] {
            if (PickoraDialogProbe::printing(w.dialog).busy() && !stopped)
                stopped = driveFixture(QStringLiteral("stop"));
        });
        saboteur.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        saboteur.stop();
        QVERIFY(stopped);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        // The cause as it is, never the last answer's text ("successful-ok").
        const QRegularExpression cause(QStringLiteral(
            "^The print system at .+ (cannot be reached: .+|closed the connection without "
            "answering)\\.$"));
        QVERIFY2(cause.match(watcher.seen[0].text).hasMatch(), qPrintable(watcher.seen[0].text));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!PickoraDialogProbe::printing(w.dialog).busy());

        QVERIFY(driveFixture(QStringLiteral("start")));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(waitForOutput());
        QCOMPARE(readPdf().size(), 2 + 200);
    }

    // A hundred presses of Go!, About and Print leave nothing behind: no widget, no object,
    // no growing memory (and, in the sanitizer build, no leak).
    void hundredPressesLeaveNothingBehind() {
        Window w;
        ModalWatcher watcher;
        const auto round = [&] {
            QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
            QTest::mouseClick(w.get("BitBtn4"), Qt::LeftButton);
            QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        };
        for (int i = 0; i < 5; ++i) // caches and first-use allocations settle
            round();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto widgets = QApplication::allWidgets().size();
        const auto objects = w.dialog.findChildren<QObject*>().size();
        const long before = residentKb();
        for (int i = 0; i < 100; ++i)
            round();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(watcher.seen.size(), 2 * 105); // the About box and Print's confirmation
        for (const auto& seen : watcher.seen) {
            if (seen.title == QLatin1String("About") ||
                seen.text == QLatin1String("Numbers sent to Printer"))
                continue;
            // What the scheduler said meanwhile, to find out why.
            const QString log =
                runCommand(QStringLiteral("bash"), {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"),
                                                    QStringLiteral("log"), cupsDir()});
            QFAIL(qPrintable(seen.title + QStringLiteral(": ") + seen.text +
                             QStringLiteral("\nscheduler's log:\n") + log));
        }
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QCOMPARE(w.dialog.findChildren<QObject*>().size(), objects);
        const long grown = residentKb() - before;
        QVERIFY2(grown < 8L * 1024, qPrintable(QStringLiteral("%1 KB").arg(grown)));
    }

    // While the job is open the window takes input between pages: a second Print is
    // refused, and Go!, Clear and Close neither crash nor reach the open job.
    void inputWhileTheJobIsOpen() {
        Window w;
        w.memo()->setPlainText(numbered(800));
        const QStringList listed = displayLines(*w.memo());
        ModalWatcher watcher;
        int step = 0;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            if (!PickoraDialogProbe::printing(w.dialog).busy())
                return;
            switch (step++) {
            case 0:
                QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
                break;
            case 1:
                QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
                break;
            case 2:
                QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
                break;
            case 3:
                QTest::keyClicks(w.memo(), QStringLiteral("typed"));
                break;
            case 4:
                Window::press(Qt::Key_Escape);
                break;
            default:
                break;
            }
        });
        QList<bool> windowShownUnderBox;
        watcher.inspect = [&](QWidget*) {
            windowShownUnderBox << w.dialog.isVisible();
            return true;
        };
        user.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        user.stop();
        QVERIFY2(step >= 5, qPrintable(QString::number(step)));
        // The window stays under its boxes, the confirmation included, and closes after.
        QCOMPARE(windowShownUnderBox, (QList<bool>{true, true}));
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Printing in progress."));
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        // The close asked for during the job comes once it is done.
        QTRY_VERIFY(!w.dialog.isVisible());

        QVERIFY(waitForOutput());
        QStringList texts = textsOf(readPdf());
        QCOMPARE(texts.mid(2), printable(listed));
    }

    // The print-out is the list as it was when Print was pressed: a Clear while the printer is
    // still being looked up (a scheduler slow to answer) empties the window's list, not the
    // print-out, and the print-out is not confirmed without its lines.
    void clearWhileThePrinterIsLookedUp() {
        const SlowScheduler slow;
        QVERIFY(slow.ready());
        Window w;
        w.memo()->setPlainText(numbered(5));
        const QStringList listed = displayLines(*w.memo());
        ModalWatcher watcher;
        bool cleared = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            if (cleared || !PickoraDialogProbe::printing(w.dialog).busy())
                return;
            QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
            cleared = true;
        });
        user.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        user.stop();
        QVERIFY(cleared);
        QVERIFY(w.memo()->toPlainText().isEmpty());
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).mid(2), printable(listed));
    }

private:
    QTemporaryDir temporary_;
};

QTEST_MAIN(TestPrintButton)
#include "tst_printbutton.moc"
