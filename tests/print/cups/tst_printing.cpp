// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/PrintFixture.h"

#include "core/Failure.h"
#include "print/Printing.h"
#include "print/cups/PrintSystem.h"
#include "tests/common/FixedPrintOut.h"
#include "tests/common/SlowScheduler.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>

#include <cups/cups.h>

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
    // The job is over: the time since the last answer counts too.
    void ended() { longestDeaf = std::max(longestDeaf, sinceAnswer_.elapsed()); }
    qint64 longestDeaf = 0; // ms

private:
    PrintContent content_;
    QElapsedTimer sinceAnswer_;
};

// A print-out that stops the scheduler the first time the job waits for it.
class StoppingPrintOut final : public PrintOutSource {
public:
    explicit StoppingPrintOut(PrintContent content)
        : content_(std::move(content)) {}
    PrintContent content() override { return content_; }
    bool keepAnswering() override {
        if (!stopped)
            stopped = driveFixture(QStringLiteral("stop"));
        return true;
    }
    bool stopped = false;

private:
    PrintContent content_;
};

// The longest the program may go without answering while the print system keeps it waiting:
// well under libcups's own deaf waits (a second for a "100 Continue", seconds to connect), with
// room for two tenth-of-a-second slices in a row and the print-out's drawing between them on a
// loaded machine.
constexpr qint64 DeafLimitMs = 700;

PrintContent shortList(const QString& header) {
    return PrintContent{{QString(), header},
                        {QStringLiteral("5, 19, 23, 31, 40, 47") + QChar::ParagraphSeparator +
                             QStringLiteral("end"),
                         {},
                         {},
                         0}};
}

// What a print-out ended in: the failure's text, or empty when it was handed over.
QString printed(Printing& printing, PrintOutSource& printOut) {
    try {
        printing.print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
    } catch (const Failure& failure) {
        return QString::fromStdString(failure.message());
    }
    return {};
}

// The print system's own address in its failures: the scheduler's socket, or its host and port.
QString scheduler() {
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(QLatin1Char('/')) ? server
                                               : QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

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
        printOut.ended();
        qInfo("handed over in %lld ms; the longest the program did not answer: %lld ms",
              took.elapsed(), printOut.longestDeaf);
        QVERIFY(took.elapsed() > 6000); // more than one answer time in all
        // libcups's own requests wait a second for the scheduler's "100 Continue" without
        // calling back; none of ours does.
        QVERIFY2(printOut.longestDeaf < DeafLimitMs,
                 qPrintable(QString::number(printOut.longestDeaf)));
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

    // The user's own default printer is found where libcups finds it, LPDEST, then PRINTER
    // (but "lp"), then the user's lpoptions, before the system's default; one that is not
    // there is named, with where the user set it (never taken for no default printer at all).
    // The look-up keeps the program answering however slowly the scheduler answers.
    void usersOwnDefaultPrinterIsHonoured_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message"); // empty: the job goes through; %1 the home folder
        QTest::newRow("LPDEST names no printer")
            << QByteArray("LPDEST") << QByteArray("Gone")
            << QStringLiteral("The default printer Gone set in LPDEST is not there");
        QTest::newRow("LPDEST names the printer and an instance")
            << QByteArray("LPDEST") << QByteArray("PickoraPDF/draft") << QString();
        QTest::newRow("PRINTER names no printer")
            << QByteArray("PRINTER") << QByteArray("Gone")
            << QStringLiteral("The default printer Gone set in PRINTER is not there");
        QTest::newRow("PRINTER is lp: the system's default")
            << QByteArray("PRINTER") << QByteArray("lp") << QString();
        QTest::newRow("lpoptions names no printer")
            << QByteArray("lpoptions") << QByteArray("Default Gone/draft sides=one-sided")
            << QStringLiteral("The default printer Gone set in %1/.cups/lpoptions is not there");
    }
    void usersOwnDefaultPrinterIsHonoured() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const auto restore = qScopeGuard([&] {
            qunsetenv("LPDEST");
            qunsetenv("PRINTER");
            qputenv("HOME", oldHome);
        });
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        qputenv("HOME", QFile::encodeName(home.path()));
        if (variable == "lpoptions") {
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral(".cups")));
            QFile options(home.filePath(QStringLiteral(".cups/lpoptions")));
            QVERIFY(options.open(QIODevice::WriteOnly));
            options.write("# the user's own\n" + value + "\n");
        } else {
            qputenv(variable.constData(), value);
        }
        const SlowScheduler slow(1.2);
        QVERIFY(slow.ready());
        AnsweringPrintOut printOut(shortList(QStringLiteral("Printed: my default")));
        Printing printing;
        const QString ended = printed(printing, printOut);
        printOut.ended();
        QCOMPARE(ended, message.contains(QLatin1String("%1")) ? message.arg(home.path()) : message);
        QVERIFY2(printOut.longestDeaf < DeafLimitMs,
                 qPrintable(QString::number(printOut.longestDeaf)));
        if (message.isEmpty()) {
            QVERIFY(waitForOutput());
            QCOMPARE(textsOf(readPdf()).first(), QStringLiteral("Printed: my default"));
        }
    }

    // A scheduler stopped at any step of a job is reported as what it is, a print system that
    // cannot be reached and why; never as no default printer, a printer gone, or with the
    // text of the last answer that came ("successful-ok").
    void stoppedSchedulerIsNamedAsTheCause_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("the look-up") << "look-up";
        QTest::newRow("the settings") << "settings";
        QTest::newRow("the job") << "job";
    }
    void stoppedSchedulerIsNamedAsTheCause() {
        QFETCH(QString, step);
        QTemporaryFile pdf;
        QVERIFY(pdf.open());
        pdf.write("%PDF-1.4\n%%EOF\n");
        pdf.close();
        PrintSystem system;
        QString message;
        try {
            const auto stopHere = [&step](const char* here) {
                if (step == QLatin1String(here))
                    QVERIFY(driveFixture(QStringLiteral("stop")));
            };
            stopHere("look-up");
            const QString printer = system.defaultPrinter().value_or(QString());
            QCOMPARE(printer, QStringLiteral("PickoraPDF"));
            stopHere("settings");
            system.settings(printer);
            stopHere("job");
            system.submit(printer, pdf.fileName());
        } catch (const Failure& failure) {
            message = QString::fromStdString(failure.message());
        }
        const QRegularExpression cause(
            QStringLiteral("^The print system at %1 cannot be reached: "
                           "(No such file or directory|Connection refused)$")
                .arg(QRegularExpression::escape(scheduler())));
        QVERIFY2(cause.match(message).hasMatch(), qPrintable(message));
    }

    // A print system that stops while the run's printer is asked for its settings has not
    // shown the printer to be gone: the run keeps its printer, and once the scheduler is back
    // the next print-out goes to it.
    void printerIsKeptWhenThePrintSystemStops() {
        Printing printing;
        FixedPrintOut first(shortList(QStringLiteral("first")));
        QCOMPARE(printed(printing, first), QString());
        QVERIFY(waitForOutput());
        QFile::remove(outputPdf());

        QVERIFY(driveFixture(QStringLiteral("freeze")));
        StoppingPrintOut second(shortList(QStringLiteral("second")));
        const QString message = printed(printing, second);
        QVERIFY(second.stopped);
        QVERIFY2(message.startsWith(QStringLiteral("The print system at %1 ").arg(scheduler())),
                 qPrintable(message));
        QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("PickoraPDF")));

        QVERIFY(driveFixture(QStringLiteral("start")));
        FixedPrintOut third(shortList(QStringLiteral("third")));
        QCOMPARE(printed(printing, third), QString());
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).first(), QStringLiteral("third"));
    }

    // Connecting keeps the program answering, the first connection and each one made again
    // inside a request (after the scheduler's "Connection: close", or a connection it dropped
    // without a word), whether the scheduler takes the connection or never does.
    void connectingKeepsTheProgramAnswering_data() {
        QTest::addColumn<QStringList>("relay");
        QTest::addColumn<QString>("message"); // empty: the job goes through
        const QString noAnswer = QStringLiteral("The print system does not answer");
        QTest::newRow("first connection never taken")
            << QStringList{QStringLiteral("--connections"), QStringLiteral("0")} << noAnswer;
        QTest::newRow("connection closed after each answer")
            << QStringList{QStringLiteral("--close")} << QString();
        QTest::newRow("connection dropped after each answer")
            << QStringList{QStringLiteral("--drop")} << QString();
        QTest::newRow("connection closed, the next never taken")
            << QStringList{QStringLiteral("--close"), QStringLiteral("--connections"),
                           QStringLiteral("1")}
            << noAnswer;
        QTest::newRow("connection dropped, the next never taken")
            << QStringList{QStringLiteral("--drop"), QStringLiteral("--connections"),
                           QStringLiteral("1")}
            << noAnswer;
    }
    // Connecting again after the scheduler closed or dropped the connection keeps the program
    // answering; a connection the scheduler never takes is the one deaf wait (libcups's connect
    // calls nothing back), bounded by the answer time and reported as no answer.
    void connectingKeepsTheProgramAnswering() {
        QFETCH(QStringList, relay);
        QFETCH(QString, message);
        const SlowScheduler slow(0.3, true, relay);
        QVERIFY(slow.ready());
        AnsweringPrintOut printOut(shortList(QStringLiteral("Printed: reconnected")));
        Printing printing;
        QElapsedTimer took;
        took.start();
        const QString ended = printed(printing, printOut);
        printOut.ended();
        qInfo("ended in %lld ms; the longest the program did not answer: %lld ms", took.elapsed(),
              printOut.longestDeaf);
        QCOMPARE(ended, message);
        if (message.isEmpty()) {
            QVERIFY2(printOut.longestDeaf < DeafLimitMs,
                     qPrintable(QString::number(printOut.longestDeaf)));
            QVERIFY(waitForOutput());
            QCOMPARE(textsOf(readPdf()).first(), QStringLiteral("Printed: reconnected"));
        } else {
            QVERIFY2(printOut.longestDeaf < 5000 + DeafLimitMs,
                     qPrintable(QString::number(printOut.longestDeaf)));
            QVERIFY(took.elapsed() < 8000);
        }
    }

    // The connection breaks after the print file went out whole, before the scheduler's answer
    // (a scheduler restarting, a reset on the way to a print server): the scheduler may hold
    // the job, so it is never sent again, and the box says so and names the printer.
    void jobWhoseAnswerIsLostIsNeverSentTwice() {
        const SlowScheduler relay(0, false, {QStringLiteral("--lose-job-answer")});
        QVERIFY(relay.ready());
        const int jobsBefore = jobsKnown();
        FixedPrintOut printOut(shortList(QStringLiteral("Printed: once")));
        Printing printing;
        const QString message = printed(printing, printOut);
        QVERIFY(waitForOutput());
        QCOMPARE(jobsKnown() - jobsBefore, 1);
        QCOMPARE(message, QStringLiteral("The connection to the print system at %1 broke before it "
                                         "confirmed the job: the printer PickoraPDF may have "
                                         "taken it")
                              .arg(QString::fromUtf8(relay.server())));
        QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("PickoraPDF")));
    }

    // A print server that asks for a password (HTTP Basic, here a relay in front of the private
    // scheduler) gets it from the user, asked once, naming the server and the user; a password
    // it refuses, or none given, ends the print-out with what happened.
    void printServerAskingForAPassword_data() {
        QTest::addColumn<std::optional<std::string>>("given");
        QTest::addColumn<QString>("message"); // empty: the job goes through; %1 the server
        QTest::newRow("the right password") << std::optional<std::string>("s3cret:ä") << QString();
        QTest::newRow("a wrong password")
            << std::optional<std::string>("guess")
            << QStringLiteral("The print system at %1 did not accept the password of the user %2");
        QTest::newRow("none given")
            << std::optional<std::string>()
            << QStringLiteral("The print system at %1 asked for the "
                              "password of the user %2, and none was given");
    }
    void printServerAskingForAPassword() {
        QFETCH(std::optional<std::string>, given);
        QFETCH(QString, message);
        const QString user = QString::fromUtf8(cupsUser());
        const SlowScheduler server(0, true, {QStringLiteral("--basic"), user + ":s3cret:ä"});
        QVERIFY(server.ready());
        class AskedPrintOut final : public PrintOutSource {
        public:
            PrintContent content() override { return shortList(QStringLiteral("Printed: mine")); }
            bool keepAnswering() override { return true; }
            std::optional<std::string> password(const QString& server,
                                                const QString& user) override {
                asked << server + QLatin1Char(' ') + user;
                return given;
            }
            std::optional<std::string> given;
            QStringList asked;
        } printOut;
        printOut.given = given;
        const int jobsBefore = jobsKnown();
        Printing printing;
        const QString ended = printed(printing, printOut);
        const QString address = QString::fromUtf8(server.server());
        QCOMPARE(ended, message.isEmpty() ? message : message.arg(address, user));
        QCOMPARE(printOut.asked, QStringList{address + QLatin1Char(' ') + user});
        if (message.isEmpty()) {
            QVERIFY(waitForOutput());
            QCOMPARE(textsOf(readPdf()).first(), QStringLiteral("Printed: mine"));
        } else {
            QCOMPARE(jobsKnown(), jobsBefore);
        }
    }

    // An office's scheduler that takes a job only from a user who proves who they are gets the
    // job from the local user, proven by the local socket's peer credentials, as libcups does.
    void schedulerAskingWhoPrintsGetsTheJob() {
        QVERIFY(driveFixture(QStringLiteral("require-auth")));
        const auto openAgain = qScopeGuard([] { driveFixture(QStringLiteral("no-auth")); });
        FixedPrintOut printOut(shortList(QStringLiteral("Printed: as myself")));
        Printing printing;
        QCOMPARE(printed(printing, printOut), QString());
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()).first(), QStringLiteral("Printed: as myself"));
        const QStringList jobs =
            runCommand(QStringLiteral("lpstat"),
                       {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!jobs.isEmpty());
        QCOMPARE(jobs.last().simplified().section(QLatin1Char(' '), 1, 1),
                 QString::fromUtf8(cupsUser()));
    }

    // A scheduler that requires encryption on its network address ("426 Upgrade Required")
    // gets the job over TLS, as libcups would send it.
    void schedulerRequiringEncryptionGetsTheJob() {
        QVERIFY(driveFixture(QStringLiteral("tls")));
        const auto plainAgain = qScopeGuard([] { driveFixture(QStringLiteral("no-tls")); });
        QFile address(cupsDir() + QStringLiteral("/tls-server"));
        // Loopback is never asked to encrypt. CI must run this test: a skip there would pass
        // a route that is never tried.
        if (!address.open(QIODevice::ReadOnly)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("this machine has no network address but loopback: the demand for "
                      "encryption cannot be tried");
            QSKIP("this machine has no network address but loopback");
        }
        const QByteArray server = address.readAll().trimmed();
        cupsSetServer(server.constData());
        const auto localAgain = qScopeGuard([] { cupsSetServer(nullptr); });
        QTemporaryFile pdf;
        QVERIFY(pdf.open());
        {
            QPdfWriter writer(&pdf);
            QPainter painter(&writer);
            painter.drawText(QPointF(100, 100), QStringLiteral("encrypted"));
        }
        pdf.close();
        // The job is the first request: it must meet the demand itself, and still go out whole.
        try {
            PrintSystem system;
            system.submit(QStringLiteral("PickoraPDF"), pdf.fileName());
        } catch (const Failure& failure) {
            QFAIL(failure.what());
        }
        QVERIFY(waitForOutput());
        QCOMPARE(textsOf(readPdf()), QStringList{QStringLiteral("encrypted")});
    }

    // A translation may put a message's parts in another order: the printer's name and the
    // scheduler's own words go where it puts them, as they are.
    void translationPutsThePartsInItsOrder() {
        class Reordering final : public QTranslator {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*,
                              int) const override {
                if (qstrcmp(context, "pickora::PrintFailures") == 0 &&
                    qstrcmp(source, "The printer %1 did not take the job: %2") == 0)
                    return QStringLiteral("%2 (%1)");
                return {};
            }
        } reordering;
        QVERIFY(QCoreApplication::installTranslator(&reordering));
        const auto untranslated =
            qScopeGuard([&reordering] { QCoreApplication::removeTranslator(&reordering); });
        QVERIFY(driveFixture(QStringLiteral("reject")));
        const auto accepting = qScopeGuard([] { driveFixture(QStringLiteral("accept")); });
        Printing printing;
        FixedPrintOut printOut(PrintContent{{}, {QStringLiteral("1, 2, 3"), {}, {}, 0}});
        try {
            printing.print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, printOut);
            QFAIL("a job the queue refused was reported as sent");
        } catch (const Failure& failure) {
            const QString message = QString::fromStdString(failure.message());
            QVERIFY2(QRegularExpression(
                         QStringLiteral(R"(^Destination "PickoraPDF" is not accepting jobs\. )"
                                        R"(\(PickoraPDF\)$)"))
                         .match(message)
                         .hasMatch(),
                     qPrintable(message));
        }
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
