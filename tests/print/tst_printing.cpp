// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/PrintFixture.h"

#include "core/Failure.h"
#include "print/Printing.h"
#include "tests/common/FixedPrintOut.h"
#include "tests/common/SlowScheduler.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace pickora;
using namespace printfixture;

namespace {

// A print-out that lets the program answer its user while the job waits, as the window does,
// and measures the longest the program went without answering.
class AnsweringPrintOut final : public PrintOutSource {
public:
    explicit AnsweringPrintOut(PrintContent content)
        : content_(std::move(content)) {
        sinceAnswer_.start();
    }
    PrintContent content() override { return content_; }
    bool keepAnswering() override {
        longestDeaf = std::max(longestDeaf, sinceAnswer_.restart());
        QCoreApplication::processEvents();
        return true;
    }
    qint64 longestDeaf = 0; // ms

private:
    PrintContent content_;
    QElapsedTimer sinceAnswer_;
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PICKORA_REQUIRE_SCHEDULER(); }

    void init() {
        QFile::remove(outputPdf());
        QVERIFY(driveFixture(QStringLiteral("start")));
    }

    void lineTooWideForThePageIsCutAndContinued() {
        Printing printing;
        QString digits;
        for (int i = 0; i < 60; ++i)
            digits += QStringLiteral("0123456789");
        FixedPrintOut printOut(PrintContent{
            {}, {digits + QChar::ParagraphSeparator + QStringLiteral("end"), {}, {}, 0}});
        printing.print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
        QVERIFY(waitForOutput());
        const QList<PdfLine> lines = readPdf();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.last().text, QStringLiteral("end"));
        QString joined;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            joined += line.text;
            QVERIFY(line.right <= 612.0);
        }
        QCOMPARE(joined, digits);
        // Each cut line but the last is as full as the page allows.
        const double first = lines[0].right - lines[0].left;
        QVERIFY(first > 400.0);
    }

    // A scheduler that takes 3 s over every answer (busy, or far away) is waited for: each
    // request's silence starts when it is sent, so a job whose answers together take far longer
    // than the 5 s answer time goes through whole, and the program keeps answering meanwhile.
    void slowButSureSchedulerTakesTheJob() {
        const SlowScheduler slow;
        QVERIFY(slow.ready());
        AnsweringPrintOut printOut(
            PrintContent{{QString(), QStringLiteral("Printed: slowly")},
                         {QStringLiteral("5, 19, 23, 31, 40, 47") + QChar::ParagraphSeparator +
                              QStringLiteral("end"),
                          {},
                          {},
                          0}});
        QElapsedTimer took;
        took.start();
        try {
            Printing().print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
        } catch (const Failure& failure) {
            QFAIL(failure.what());
        }
        qInfo("handed over in %lld ms; the longest the program did not answer: %lld ms",
              took.elapsed(), printOut.longestDeaf);
        QVERIFY(took.elapsed() > 6000); // more than one answer time in all
        // libcups's look-up of the default printer waits up to a second for the scheduler's
        // "100 Continue" without calling back; every other wait calls back.
        QVERIFY(printOut.longestDeaf < 1500);
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()),
                 (QStringList{QStringLiteral("Printed: slowly"),
                              QStringLiteral("5, 19, 23, 31, 40, 47"), QStringLiteral("end")}));
    }

    // A print file that cannot be written whole (a full disk, here a file size limit) is
    // reported with its cause and never handed over; once there is room again, printing works.
    void printFileCutShortIsNeverSent() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        QString list;
        for (int i = 0; i < 20000; ++i)
            list += QStringLiteral("%1, 2, 3, 4, 5, 6").arg(i) + QChar::ParagraphSeparator;
        FixedPrintOut printOut(PrintContent{{}, {list, {}, {}, 0}});
        const QFont font(QStringLiteral("MS Sans Serif"), 8);
        Printing printing;
        const int jobsBefore = jobsKnown();
        QString message;
        {
            // The writer meets EFBIG past 200 kB, as it would ENOSPC on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit limited = old;
            limited.rlim_cur = rlim_t{200} * 1024;
            setrlimit(RLIMIT_FSIZE, &limited);
            try {
                printing.print(font, Qt::black, printOut);
            } catch (const Failure& failure) {
                message = QString::fromStdString(failure.message());
            }
            setrlimit(RLIMIT_FSIZE, &old);
        }
        QCOMPARE(message, QStringLiteral("Cannot write the print file in %1: File too large")
                              .arg(QDir::toNativeSeparators(folder.path())));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QTest::qWait(1000);
        QCOMPARE(jobsKnown(), jobsBefore);
        QVERIFY(!QFile::exists(outputPdf()));

        printing.print(font, Qt::black, printOut);
        QVERIFY(waitForOutput());
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
