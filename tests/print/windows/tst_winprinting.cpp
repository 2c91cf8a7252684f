// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The print-out on Windows, through the spooler to the private CUPS scheduler (under wine,
// whose printers are the scheduler's queues): every refusal is reported, never confirmed; a
// job that fails is deleted, never printed in part; the run's printer is never replaced by
// another; the job's name is empty; the scheduler gets a job once, whole, and nothing of it
// before the spooler has all of it; each language's text comes out in glyphs that exist, in the
// order it is read in.

#include "core/Failure.h"
#include "print/PrintOutSource.h"
#include "print/Printing.h"
#include "print/windows/WinSpooler.h"
#include "tests/common/SetLinesPrintOut.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <thread>

using namespace pickora;

namespace {

const QString Queue = QStringLiteral("PickoraPDF");

// Starts bash with the arguments. Wine's CreateProcessW, starting a program of the machine it
// runs on, resumes and closes a thread handle it never set: whatever value its stack held there
// (once the registry's own key, after which the spooler had no printers). Started from a thread
// of its own, the stack it finds is fresh, and holds no handle of ours. Not QProcess, which
// calls CreateProcessW in the test's own thread.
bool startHostProgram(const QStringList& arguments) {
    std::wstring command = L"/bin/bash";
    for (const QString& argument : arguments)
        command += L" \"" + argument.toStdWString() + L'"';
    bool started = false;
    std::thread([&] {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                 nullptr, nullptr, &startup, &process) != FALSE;
        for (const HANDLE handle : {process.hThread, process.hProcess})
            if (handle)
                CloseHandle(handle);
    }).join();
    return started;
}

// A program of the machine wine runs on, by its path there. A Windows process cannot wait for
// one (wine gives it no handle that ends), so a script of ours runs it and leaves its output
// and exit status in files.
QString runHost(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    static int calls = 0;
    const QString base = QStringLiteral("/tmp/pickora-winprinting-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++calls);
    const QString out = base + QStringLiteral(".out");
    const QString status = base + QStringLiteral(".status");
    const auto hostFile = [](const QString& path) { return QStringLiteral("Z:") + path; };
    if (!startHostProgram(QStringList{QStringLiteral(PICKORA_HOST_RUN), out, status, program} +
                          arguments)) {
        qWarning("%s did not start", qPrintable(program));
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(hostFile(status)) && clock.elapsed() < 60000)
        QThread::msleep(20);
    QFile said(hostFile(out));
    QFile code(hostFile(status));
    if (!code.open(QIODevice::ReadOnly) || !said.open(QIODevice::ReadOnly)) {
        qWarning("%s did not finish", qPrintable(program));
        return {};
    }
    if (exitCode)
        *exitCode = code.readAll().trimmed().toInt();
    QString text = QString::fromUtf8(said.readAll());
    said.remove();
    code.remove();
    return text;
}

QString cupsDir() {
    return qEnvironmentVariable("PICKORA_CUPS_DIR");
}

bool driveFixture(const QString& command) {
    int code = -1;
    const QString said =
        runHost(QStringLiteral("/bin/bash"),
                {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"), command, cupsDir()}, &code);
    if (code != 0)
        qWarning("fixture %s: %s", qPrintable(command), qPrintable(said));
    return code == 0;
}

// Every job the scheduler knows of, finished or not, one line each; or those of one queue.
QStringList schedulerJobs(const QString& queue = {}) {
    QStringList arguments{QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")};
    if (!queue.isEmpty())
        arguments << queue;
    return runHost(QStringLiteral("/usr/bin/lpstat"), arguments).split(u'\n', Qt::SkipEmptyParts);
}

// The queue's newest job, by its id; 0 when it has none.
int newestJob() {
    int newest = 0;
    for (const QString& line : schedulerJobs(Queue))
        newest = std::max(newest, line.section(u' ', 0, 0).section(u'-', -1).toInt());
    return newest;
}

// The name the scheduler has for a job, read from the job itself over IPP; nothing when it
// gave none. What ipptool said goes to said.
std::optional<QString> schedulerJobName(int job, QString* said) {
    const QString socket = QString::fromUtf8(QUrl::toPercentEncoding(
        QString::fromLocal8Bit(qgetenv("CUPS_SERVER")), QByteArray(), QByteArray("/")));
    int code = -1;
    const QString answer =
        runHost(QStringLiteral("/usr/bin/ipptool"),
                {QStringLiteral("-tv"), QStringLiteral("-d"), QStringLiteral("job=%1").arg(job),
                 QStringLiteral("ipp://%1/printers/%2").arg(socket, Queue),
                 QStringLiteral(PICKORA_JOBNAME_TEST)},
                &code);
    *said = QStringLiteral("ipptool exited with %1:\n%2").arg(code).arg(answer);
    for (const QString& line : answer.split(u'\n'))
        if (line.trimmed().startsWith(QStringLiteral("job-name ")))
            return line.section(QStringLiteral(" = "), 1);
    return std::nullopt;
}

// The jobs this machine's spooler holds for the printer.
int spooledJobs(const QString& printer) {
    std::wstring name = printer.toStdWString();
    HANDLE handle = nullptr;
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        return -1;
    const auto closing = qScopeGuard([handle] { ClosePrinter(handle); });
    DWORD needed = 0;
    DWORD returned = 0;
    EnumJobsW(handle, 0, 1000, 1, nullptr, 0, &needed, &returned);
    if (needed == 0)
        return 0;
    QByteArray buffer(static_cast<qsizetype>(needed), '\0');
    if (!EnumJobsW(handle, 0, 1000, 1, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed,
                   &returned))
        return -1;
    return static_cast<int>(returned);
}

// Wine's own spooler, with what the print job asks of it written down; optionally with the
// printer's setting "Print directly to the printer".
class WatchedSpooler final : public WinSpooler {
public:
    explicit WatchedSpooler(bool direct)
        : direct_(direct) {}

    QStringList log;

    BOOL getPrinter(HANDLE handle, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) override {
        const BOOL done = WinSpooler::getPrinter(handle, level, buffer, size, needed);
        if (done && direct_ && level == 2)
            reinterpret_cast<PRINTER_INFO_2W*>(buffer)->Attributes |= PRINTER_ATTRIBUTE_DIRECT;
        return done;
    }
    BOOL setJob(HANDLE handle, DWORD job, DWORD command) override {
        const BOOL done = WinSpooler::setJob(handle, job, command);
        const QString what = command == JOB_CONTROL_PAUSE    ? QStringLiteral("Pause")
                             : command == JOB_CONTROL_RESUME ? QStringLiteral("Resume")
                             : command == JOB_CONTROL_DELETE ? QStringLiteral("Delete")
                                                             : QString::number(command);
        log << what + (done ? QStringLiteral(" done") : QStringLiteral(" refused"));
        return done;
    }
    int startDoc(HDC dc, const DOCINFOW* document) override {
        return step(QStringLiteral("StartDoc"), WinSpooler::startDoc(dc, document));
    }
    int startPage(HDC dc) override {
        return step(QStringLiteral("StartPage"), WinSpooler::startPage(dc));
    }
    int endPage(HDC dc) override {
        return step(QStringLiteral("EndPage"), WinSpooler::endPage(dc));
    }
    int endDoc(HDC dc) override { return step(QStringLiteral("EndDoc"), WinSpooler::endDoc(dc)); }
    int abortDoc(HDC dc) override {
        return step(QStringLiteral("AbortDoc"), WinSpooler::abortDoc(dc));
    }

private:
    int step(const QString& call, int result) {
        log << call + (result > 0 ? QString() : QStringLiteral(" failed"));
        return result;
    }

    bool direct_;
};

std::optional<std::string> printFailure(Printing& printing, PrintOutSource& source) {
    try {
        printing.print(SetLinesPrintOut::font(), Qt::black, source);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return std::nullopt;
}

// A print-out of a header and a few set lines in the font of the faces given, answering to the
// end.
class LanguagePrintOut final : public PrintOutSource {
public:
    LanguagePrintOut(QStringList header, QStringList lines, QStringList faces)
        : header_(std::move(header))
        , lines_(std::move(lines))
        , faces_(std::move(faces)) {}

    PrintContent content() override {
        ListSnapshot list;
        list.text = lines_.join(QChar::ParagraphSeparator);
        list.font = font();
        return {header_, list};
    }
    bool keepAnswering() override { return true; }

    QFont font() const {
        QFont font(faces_.constFirst(), 8);
        font.setFamilies(faces_);
        return font;
    }

private:
    QStringList header_;
    QStringList lines_;
    QStringList faces_;
};

// Text as it is compared with the PDF's: its characters in the form the PDF names their glyphs
// by (the Kangxi radical "⽇" for "日": one glyph), without the marks of direction, which the
// PDF's text has where its reader put them, and with single spaces. A line with right-to-left
// words also without its spaces and colons: the PDF's reader gives the line's words in the
// order they are read in, but puts a colon between a word and a number on the side its own
// reading gives.
QString comparable(const QString& text) {
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    static const QRegularExpression rightToLeft(QStringLiteral("[\\p{Hebrew}\\p{Arabic}]"));
    static const QRegularExpression spacesAndColons(QStringLiteral("[\\s:]"));
    QString shown = text.normalized(QString::NormalizationForm_KC).remove(marks).simplified();
    if (shown.contains(rightToLeft))
        shown.remove(spacesAndColons);
    return shown;
}

// The pages of the last print file the scheduler's queue wrote.
int printedPages() {
    const QString said =
        runHost(QStringLiteral("/usr/bin/pdfinfo"), {cupsDir() + QStringLiteral("/out/job.pdf")});
    for (const QString& line : said.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.section(u':', 1).trimmed().toInt();
    return -1;
}

// Waits without taking events: the test has no window that needs them, and under wine, once the
// test has started programs of the machine it runs on, the thread's wait for messages can keep
// reporting input that never comes, so that Qt's event loop never returns.
void pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool waitForJobs(int count) {
    for (int i = 0; i < 300; ++i) {
        const QString pending = runHost(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-o")});
        if (pending.trimmed().isEmpty() && schedulerJobs().size() == count)
            return true;
        pause(100);
    }
    return false;
}

} // namespace

class TestWinPrinting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY2(!cupsDir().isEmpty(), "needs the private scheduler (PICKORA_CUPS_DIR)");
        QVERIFY(driveFixture(QStringLiteral("accept")));
        QFile::remove(cupsDir() + QStringLiteral("/out/job.pdf"));
    }

    void wholeJobIsHandedOverWithNoName() {
        const int before = schedulerJobs().size();
        Printing printing;
        SetLinesPrintOut source;
        const auto failure = printFailure(printing, source);
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(printing.lastJob().pages >= 3);
        QVERIFY(waitForJobs(before + 1));
        QVERIFY(QFile(cupsDir() + QStringLiteral("/out/job.pdf")).size() > 0);
        const int job = newestJob();
        QVERIFY(job > 0);
        QString said;
        const std::optional<QString> name = schedulerJobName(job, &said);
        QVERIFY2(name, qPrintable(said));
        QCOMPARE(*name, QString());
    }

    void refusedJobIsReported() {
        const int before = schedulerJobs().size();
        QVERIFY(driveFixture(QStringLiteral("reject")));
        Printing printing;
        SetLinesPrintOut source;
        const auto failure = printFailure(printing, source);
        QVERIFY2(failure, "a job the print system refused was reported as sent");
        QVERIFY2(
            failure->starts_with("The print spooler refused the job for the printer PickoraPDF: "),
            failure->c_str());
        QCOMPARE(schedulerJobs().size(), before);
        QCOMPARE(spooledJobs(Queue), 0);
        // The printer is still the run's: once it takes jobs again, the next one goes there.
        QVERIFY(driveFixture(QStringLiteral("accept")));
        const auto again = printFailure(printing, source);
        QVERIFY2(!again, again ? again->c_str() : "");
        QVERIFY(waitForJobs(before + 1));
    }

    void failureMidJobLeavesNoJob() {
        const int before = schedulerJobs().size();
        Printing printing;
        SetLinesPrintOut source(2);
        const auto failure = printFailure(printing, source);
        QVERIFY2(failure, "a print-out abandoned on its second page was reported as sent");
        QCOMPARE(*failure, std::string("The print-out was abandoned"));
        QCOMPARE(spooledJobs(Queue), 0);
        pause(2000); // anything handed over would be in the scheduler by now
        QCOMPARE(schedulerJobs().size(), before);
        QVERIFY(!QFile::exists(cupsDir() + QStringLiteral("/out/job.pdf")));
        // Nothing of it holds the printer: the next job goes through.
        SetLinesPrintOut whole;
        const auto next = printFailure(printing, whole);
        QVERIFY2(!next, next ? next->c_str() : "");
        QVERIFY(waitForJobs(before + 1));
    }

    void jobIsHeldUntilWholeThenLetGo_data() {
        QTest::addColumn<bool>("direct");
        QTest::newRow("spooled") << false;
        QTest::newRow("printing directly") << true;
    }
    // The spooler gets the pages only once all are drawn, holds a spooled job paused until it
    // has all of them and then lets it go; the scheduler gets it once, whole, and nothing of it
    // while it is sent. (Wine's spooler takes the pause without holding the job: it sends
    // nothing before EndDoc, and has forgotten the job by the time it is let go.)
    void jobIsHeldUntilWholeThenLetGo() {
        QFETCH(bool, direct);
        const int before = schedulerJobs().size();
        WatchedSpooler spooler(direct);
        const WinSpooler::StandIn standIn(spooler);
        Printing printing;
        SetLinesPrintOut source;
        // The scheduler's jobs each time the job asked, once its document had opened.
        QList<int> seen;
        source.onAsked = [&] {
            if (spooler.log.contains(QStringLiteral("StartDoc")))
                seen << schedulerJobs().size();
        };
        const auto failure = printFailure(printing, source);
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        const int pages = printing.lastJob().pages;
        QVERIFY(pages >= 3);

        const QString log = spooler.log.join(u',');
        QCOMPARE(spooler.log.value(0), QStringLiteral("StartDoc"));
        if (direct) {
            QVERIFY2(!log.contains(QStringLiteral("Pause")) &&
                         !log.contains(QStringLiteral("Resume")),
                     qPrintable(log));
            QCOMPARE(spooler.log.constLast(), QStringLiteral("EndDoc"));
        } else {
            QCOMPARE(spooler.log.value(1), QStringLiteral("Pause done"));
            QCOMPARE(spooler.log.value(spooler.log.size() - 2), QStringLiteral("EndDoc"));
            QVERIFY2(spooler.log.constLast().startsWith(QStringLiteral("Resume ")),
                     qPrintable(log));
        }
        QCOMPARE(spooler.log.count(QStringLiteral("EndPage")), pages);
        QVERIFY2(!log.contains(QStringLiteral("Delete")) &&
                     !log.contains(QStringLiteral("AbortDoc")),
                 qPrintable(log));
        QCOMPARE(seen, QList<int>(pages, before));

        QVERIFY(waitForJobs(before + 1));
        QCOMPARE(printedPages(), pages);
        pause(1000); // a second copy would be in the scheduler by now
        QCOMPARE(schedulerJobs().size(), before + 1);
    }

    void abandonedWhileSentLeavesNoJob_data() {
        QTest::addColumn<bool>("direct");
        QTest::newRow("spooled") << false;
        QTest::newRow("printing directly") << true;
    }
    // The program ends while the pages go to the spooler, after the second: the job is deleted
    // from the spooler, and nothing reaches the scheduler.
    void abandonedWhileSentLeavesNoJob() {
        QFETCH(bool, direct);
        const int before = schedulerJobs().size();
        WatchedSpooler spooler(direct);
        const WinSpooler::StandIn standIn(spooler);
        Printing printing;
        SetLinesPrintOut whole;
        const auto first = printFailure(printing, whole);
        QVERIFY2(!first, first ? first->c_str() : "");
        QVERIFY(waitForJobs(before + 1));
        QFile::remove(cupsDir() + QStringLiteral("/out/job.pdf"));
        spooler.log.clear();

        // Asked after each page drawn but the last, then after each page sent.
        SetLinesPrintOut source(printing.lastJob().pages - 1 + 2);
        const auto failure = printFailure(printing, source);
        QVERIFY2(failure, "a print-out abandoned while it was sent was reported as sent");
        QCOMPARE(*failure, std::string("The print-out was abandoned"));
        QCOMPARE(spooler.log.count(QStringLiteral("EndPage")), 2);
        // Wine's AbortDoc reports a failure and its spooler ignores the deletion: what counts
        // is that the job never reaches the scheduler.
        const QStringList after =
            spooler.log.mid(spooler.log.lastIndexOf(QStringLiteral("EndPage")) + 1);
        QVERIFY2(after.size() == 2 && after[0].startsWith(QStringLiteral("AbortDoc")) &&
                     after[1].startsWith(QStringLiteral("Delete ")),
                 qPrintable(spooler.log.join(u',')));
        QCOMPARE(spooledJobs(Queue), 0);
        pause(2000); // anything handed over would be in the scheduler by now
        QCOMPARE(schedulerJobs().size(), before + 1);
        QVERIFY(!QFile::exists(cupsDir() + QStringLiteral("/out/job.pdf")));
    }

    // Each language's header and lines, read back from the scheduler's PDF as they were printed:
    // each piece in the first face of the font's chain that has all of it, else in the face
    // GDI gives for its script, never in empty boxes; right to left text in the order it is
    // read in. Wine's PostScript driver leaves text the PDF's reader can give back only for
    // faces whose glyphs are named by their characters (DejaVu Sans and WenQuanYi Zen Hei here,
    // not Carlito), and prints the PostScript outlines of Noto Sans CJK as nothing: the chains
    // here put those faces where the program's have Carlito and Noto Sans CJK, after the
    // Windows faces the printer here does not have.
    void printOutInTheLanguage_data() {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("printedIn"); // the faces the PDF embeds, as it names them
        const QStringList sets{QStringLiteral("1, 12, 23, 34, 45, 48"),
                               QStringLiteral("7, 9, 16, 30, 41, 47")};
        const auto header = [](const QString& printed, const QString& heading) {
            return QStringList{QString(), printed, QString(), heading, QString()};
        };
        QTest::newRow("ja")
            << QStringList{QStringLiteral("DejaVu Sans"),       QStringLiteral("Yu Gothic UI"),
                           QStringLiteral("Meiryo UI"),         QStringLiteral("MS UI Gothic"),
                           QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK JP")}
            << header(QStringLiteral("印刷日時: 2026/12/18 13:05:09"), QStringLiteral("予想数字:"))
            << sets << QStringList{QStringLiteral("DejaVuSans"), QStringLiteral("WenQuanYiZenHei")};
        QTest::newRow("zh_CN") << QStringList{QStringLiteral("DejaVu Sans"),
                                              QStringLiteral("Microsoft YaHei UI"),
                                              QStringLiteral("Microsoft YaHei"),
                                              QStringLiteral("SimSun"),
                                              QStringLiteral("WenQuanYi Zen Hei"),
                                              QStringLiteral("Noto Sans CJK SC")}
                               << header(QStringLiteral("打印时间：2026/12/18 13:05:09"),
                                         QStringLiteral("您的选号："))
                               << sets
                               << QStringList{QStringLiteral("DejaVuSans"),
                                              QStringLiteral("WenQuanYiZenHei")};
        const QString hebrewPrinted =
            QStringLiteral("הודפס: \u2066%1\u2069 בשעה \u2066%2\u2069")
                .arg(QStringLiteral("18.12.2026"), QStringLiteral("13:05:09"));
        QTest::newRow("he") << QStringList{QStringLiteral("DejaVu Sans")}
                            << header(hebrewPrinted, QStringLiteral("המספרים שלך:")) << sets
                            << QStringList{QStringLiteral("DejaVuSans")};
        // Carlito has no Hebrew, and no face of the chain follows it: GDI's face for Hebrew
        // draws the header (its lines of digits would be Carlito's, which the PDF does not give
        // back).
        QTest::newRow("he, the system's face")
            << QStringList{QStringLiteral("Carlito")}
            << header(hebrewPrinted, QStringLiteral("המספרים שלך:")) << QStringList()
            << QStringList{QStringLiteral("DejaVuSans")};
        QTest::newRow("ru") << QStringList{QStringLiteral("DejaVu Sans")}
                            << header(QStringLiteral("Напечатано: 18.12.2026 в 13:05:09"),
                                      QStringLiteral("Ваши числа:"))
                            << sets << QStringList{QStringLiteral("DejaVuSans")};
    }
    void printOutInTheLanguage() {
        QFETCH(QStringList, faces);
        QFETCH(QStringList, header);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, printedIn);
        const int before = schedulerJobs().size();
        Printing printing;
        LanguagePrintOut source(header, lines, faces);
        try {
            printing.print(source.font(), Qt::black, source);
        } catch (const Failure& failure) {
            QFAIL(failure.message().c_str());
        }
        QVERIFY(waitForJobs(before + 1));
        const QString pdf = cupsDir() + QStringLiteral("/out/job.pdf");

        QStringList expected;
        for (const QString& line : header + lines)
            if (!line.isEmpty())
                expected << comparable(line);
        QStringList read;
        for (const QString& line :
             runHost(QStringLiteral("/usr/bin/pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                 .split(u'\n'))
            if (!comparable(line).isEmpty())
                read << comparable(line);
        QCOMPARE(read, expected);

        const QString fonts = runHost(QStringLiteral("/usr/bin/pdffonts"), {pdf});
        QStringList embedded;
        for (const QString& line : fonts.split(u'\n').mid(2))
            if (!line.trimmed().isEmpty())
                embedded << line.section(u' ', 0, 0).section(u'+', 1);
        embedded.sort();
        QCOMPARE(embedded, printedIn);
    }

    // Last: it takes the queue away.
    void printerThatWentAwayIsNeverReplaced() {
        Printing printing;
        SetLinesPrintOut source;
        const auto first = printFailure(printing, source);
        QVERIFY2(!first, first ? first->c_str() : "");
        QCOMPARE(printing.printer(), std::optional<QString>(Queue));
        QVERIFY(waitForJobs(schedulerJobs().size()));

        // The queue goes, and another one becomes the default.
        const auto restore = qScopeGuard([] {
            runHost(QStringLiteral("/usr/sbin/lpadmin"),
                    {QStringLiteral("-x"), QStringLiteral("Other")});
            driveFixture(QStringLiteral("add-queue"));
        });
        QVERIFY(driveFixture(QStringLiteral("remove-queue")));
        int code = -1;
        runHost(QStringLiteral("/usr/sbin/lpadmin"),
                {QStringLiteral("-p"), QStringLiteral("Other"), QStringLiteral("-E"),
                 QStringLiteral("-v"), QStringLiteral("file://%1/out/other.pdf").arg(cupsDir()),
                 QStringLiteral("-m"), QStringLiteral("raw")},
                &code);
        QCOMPARE(code, 0);
        runHost(QStringLiteral("/usr/sbin/lpadmin"),
                {QStringLiteral("-d"), QStringLiteral("Other")});

        // Wine's spooler still lists the queue it saw at start, so the job is refused at the
        // hand-over, naming the printer that is gone. (The installed program's check shows the
        // spooler that forgets it at once: scripts/package/windows-installer.sh.)
        const auto gone = printFailure(printing, source);
        QVERIFY2(gone, "a print-out to a printer that is gone was reported as sent");
        QVERIFY2(gone->find("the printer PickoraPDF") != std::string::npos ||
                     gone->starts_with("The printer PickoraPDF "),
                 gone->c_str());
        QCOMPARE(printing.printer(), std::optional<QString>(Queue));
        const auto again = printFailure(printing, source);
        QVERIFY2(again && again->find("the printer PickoraPDF") != std::string::npos,
                 again ? again->c_str() : "the second print-out was reported as sent");

        QCOMPARE(schedulerJobs(QStringLiteral("Other")), QStringList());
        QVERIFY(!QFile::exists(cupsDir() + QStringLiteral("/out/other.pdf")));
    }
};

QTEST_MAIN(TestWinPrinting)
#include "tst_winprinting.moc"
