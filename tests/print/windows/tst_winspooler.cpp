// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The print-out on Windows against a spooler of the test's own, which fails where wine's
// spooler cannot: a printer deleted or out of reach, a spooler that refuses a page with one of
// its own codes, GDI that cannot make a font or draw or measure a line, a printer list that
// grows while it is read. Each failure names the printer and its reason, the run's printer is
// dropped only when it is gone, and a job that fails is deleted, never let go.

#include "core/Failure.h"
#include "print/PrintOutSource.h"
#include "print/Printing.h"
#include "print/windows/WinSpooler.h"
#include "tests/common/SetLinesPrintOut.h"

#include <QGuiApplication>
#include <QHash>
#include <QTest>

#include <winspool.h>

#include <cstring>
#include <optional>
#include <vector>

using namespace pickora;

namespace {

// The system's own words for an error, as an error box shows them (no closing full stop).
QString systemText(DWORD code) {
    if (code == ERROR_SUCCESS)
        return QStringLiteral("no reason given");
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER, FormatMessageW allocates the text itself and writes its
    // address through the pointer it is given, hence the cast of &text; length is the number of
    // characters without the terminator. If the code has no message, text stays null and length is
    // 0, so said ends up empty and the fallback below is used.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System messages end with a line break, which trimmed() removes before the full stops are
    // looked at.
    QString said = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
    LocalFree(text);
    // A loop rather than a single chop, so text ending in several full stops still reads cleanly
    // when it is appended after a colon in the expected messages.
    while (said.endsWith(u'.'))
        said.chop(1);
    // Used when the system has no words for the code: an unknown code N gives "system error N", so
    // an expected message can still be built for it.
    return said.isEmpty() ? QStringLiteral("system error %1").arg(code) : said;
}

// A spooler with a few printers that logs what is done to its jobs and fails a call when told:
// the given time it is made (every time for 0), with the given result and last error.
class FakeSpooler final : public WinSpooler {
public:
    // The only id StartDoc hands out. The tests build the log entries "Pause 7" and "Delete 7"
    // from it, so those strings change with it.
    static constexpr int JobId = 7;

    // openPrinter matches these names without regard to case; enumPrinters lists them, and growths
    // appends to this list.
    QStringList printers{QStringLiteral("Office"), QStringLiteral("Other")};
    // Making it empty makes getDefaultPrinter fail with ERROR_FILE_NOT_FOUND.
    QString defaultPrinter = QStringLiteral("Office");
    // Printers added to the list each time it is read, this many times.
    int growths = 0;
    // The printer prints directly, without spooling.
    bool direct = false;
    // Whether the spooler still has the job after EndDoc; one that does not (it sent the job
    // on without waiting to be told) answers for it with this error, as for any unknown job.
    bool keepsEndedJob = true;
    // Set as the last error by setJob and getJob for a job they do not hold; ERROR_SUCCESS models
    // a spooler that refuses without saying why.
    DWORD unknownJobError = ERROR_INVALID_PARAMETER;
    // Entries in call order: spooler steps by name, SetJob commands as "<command> <job>",
    // "CreateDC <printer>" and "Play", each with " failed" when a fault hit it. Drawing calls are
    // only counted, not logged, so a test can compare the log with an exact list.
    QStringList log;
    // Handles opened minus handles closed; every test expects 0 at its end, meaning each opened
    // handle was closed again.
    int openHandles = 0;
    // How many lines had been drawn when the document was opened.
    int linesBeforeDocument = -1;

    // One fault per call name: a second failOn for the same call replaces the first. time counts
    // every call of that name over the spooler's life, from 1, including calls made before failOn;
    // 0 fails them all. result is returned as it is, so a spooler step can be given an SP_ code
    // and a BOOL call FALSE.
    void failOn(const QString& call, int time, int result, DWORD error) {
        faults_[call] = {time, result, error};
    }
    // Call counts are kept, so a later time still counts from the spooler's first call.
    void clearFaults() { faults_.clear(); }
    // Counts only calls that pass through fault(), plus EnumPrinters; a call never made gives 0.
    int calls(const QString& call) const { return calls_.value(call); }

    BOOL openPrinter(const std::wstring& name, HANDLE* handle) override {
        // The fault is checked before the name, so a forced failure hits even a listed printer and
        // is counted either way.
        if (const auto failed = fault(QStringLiteral("OpenPrinter")))
            return *failed;
        if (!printers.contains(QString::fromStdWString(name), Qt::CaseInsensitive)) {
            SetLastError(ERROR_INVALID_PRINTER_NAME);
            return FALSE;
        }
        // The handle's value follows the number of open handles, so values repeat after a close;
        // nothing here reads them back.
        ++openHandles;
        // A made-up handle, only ever given back to this spooler.
        *handle = reinterpret_cast<HANDLE>( // NOLINT(performance-no-int-to-ptr)
            static_cast<quintptr>(0x100 + openHandles));
        return TRUE;
    }
    // Never fails, whatever handle it is given.
    BOOL closePrinter(HANDLE) override {
        --openHandles;
        return TRUE;
    }
    // Serves the usual two-call pattern: a call with too small a buffer reports the size it needs,
    // and the caller asks again with that much.
    BOOL enumPrinters(DWORD, DWORD level, BYTE* buffer, DWORD size, DWORD* needed,
                      DWORD* returned) override {
        // Counted directly rather than through fault(), so EnumPrinters cannot be made to fail;
        // the count lets growingPrinterList check that reading is given up.
        ++calls_[QStringLiteral("EnumPrinters")];
        // The list is copied before it grows, so this call answers for the list as it was and the
        // next call sees one more name. With growths 1: the first call lists 2 names, the second
        // lists 3 and finds a buffer sized for 2 too small, and the third fits.
        const QStringList listed = printers;
        if (growths > 0) {
            --growths;
            // The name uses the size before the append: two printers give "Added 2", then "Added
            // 3".
            printers << QStringLiteral("Added %1").arg(printers.size());
        }
        // The level is checked only after the list has grown, so even a call with the wrong level
        // adds a printer.
        if (level != 4) {
            SetLastError(ERROR_INVALID_LEVEL);
            return FALSE;
        }
        // One buffer holds the array of structs followed by every name with its terminator. For
        // "Office" and "Other" that is 2 structs plus (7 + 6) wide characters.
        DWORD bytes = static_cast<DWORD>(listed.size() * sizeof(PRINTER_INFO_4W));
        for (const QString& name : listed)
            bytes += static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t));
        *needed = bytes;
        *returned = 0;
        // needed is written even when the call fails, so the caller can retry with that size;
        // returned stays 0.
        if (size < bytes) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        auto* info = reinterpret_cast<PRINTER_INFO_4W*>(buffer);
        // The names start right after the last struct, and each entry's pPrinterName points into
        // them.
        auto* text = reinterpret_cast<wchar_t*>(info + listed.size());
        for (const QString& name : listed) {
            *info++ = PRINTER_INFO_4W{text, nullptr, PRINTER_ATTRIBUTE_LOCAL};
            // toWCharArray returns the number of characters written; the terminator is added after
            // them.
            text += name.toWCharArray(text);
            *text++ = L'\0';
        }
        *returned = static_cast<DWORD>(listed.size());
        return TRUE;
    }
    // Sizes are in characters including the terminator. A null buffer or one too small reports the
    // size needed in *size, so a caller can ask first and then fetch.
    BOOL getDefaultPrinter(wchar_t* buffer, DWORD* size) override {
        if (defaultPrinter.isEmpty()) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
        const auto wanted = static_cast<DWORD>(defaultPrinter.size() + 1);
        if (!buffer || *size < wanted) {
            *size = wanted;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        // The terminator goes at the index equal to the name's length.
        buffer[defaultPrinter.toWCharArray(buffer)] = L'\0';
        *size = wanted;
        return TRUE;
    }

    // Only level 2 is served, and only Attributes is filled; every string in the struct is null.
    // direct adds PRINTER_ATTRIBUTE_DIRECT, and the tests expect a job for a printer with it never
    // to be paused.
    BOOL getPrinter(HANDLE, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) override {
        if (const auto failed = fault(QStringLiteral("GetPrinter")))
            return *failed;
        if (level != 2) {
            SetLastError(ERROR_INVALID_LEVEL);
            return FALSE;
        }
        *needed = sizeof(PRINTER_INFO_2W);
        if (size < *needed) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        PRINTER_INFO_2W info{};
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL | (direct ? PRINTER_ATTRIBUTE_DIRECT : 0);
        std::memcpy(buffer, &info, sizeof info);
        return TRUE;
    }
    BOOL setJob(HANDLE, DWORD job, DWORD command) override {
        // The log word is also the fault's name, so failOn("Pause", ...) hits pausing and leaves
        // Resume and Delete alone.
        const QString call = command == JOB_CONTROL_PAUSE    ? QStringLiteral("Pause")
                             : command == JOB_CONTROL_RESUME ? QStringLiteral("Resume")
                             : command == JOB_CONTROL_DELETE
                                 ? QStringLiteral("Delete")
                                 : QStringLiteral("Command %1").arg(command);
        const QString entry = QStringLiteral("%1 %2").arg(call).arg(job);
        // A forced failure is checked before the job, so it is logged as " failed" even for a job
        // that is not held.
        if (const auto failed = fault(call)) {
            log << entry + QStringLiteral(" failed");
            return *failed;
        }
        // A job no longer held is logged as " unknown" and fails with unknownJobError;
        // releaseFailure tells a job already sent on by this entry.
        if (!knows(job)) {
            log << entry + QStringLiteral(" unknown");
            SetLastError(unknownJobError);
            return FALSE;
        }
        log << entry;
        // After a delete the job is unknown, so a later Resume or Delete would log " unknown".
        if (command == JOB_CONTROL_DELETE)
            jobThere_ = false;
        return TRUE;
    }
    // The same order as setJob: forced fault first, then an unknown job, then the level. Only
    // JobId is filled.
    BOOL getJob(HANDLE, DWORD job, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) override {
        if (const auto failed = fault(QStringLiteral("GetJob")))
            return *failed;
        if (!knows(job)) {
            SetLastError(unknownJobError);
            return FALSE;
        }
        if (level != 1) {
            SetLastError(ERROR_INVALID_LEVEL);
            return FALSE;
        }
        *needed = sizeof(JOB_INFO_1W);
        if (size < *needed) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        JOB_INFO_1W info{};
        info.JobId = job;
        std::memcpy(buffer, &info, sizeof info);
        return TRUE;
    }

    // A memory device context of the screen's stands in for the printer's.
    HDC createDC(const std::wstring& printer) override {
        // Only whether a fault applies matters here; its result is ignored and null is returned,
        // with the fault's error as the last error.
        if (fault(QStringLiteral("CreateDC")))
            return nullptr;
        // The printer's name is logged so openingFailure can see which printer the next job went
        // to.
        log << QStringLiteral("CreateDC %1").arg(QString::fromStdWString(printer));
        return CreateCompatibleDC(nullptr);
    }
    int startDoc(HDC, const DOCINFOW*) override {
        // Taken when the document opens; wholeJob compares it with the final TextOut count to show
        // that no line was drawn after this point.
        linesBeforeDocument = calls(QStringLiteral("TextOut"));
        const int started = spoolerStep(QStringLiteral("StartDoc"), JobId);
        // The job exists only if StartDoc returned a positive id. The SP_ codes a fault returns
        // are not positive, so a refused StartDoc leaves nothing to pause or delete.
        jobThere_ = started > 0;
        return started;
    }
    int startPage(HDC) override { return spoolerStep(QStringLiteral("StartPage")); }
    int endPage(HDC) override { return spoolerStep(QStringLiteral("EndPage")); }
    // On success this returns 1; the job stays held unless keepsEndedJob is false.
    int endDoc(HDC) override {
        const int ended = spoolerStep(QStringLiteral("EndDoc"));
        // A spooler that does not keep the ended job forgets it here, so the Resume after it is
        // logged " unknown".
        if (ended > 0 && !keepsEndedJob)
            jobThere_ = false;
        return ended;
    }
    // Keeps the job, as a spooler that only deletes it when told would.
    int abortDoc(HDC) override { return spoolerStep(QStringLiteral("AbortDoc")); }
    // Logged once per page sent, between StartPage and EndPage, which is the triple wholeJob
    // expects for each page.
    BOOL playMetafile(HDC dc, HENHMETAFILE metafile, const RECT* into) override {
        if (const auto failed = fault(QStringLiteral("Play"))) {
            log << QStringLiteral("Play failed");
            return *failed;
        }
        log << QStringLiteral("Play");
        return WinSpooler::playMetafile(dc, metafile, into);
    }

    // The time picks which font fails: 2 hits the second font made, as in the row with the
    // Japanese header.
    HFONT createFont(const LOGFONTW* font) override {
        if (fault(QStringLiteral("CreateFont")))
            return nullptr;
        return WinSpooler::createFont(font);
    }
    // Counted through fault() even when no fault is set, which is what gives the TextOut counts
    // that wholeJob and startDoc compare.
    BOOL textOut(HDC dc, int x, int y, const wchar_t* text, int count) override {
        if (const auto failed = fault(QStringLiteral("TextOut")))
            return *failed;
        return WinSpooler::textOut(dc, x, y, text, count);
    }
    BOOL textExtent(HDC dc, const wchar_t* text, int count, SIZE* size) override {
        if (const auto failed = fault(QStringLiteral("TextExtent")))
            return *failed;
        return WinSpooler::textExtent(dc, text, count, size);
    }
    DWORD glyphIndices(HDC dc, const wchar_t* text, int count, WORD* glyphs, DWORD flags) override {
        // GlyphIndices signals failure with GDI_ERROR rather than 0, so the fault's result is
        // ignored here.
        if (fault(QStringLiteral("GlyphIndices")))
            return GDI_ERROR;
        return WinSpooler::glyphIndices(dc, text, count, glyphs, flags);
    }
    DWORD characterPlacement(HDC dc, const wchar_t* text, int count, GCP_RESULTSW* results,
                             DWORD flags) override {
        // The result set with failOn is cast to the DWORD this call returns; the tests give 0.
        if (const auto failed = fault(QStringLiteral("CharacterPlacement")))
            return static_cast<DWORD>(*failed);
        return WinSpooler::characterPlacement(dc, text, count, results, flags);
    }
    BOOL glyphExtents(HDC dc, const WORD* glyphs, int count, INT* extents, SIZE* size) override {
        if (const auto failed = fault(QStringLiteral("GlyphExtents")))
            return *failed;
        return WinSpooler::glyphExtents(dc, glyphs, count, extents, size);
    }
    BOOL glyphOut(HDC dc, int x, int y, const WORD* glyphs, int count,
                  const INT* advances) override {
        if (const auto failed = fault(QStringLiteral("GlyphOut")))
            return *failed;
        return WinSpooler::glyphOut(dc, x, y, glyphs, count, advances);
    }

private:
    // time is the 1-based call that fails, or 0 for every call; result is returned as it is, and
    // error becomes the last error.
    struct Fault {
        int time;
        int result;
        DWORD error;
    };

    // The result the call fails with this time, its error set, if it fails.
    std::optional<int> fault(const QString& call) {
        // Every call is counted, failing or not, so times number all calls of that name:
        // failOn("TextOut", 60, ...) lets 59 lines be drawn and fails the sixtieth.
        const int time = ++calls_[call];
        const auto found = faults_.constFind(call);
        if (found == faults_.cend() || (found->time != 0 && found->time != time))
            return std::nullopt;
        SetLastError(found->error);
        return found->result;
    }
    // Held only between a successful StartDoc and a Delete or a forgetting EndDoc, and only under
    // JobId.
    bool knows(DWORD job) const { return jobThere_ && job == JobId; }
    // done is what a step returns on success: 1 for most steps, JobId for StartDoc.
    int spoolerStep(const QString& call, int done = 1) {
        if (const auto failed = fault(call)) {
            log << call + QStringLiteral(" failed");
            return *failed;
        }
        log << call;
        return done;
    }

    // Keyed by the call's name as used in fault().
    QHash<QString, Fault> faults_;
    QHash<QString, int> calls_;
    // Whether the job StartDoc opened is still held; see knows().
    bool jobThere_ = false;
};

// Prints once in the set lines' font and black. Only a Failure is turned into its message; any
// other exception escapes and fails the test. nullopt means the print went through.
std::optional<QString> printFailure(Printing& printing, PrintOutSource& source) {
    try {
        printing.print(SetLinesPrintOut::font(), Qt::black, source);
    } catch (const Failure& failure) {
        return QString::fromStdString(failure.message());
    }
    return std::nullopt;
}

std::optional<QString> printFailure(Printing& printing) {
    // Pages of set lines, the print-out most tests use.
    SetLinesPrintOut source;
    return printFailure(printing, source);
}

// A print-out of one header line and a set line, answering to the end.
class HeaderPrintOut final : public PrintOutSource {
public:
    explicit HeaderPrintOut(QString header)
        : header_(std::move(header)) {}

    // The header goes first as a one-line list, followed by a fixed list in the set lines' font,
    // so rows differ only in the header's text and in the glyph paths that text takes.
    PrintContent content() override {
        ListSnapshot list;
        list.text = QStringLiteral("1, 12, 23, 34, 45, 48");
        list.font = SetLinesPrintOut::font();
        return {{header_}, list};
    }
    // Always answers true, so a job with this print-out is never abandoned partway.
    bool keepAnswering() override { return true; }

private:
    QString header_;
};

} // namespace

// Each test makes its own FakeSpooler and keeps a WinSpooler::StandIn over it for the test's
// scope. Every check of spooler.log relies on the print's calls reaching that fake while the
// StandIn lives.
class TestWinSpooler : public QObject {
    Q_OBJECT
private slots:
    void openingFailure_data() {
        QTest::addColumn<uint>("error");
        // Whether the error means the printer itself is gone, as opposed to out of reach for now.
        QTest::addColumn<bool>("gone");
        QTest::newRow("no such printer") << uint(ERROR_INVALID_PRINTER_NAME) << true;
        QTest::newRow("printer deleted") << uint(ERROR_PRINTER_DELETED) << true;
        QTest::newRow("printer not found") << uint(ERROR_PRINTER_NOT_FOUND) << true;
        QTest::newRow("spooler stopped") << uint(RPC_S_SERVER_UNAVAILABLE) << false;
        QTest::newRow("access denied") << uint(ERROR_ACCESS_DENIED) << false;
        QTest::newRow("driver unknown") << uint(ERROR_UNKNOWN_PRINTER_DRIVER) << false;
        QTest::newRow("out of memory") << uint(ERROR_NOT_ENOUGH_MEMORY) << false;
        // A failure with no last error counts as out of reach and reads "no reason given".
        QTest::newRow("no reason given") << uint(ERROR_SUCCESS) << false;
    }
    // Only a printer the spooler says is gone is dropped for the default printer; one out of
    // reach stays the run's printer, and the next job goes there again.
    void openingFailure() {
        QFETCH(uint, error);
        QFETCH(bool, gone);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        Printing printing;
        // The first print makes Office, the default, the run's printer.
        const auto first = printFailure(printing);
        QVERIFY2(!first, qPrintable(first.value_or(QString())));
        QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("Office")));

        // The default moves to Other, so only a run that drops Office picks up a new printer on
        // the next job.
        spooler.defaultPrinter = QStringLiteral("Other");
        // Time 0 fails every OpenPrinter, including any second try within this print.
        spooler.failOn(QStringLiteral("OpenPrinter"), 0, FALSE, error);
        spooler.log.clear();
        const auto failure = printFailure(printing);
        QVERIFY2(failure, "a printer that could not be opened took the job");
        const QString reason = systemText(error);
        if (gone) {
            QCOMPARE(*failure, QStringLiteral("The printer Office is no longer there: ") + reason);
            QCOMPARE(printing.printer(), std::nullopt);
        } else {
            QCOMPARE(*failure, QStringLiteral("The printer Office cannot be reached: ") + reason);
            QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("Office")));
        }
        QVERIFY2(!spooler.log.contains(QStringLiteral("StartDoc")),
                 qPrintable(spooler.log.join(u',')));

        // With the faults gone the third print must succeed. It goes to Other if Office was
        // dropped, and otherwise back to Office even though the default has changed.
        spooler.clearFaults();
        const auto next = printFailure(printing);
        QVERIFY2(!next, qPrintable(next.value_or(QString())));
        const QString expected = gone ? QStringLiteral("Other") : QStringLiteral("Office");
        QCOMPARE(printing.printer(), std::optional<QString>(expected));
        QVERIFY2(spooler.log.contains(QStringLiteral("CreateDC ") + expected),
                 qPrintable(spooler.log.join(u',')));
        // Checked after all three prints, the failing one included.
        QCOMPARE(spooler.openHandles, 0);
    }

    void failureBeforeTheJob_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("time");
        QTest::addColumn<uint>("error");
        QTest::addColumn<QString>("message");
        // Rows with a header print HeaderPrintOut; the rest print SetLinesPrintOut.
        QTest::addColumn<QString>("header"); // the print-out's; none for pages of set lines
        QTest::newRow("printer's settings")
            << QStringLiteral("GetPrinter") << 1 << uint(RPC_S_SERVER_UNAVAILABLE)
            << QStringLiteral("The printer Office cannot be reached: %1") << QString();
        QTest::newRow("device context")
            << QStringLiteral("CreateDC") << 1 << uint(ERROR_OUTOFMEMORY)
            << QStringLiteral("The printer Office cannot be prepared for printing: %1")
            << QString();
        QTest::newRow("device context, no reason")
            << QStringLiteral("CreateDC") << 1 << uint(ERROR_SUCCESS)
            << QStringLiteral("The printer Office cannot be prepared for printing: %1")
            << QString();
        QTest::newRow("font") << QStringLiteral("CreateFont") << 1 << uint(ERROR_NOT_ENOUGH_MEMORY)
                              << QStringLiteral(
                                     "The font for the printer Office could not be made: %1")
                              << QString();
        QTest::newRow("first line")
            << QStringLiteral("TextOut") << 1 << uint(ERROR_NOT_ENOUGH_MEMORY)
            << QStringLiteral("The text for the printer Office could not be drawn: %1")
            << QString();
        // Time 60 fails the sixtieth line drawn, so every line before it had to be drawn first.
        QTest::newRow("a line on page 2")
            << QStringLiteral("TextOut") << 60 << uint(ERROR_INVALID_HANDLE)
            << QStringLiteral("The text for the printer Office could not be drawn: %1")
            << QString();
        // A failure without a last error must still name its kind and read "no reason given".
        QTest::newRow("a line, no reason")
            << QStringLiteral("TextOut") << 20 << uint(ERROR_SUCCESS)
            << QStringLiteral("The text for the printer Office could not be drawn: %1")
            << QString();
        // A width of 0 would keep a line that must wrap on one line.
        QTest::newRow("measuring")
            << QStringLiteral("TextExtent") << 3 << uint(ERROR_NOT_ENOUGH_MEMORY)
            << QStringLiteral("The text for the printer Office could not be measured: %1")
            << QString();
        // The faces and the glyphs for text the job's face lacks (Carlito has neither Hebrew nor
        // kana), and for text read right to left.
        const QString hebrew = QStringLiteral("הודפס: \u206618.12.2026\u2069");
        const QString japanese = QStringLiteral("印刷日時: 2026/12/18");
        const QString measured =
            QStringLiteral("The text for the printer Office could not be measured: %1");
        const QString drawn =
            QStringLiteral("The text for the printer Office could not be drawn: %1");
        // Without a header only the job's own face is looked up; with the Japanese header, the
        // second lookup is the one for the line that face lacks.
        QTest::newRow("the glyphs the job's face has")
            << QStringLiteral("GlyphIndices") << 1 << uint(ERROR_NOT_ENOUGH_MEMORY) << measured
            << QString();
        QTest::newRow("the glyphs a line needs")
            << QStringLiteral("GlyphIndices") << 2 << uint(ERROR_INVALID_HANDLE) << measured
            << japanese;
        QTest::newRow("the face for a script")
            << QStringLiteral("CreateFont") << 2 << uint(ERROR_NOT_ENOUGH_MEMORY)
            << QStringLiteral("The font for the printer Office could not be made: %1") << japanese;
        QTest::newRow("the order it is read in")
            << QStringLiteral("CharacterPlacement") << 1 << uint(ERROR_NOT_ENOUGH_MEMORY) << drawn
            << hebrew;
        QTest::newRow("the glyphs' advances")
            << QStringLiteral("GlyphExtents") << 1 << uint(ERROR_INVALID_HANDLE) << drawn << hebrew;
        QTest::newRow("the glyphs, no reason")
            << QStringLiteral("GlyphOut") << 1 << uint(ERROR_SUCCESS) << drawn << hebrew;
    }
    // The failure names the printer and the system's reason; the job was never opened, as every
    // page is drawn before it is.
    void failureBeforeTheJob() {
        QFETCH(QString, call);
        QFETCH(int, time);
        QFETCH(uint, error);
        QFETCH(QString, message);
        QFETCH(QString, header);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        // Result 0 is FALSE for the BOOL calls and 0 for CharacterPlacement; for CreateDC,
        // CreateFont and GlyphIndices the result is ignored.
        spooler.failOn(call, time, 0, error);
        Printing printing;
        SetLinesPrintOut setLines;
        HeaderPrintOut headed(header);
        // The cast gives both branches of ?: the same type; the classes themselves share only
        // their base.
        PrintOutSource& source = header.isEmpty() ? static_cast<PrintOutSource&>(setLines) : headed;
        const auto failure = printFailure(printing, source);
        QVERIFY2(failure, "a print-out that could not be drawn was reported as sent");
        // The placeholder takes the system's text, so ERROR_SUCCESS rows expect "no reason given".
        QCOMPARE(*failure, message.arg(systemText(error)));
        // No StartDoc in the log shows the failure came while pages were still being drawn, before
        // any job existed.
        QVERIFY2(!spooler.log.contains(QStringLiteral("StartDoc")),
                 qPrintable(spooler.log.join(u',')));
        // A drawing failure leaves Office as the run's printer.
        QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("Office")));
        QCOMPARE(spooler.openHandles, 0);
    }

    void spoolerRefusal_data() {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("time");
        // What the failing call returns: an SP_ code for spooler steps, FALSE for Play.
        QTest::addColumn<int>("result");
        QTest::addColumn<uint>("error");
        QTest::addColumn<QString>("message");
        const QString page = QStringLiteral("The printer Office did not take a page: %1");
        const QString job =
            QStringLiteral("The print spooler refused the job for the printer Office: %1");
        const QString deleted =
            QStringLiteral("The job for the printer Office was deleted in the print queue");
        const QString noRoom = QStringLiteral(
            "There is no room left on the disk to spool the job for the printer Office");
        const QString noMemory = QStringLiteral(
            "The system ran out of memory while spooling the job for the printer Office");
        // SP_ERROR rows carry a real last error, and their message ends in its text; the other SP_
        // codes come with ERROR_SUCCESS, and their message comes from the code alone.
        QTest::newRow("page 2, disk full")
            << false << QStringLiteral("EndPage") << 2 << SP_ERROR << uint(ERROR_DISK_FULL)
            << page.arg(systemText(ERROR_DISK_FULL));
        QTest::newRow("page 2, deleted in the queue")
            << false << QStringLiteral("EndPage") << 2 << SP_USERABORT << uint(ERROR_SUCCESS)
            << deleted;
        QTest::newRow("page 1, no room to spool") << false << QStringLiteral("EndPage") << 1
                                                  << SP_OUTOFDISK << uint(ERROR_SUCCESS) << noRoom;
        QTest::newRow("page 3, out of memory") << false << QStringLiteral("EndPage") << 3
                                               << SP_OUTOFMEMORY << uint(ERROR_SUCCESS) << noMemory;
        QTest::newRow("page 2, abandoned")
            << false << QStringLiteral("EndPage") << 2 << SP_APPABORT << uint(ERROR_SUCCESS)
            << QStringLiteral("The job for the printer Office was abandoned while it was spooled");
        QTest::newRow("page 2 not started") << false << QStringLiteral("StartPage") << 2
                                            << SP_USERABORT << uint(ERROR_SUCCESS) << deleted;
        QTest::newRow("document, no room to spool")
            << false << QStringLiteral("StartDoc") << 1 << SP_OUTOFDISK << uint(ERROR_SUCCESS)
            << noRoom;
        QTest::newRow("hand-over, deleted in the queue")
            << false << QStringLiteral("EndDoc") << 1 << SP_USERABORT << uint(ERROR_SUCCESS)
            << deleted;
        QTest::newRow("hand-over, out of memory")
            << false << QStringLiteral("EndDoc") << 1 << SP_OUTOFMEMORY << uint(ERROR_SUCCESS)
            << noMemory;
        QTest::newRow("hand-over, access denied")
            << false << QStringLiteral("EndDoc") << 1 << SP_ERROR << uint(ERROR_ACCESS_DENIED)
            << job.arg(systemText(ERROR_ACCESS_DENIED));
        QTest::newRow("page 2 not drawn on the printer")
            << false << QStringLiteral("Play") << 2 << FALSE << uint(ERROR_NOT_ENOUGH_MEMORY)
            << QStringLiteral("The printer Office could not draw a page: %1")
                   .arg(systemText(ERROR_NOT_ENOUGH_MEMORY));
        // On a direct printer a refused page reads the same as on a spooled one.
        QTest::newRow("direct printer, page 2, disk full")
            << true << QStringLiteral("EndPage") << 2 << SP_ERROR << uint(ERROR_DISK_FULL)
            << page.arg(systemText(ERROR_DISK_FULL));
        QTest::newRow("direct printer, page 3 not started")
            << true << QStringLiteral("StartPage") << 3 << SP_ERROR << uint(ERROR_NOT_READY)
            << QStringLiteral("The printer Office did not start a page: %1")
                   .arg(systemText(ERROR_NOT_READY));
    }
    // The spooler's own codes, which come without a last error, each give their reason. The
    // job is deleted from the spooler and never let go: nothing of it is printed while the
    // spooler holds it.
    void spoolerRefusal() {
        QFETCH(bool, direct);
        QFETCH(QString, call);
        QFETCH(int, time);
        QFETCH(int, result);
        QFETCH(uint, error);
        QFETCH(QString, message);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        spooler.direct = direct;
        spooler.failOn(call, time, result, error);
        Printing printing;
        const auto failure = printFailure(printing);
        QVERIFY2(failure, "a job the spooler refused was reported as sent");
        QCOMPARE(*failure, message);
        const QString log = spooler.log.join(u',');
        // The first entry for the failing call; everything after it is checked below.
        const qsizetype failedAt = spooler.log.indexOf(call + QStringLiteral(" failed"));
        QVERIFY2(failedAt >= 0, qPrintable(log));
        // Pause is expected unless the printer is direct or StartDoc itself failed, which leaves
        // no job to pause.
        QCOMPARE(spooler.log.contains(QStringLiteral("Pause 7")),
                 !direct && call != QStringLiteral("StartDoc"));
        // Nothing after the refusal but the job's deletion.
        const QStringList deleted{QStringLiteral("AbortDoc"), QStringLiteral("Delete 7")};
        // After a refused StartDoc nothing follows, since no job exists. Otherwise "Delete 7"
        // follows AbortDoc and succeeds, because abortDoc leaves the job held.
        QCOMPARE(spooler.log.mid(failedAt + 1),
                 call == QStringLiteral("StartDoc") ? QStringList() : deleted);
        QCOMPARE(spooler.openHandles, 0);
    }

    void wholeJob_data() {
        QTest::addColumn<bool>("direct");
        // Every Pause fails with ERROR_ACCESS_DENIED; the job must still print, with no failure
        // reported.
        QTest::addColumn<bool>("pauseRefused");
        QTest::newRow("spooled") << false << false;
        QTest::newRow("spooler that will not pause it") << false << true;
        QTest::newRow("direct printer") << true << false;
    }
    // Every page is drawn before the document opens; a spooled job is paused as soon as it
    // opens and let go once the spooler has all of it. A direct printer's job is never paused:
    // the spooler would have nothing to hold.
    void wholeJob() {
        QFETCH(bool, direct);
        QFETCH(bool, pauseRefused);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        spooler.direct = direct;
        if (pauseRefused)
            spooler.failOn(QStringLiteral("Pause"), 0, FALSE, ERROR_ACCESS_DENIED);
        Printing printing;
        const auto failure = printFailure(printing);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        const int pages = printing.lastJob().pages;
        // At least three pages, so the per-page part of the log repeats.
        QVERIFY(pages >= 3);
        // Only logged calls appear, so OpenPrinter and GetPrinter are not in the list.
        QStringList expected{QStringLiteral("CreateDC Office"), QStringLiteral("StartDoc")};
        if (!direct)
            expected << (pauseRefused ? QStringLiteral("Pause 7 failed")
                                      : QStringLiteral("Pause 7"));
        for (int page = 0; page < pages; ++page)
            expected << QStringLiteral("StartPage") << QStringLiteral("Play")
                     << QStringLiteral("EndPage");
        expected << QStringLiteral("EndDoc");
        // Resume is expected only for a job that was paused; one whose pause was refused is never
        // resumed.
        if (!direct && !pauseRefused)
            expected << QStringLiteral("Resume 7");
        QCOMPARE(spooler.log, expected);
        QVERIFY(spooler.calls(QStringLiteral("TextOut")) > 0);
        // Equal counts mean no line was drawn after StartDoc.
        QCOMPARE(spooler.linesBeforeDocument, spooler.calls(QStringLiteral("TextOut")));
        QCOMPARE(spooler.openHandles, 0);
    }

    void abandonedWhileSent_data() {
        QTest::addColumn<bool>("direct");
        QTest::newRow("spooled") << false;
        QTest::newRow("direct printer") << true;
    }
    // The program ends while the pages go to the spooler: the job is deleted, never let go.
    void abandonedWhileSent() {
        QFETCH(bool, direct);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        spooler.direct = direct;
        int pages = 0;
        {
            // A full print in its own scope only counts the pages; its log is cleared below.
            Printing whole;
            QVERIFY(!printFailure(whole));
            pages = whole.lastJob().pages;
        }
        spooler.log.clear();
        // Asked after each page drawn but the last, then after each page sent.
        SetLinesPrintOut source(pages - 1 + 2);
        Printing printing;
        const auto failure = printFailure(printing, source);
        QCOMPARE(failure, std::optional<QString>(QStringLiteral("The print-out was abandoned")));
        // Two pages sent, then only the abort and the delete; a direct printer's job is deleted
        // too, though it was never paused.
        QCOMPARE(spooler.log.count(QStringLiteral("EndPage")), 2);
        QCOMPARE(spooler.log.mid(spooler.log.lastIndexOf(QStringLiteral("EndPage")) + 1),
                 (QStringList{QStringLiteral("AbortDoc"), QStringLiteral("Delete 7")}));
        QCOMPARE(spooler.openHandles, 0);
    }

    void releaseFailure_data() {
        QTest::addColumn<bool>("keepsEndedJob");
        QTest::addColumn<uint>("unknownJobError");
        // The error every GetJob fails with, or ERROR_SUCCESS for a GetJob that answers normally.
        QTest::addColumn<uint>("getJobError");
        QTest::addColumn<bool>("fails");
        // Resume is refused with ERROR_ACCESS_DENIED while GetJob still finds the job, so the job
        // counts as held and the print fails.
        QTest::newRow("still held")
            << true << uint(ERROR_INVALID_PARAMETER) << uint(ERROR_SUCCESS) << true;
        // GetJob fails with the spooler unreachable; the job still counts as held and the print
        // fails.
        QTest::newRow("spooler cannot tell")
            << true << uint(ERROR_INVALID_PARAMETER) << uint(RPC_S_SERVER_UNAVAILABLE) << true;
        // A spooler that did not hold the job sent it on whole at EndDoc and forgot it, as
        // wine's does: there is nothing left to let go.
        QTest::newRow("sent on already, Windows' answer")
            << false << uint(ERROR_INVALID_PARAMETER) << uint(ERROR_SUCCESS) << false;
        // Resume and GetJob both fail with ERROR_SUCCESS for a job that is no longer held, and the
        // job must still count as printed.
        QTest::newRow("sent on already, wine's answer")
            << false << uint(ERROR_SUCCESS) << uint(ERROR_SUCCESS) << false;
    }
    // A job the spooler took whole but will not let go is deleted and reported with the
    // spooler's reason; one it has already sent on is printed.
    void releaseFailure() {
        QFETCH(bool, keepsEndedJob);
        QFETCH(uint, unknownJobError);
        QFETCH(uint, getJobError);
        QFETCH(bool, fails);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        spooler.keepsEndedJob = keepsEndedJob;
        spooler.unknownJobError = unknownJobError;
        // Only a spooler that still holds the job gets a refusing Resume; one that forgot it
        // answers " unknown" by itself.
        if (keepsEndedJob)
            spooler.failOn(QStringLiteral("Resume"), 0, FALSE, ERROR_ACCESS_DENIED);
        if (getJobError != ERROR_SUCCESS)
            spooler.failOn(QStringLiteral("GetJob"), 0, FALSE, getJobError);
        Printing printing;
        const auto failure = printFailure(printing);
        const qsizetype endedAt = spooler.log.indexOf(QStringLiteral("EndDoc"));
        QVERIFY2(endedAt >= 0, qPrintable(spooler.log.join(u',')));
        if (fails) {
            // The reason is the refused Resume's error, not GetJob's.
            QCOMPARE(failure, std::optional<QString>(
                                  QStringLiteral("The job could not be released to the printer "
                                                 "Office: ") +
                                  systemText(ERROR_ACCESS_DENIED)));
            // The job was still held, so the delete after the refusal finds it.
            QCOMPARE(spooler.log.mid(endedAt + 1),
                     (QStringList{QStringLiteral("Resume 7 failed"), QStringLiteral("Delete 7")}));
        } else {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            // Nothing is deleted: the spooler no longer has the job.
            QCOMPARE(spooler.log.mid(endedAt + 1), QStringList{QStringLiteral("Resume 7 unknown")});
        }
        QCOMPARE(spooler.openHandles, 0);
    }

    void growingPrinterList_data() {
        QTest::addColumn<int>("growths");
        QTest::addColumn<bool>("found");
        // growths counts the EnumPrinters calls that each add one printer; 1000 is more calls than
        // any bounded retry makes.
        QTest::newRow("one added between the two calls") << 1 << true;
        QTest::newRow("one added at each of three calls") << 3 << true;
        QTest::newRow("one added at every call") << 1000 << false;
    }
    // The default printer is found in a list that grows while it is read; a list that never
    // stops growing is given up after a few tries.
    void growingPrinterList() {
        QFETCH(int, growths);
        QFETCH(bool, found);
        FakeSpooler spooler;
        const WinSpooler::StandIn standIn(spooler);
        spooler.growths = growths;
        Printing printing;
        const auto failure = printFailure(printing);
        if (found) {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            // A list that grows between calls still gives Office.
            QCOMPARE(printing.printer(), std::optional<QString>(QStringLiteral("Office")));
        } else {
            // getDefaultPrinter still names Office, yet a list that cannot be read whole must end
            // in this failure, with no printer chosen.
            QCOMPARE(failure, std::optional<QString>(QStringLiteral(
                                  "There is no default printer currently selected")));
            QCOMPARE(printing.printer(), std::nullopt);
            // Ten calls bounds the retries; one added at every call would otherwise never end.
            QVERIFY(spooler.calls(QStringLiteral("EnumPrinters")) <= 10);
        }
    }
};

// Runs every private slot; each _data slot feeds its rows to the slot of the same name.
QTEST_MAIN(TestWinSpooler)
#include "tst_winspooler.moc"
