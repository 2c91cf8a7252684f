// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/windows/WinPrintJob.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"
#include "print/PrinterGone.h"

#include <QCoreApplication>

#include <optional>
#include <string_view>

#include <winspool.h>

namespace pickora {

namespace {

QString pageNotStarted() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPrintJob::tr("The printer %1 did not start a page: %2");
}

QString pageNotTaken() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPrintJob::tr("The printer %1 did not take a page: %2");
}

QString pageNotDrawn() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPrintJob::tr("The printer %1 could not draw a page: %2");
}

QString notReleased() {
    //: The job was held in the print queue until the printer had all of it, and the queue
    //: would not let it go to the printer; it is deleted. %1 is the printer's name, %2 the
    //: system's own reason.
    return pickora::WinPrintJob::tr("The job could not be released to the printer %1: %2");
}

QString notPrepared() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPrintJob::tr("The printer %1 cannot be prepared for printing: %2");
}

// The whole message for a refusal the spooler gives as its own code, which comes without a
// last error; none for any other result.
std::optional<QString> spoolerRefusal(int result) {
    switch (result) {
    case SP_USERABORT:
        //: Someone deleted the job in Windows' print queue. %1 is the printer's name.
        return pickora::WinPrintJob::tr(
            "The job for the printer %1 was deleted in the print queue");
    case SP_OUTOFDISK:
        //: %1 is the printer's name.
        return pickora::WinPrintJob::tr(
            "There is no room left on the disk to spool the job for the printer %1");
    case SP_OUTOFMEMORY:
        //: %1 is the printer's name.
        return pickora::WinPrintJob::tr(
            "The system ran out of memory while spooling the job for the printer %1");
    case SP_APPABORT:
        //: The job was given up while it was being spooled. %1 is the printer's name.
        return pickora::WinPrintJob::tr(
            "The job for the printer %1 was abandoned while it was spooled");
    default:
        return std::nullopt;
    }
}

// What a step of the job that the spooler refused with result says: the spooler's own
// refusal, else the step's message with the system's reason.
std::string refused(const QString& printer, QString (*message)(), int result) {
    // The reason before anything else can set another.
    const std::string why = lastSystemError();
    if (const auto refusal = spoolerRefusal(result))
        return withParts(*refusal, {printer.toStdString()});
    return withParts(message(), {printer.toStdString(), why});
}

QString documentNotTaken() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPrintJob::tr("The print spooler refused the job for the printer %1: %2");
}

std::string printerUnreachable(const QString& printer, std::string_view why) {
    //: %1 is the printer's name, %2 the system's own reason (the print spooler has stopped,
    //: access is denied, ...).
    return withParts(pickora::WinPrintJob::tr("The printer %1 cannot be reached: %2"),
                     {printer.toStdString(), why});
}

// Throws why the spooler would not open the printer: PrinterGone only when it says there is
// no such printer (the run's printer is then looked for again), else that it cannot be
// reached (the spooler stopped, access denied, ...), and the printer stays the run's.
[[noreturn]] void notOpened(const QString& printer) {
    const DWORD error = GetLastError();
    const std::string why = lastSystemError();
    switch (error) {
    case ERROR_INVALID_PRINTER_NAME:
    case ERROR_PRINTER_DELETED:
    case ERROR_PRINTER_NOT_FOUND:
        throw PrinterGone(printer, why);
    default:
        throw Failure(printerUnreachable(printer, why));
    }
}

} // namespace

std::string lastSystemError() {
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        return noReasonGiven();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said =
        length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)) : QString();
    LocalFree(text);
    said = said.trimmed();
    // The error box ends the whole message with its own full stop.
    while (said.endsWith(u'.'))
        said.chop(1);
    if (said.isEmpty())
        //: %1 is the system's number for the error.
        said = pickora::WinPrintJob::tr("system error %1").arg(code);
    return said.toStdString();
}

WinPrintJob::WinPrintJob(const QString& printer, WinSpooler& spooler)
    : printer_(printer)
    , spooler_(spooler)
    , handle_(nullptr, [&spooler](HANDLE handle) { spooler.closePrinter(handle); }) {
    const std::wstring name = printer.toStdWString();
    HANDLE opened = nullptr;
    SetLastError(ERROR_SUCCESS);
    if (!spooler_.openPrinter(name, &opened))
        notOpened(printer);
    handle_.reset(opened);
    const auto settings = askFilled<BYTE>([this](BYTE* into, DWORD size, DWORD* needed) {
        return spooler_.getPrinter(handle_.get(), 2, into, size, needed);
    });
    if (!settings)
        throw Failure(printerUnreachable(printer, lastSystemError()));
    direct_ = (reinterpret_cast<const PRINTER_INFO_2W*>(settings->data())->Attributes &
               PRINTER_ATTRIBUTE_DIRECT) != 0;
    // No settings of ours: the printer's own defaults, as the user set them.
    SetLastError(ERROR_SUCCESS);
    printerDc_.reset(spooler_.createDC(name));
    if (!printerDc_)
        throw Failure(withParts(notPrepared(), {printer.toStdString(), lastSystemError()}));
    startPage();
}

WinPrintJob::~WinPrintJob() {
    // Whatever stopped the job, the spooler drops all of it; paused until now, nothing of it
    // was printed. GDI's own way first, then the spooler is told to delete the job in case it
    // kept it. Their results change nothing: there is nothing else to try.
    if (documentOpen_) {
        spooler_.abortDoc(printerDc_.get());
        spooler_.setJob(handle_.get(), jobId_, JOB_CONTROL_DELETE);
    }
}

void WinPrintJob::fail(QString (*message)(), int result) const {
    throw Failure(refused(printer_, message, result));
}

void WinPrintJob::startPage() {
    // The printable area in the hundredths of a millimetre a metafile's frame is given in, from
    // the same whole millimetres GDI measures the printer in: played back into the printable
    // area, the page keeps the printer's device units one for one.
    const RECT frame{0, 0, deviceCaps(HORZSIZE) * 100, deviceCaps(VERTSIZE) * 100};
    SetLastError(ERROR_SUCCESS);
    page_ = Drawing(CreateEnhMetaFileW(printerDc_.get(), nullptr, &frame, nullptr),
                    [](HDC drawing) { DeleteEnhMetaFile(CloseEnhMetaFile(drawing)); });
    if (!page_)
        fail(pageNotStarted);
}

void WinPrintJob::keepPage() {
    SetLastError(ERROR_SUCCESS);
    Page page(CloseEnhMetaFile(page_.release()), DeleteEnhMetaFile);
    if (!page)
        fail(pageNotDrawn);
    pages_.push_back(std::move(page));
}

void WinPrintJob::nextPage() {
    keepPage();
    startPage();
}

void WinPrintJob::finish(const std::function<bool()>& keepAnswering) {
    keepPage();
    HDC dc = printerDc_.get();
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    SetLastError(ERROR_SUCCESS);
    const int job = spooler_.startDoc(dc, &document);
    if (job <= 0)
        fail(jobNotTakenMessage, job);
    documentOpen_ = true;
    jobId_ = static_cast<DWORD>(job);
    // At once, before the spooler has a page it could send on. A direct printer's job is never
    // paused: its pages go to the printer as the spooler takes them, and there would be
    // nothing to hold. A spooler that refuses the pause sends the pages on as they come.
    const bool held =
        !direct_ && spooler_.setJob(handle_.get(), jobId_, JOB_CONTROL_PAUSE) != FALSE;
    const RECT area{0, 0, deviceCaps(HORZRES), deviceCaps(VERTRES)};
    for (const Page& page : pages_) {
        SetLastError(ERROR_SUCCESS);
        if (const int started = spooler_.startPage(dc); started <= 0)
            fail(pageNotStarted, started);
        SetLastError(ERROR_SUCCESS);
        if (!spooler_.playMetafile(dc, page.get(), &area))
            fail(pageNotDrawn);
        SetLastError(ERROR_SUCCESS);
        if (const int ended = spooler_.endPage(dc); ended <= 0)
            fail(pageNotTaken, ended);
        if (keepAnswering && !keepAnswering())
            throw Failure(printOutAbandoned());
    }
    SetLastError(ERROR_SUCCESS);
    // A document the spooler did not take is still deleted on the way out, in case it holds
    // any of it.
    if (const int ended = spooler_.endDoc(dc); ended <= 0)
        fail(documentNotTaken, ended);
    documentOpen_ = false;
    if (held)
        release();
}

void WinPrintJob::release() {
    SetLastError(ERROR_SUCCESS);
    if (spooler_.setJob(handle_.get(), jobId_, JOB_CONTROL_RESUME))
        return;
    const std::string why = lastSystemError();
    // Gone from the spooler without being let go: it was never held (wine's spooler takes the
    // pause and sends the job on whole at EndDoc), and it is printing.
    if (!stillSpooled())
        return;
    // Paused, it prints nothing; deleted, it never will, and does not wait in the queue.
    spooler_.setJob(handle_.get(), jobId_, JOB_CONTROL_DELETE);
    throw Failure(withParts(notReleased(), {printer_.toStdString(), why}));
}

bool WinPrintJob::stillSpooled() const {
    DWORD needed = 0;
    SetLastError(ERROR_SUCCESS);
    if (spooler_.getJob(handle_.get(), jobId_, 1, nullptr, 0, &needed))
        return true;
    // Windows' spooler answers for a job it no longer has with ERROR_INVALID_PARAMETER, wine's
    // with no error at all; anything else leaves the question open.
    const DWORD error = GetLastError();
    return error != ERROR_INVALID_PARAMETER && error != ERROR_SUCCESS;
}

} // namespace pickora
