// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/WinPrintJob.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"

#include <QCoreApplication>

namespace pickora {

namespace {

QString pageNotStarted() {
    //: %1 is the printer's name, %2 the system's own reason.
    return QCoreApplication::translate("pickora::WinPrintJob",
                                       "The printer %1 did not start a page: %2");
}

QString pageNotTaken() {
    //: %1 is the printer's name, %2 the system's own reason.
    return QCoreApplication::translate("pickora::WinPrintJob",
                                       "The printer %1 did not take a page: %2");
}

QString notPrepared() {
    //: %1 is the printer's name, %2 the system's own reason.
    return QCoreApplication::translate("pickora::WinPrintJob",
                                       "The printer %1 cannot be prepared for printing: %2");
}

// Why the spooler refused a step of the job: the spooler's own code for it, which comes
// without a last error, else the system's reason.
std::string spoolerReason(int result) {
    switch (result) {
    case SP_USERABORT:
        //: Stands for the reason after a colon: someone deleted the job in Windows' print queue.
        return QCoreApplication::translate("pickora::WinPrintJob",
                                           "the job was deleted in the print queue")
            .toStdString();
    case SP_OUTOFDISK:
        //: Stands for the reason after a colon.
        return QCoreApplication::translate("pickora::WinPrintJob",
                                           "there is no room left on the disk to spool the job")
            .toStdString();
    case SP_OUTOFMEMORY:
        //: Stands for the reason after a colon.
        return QCoreApplication::translate("pickora::WinPrintJob", "the system ran out of memory")
            .toStdString();
    case SP_APPABORT:
        //: Stands for the reason after a colon: the job was given up while it was being spooled.
        return QCoreApplication::translate("pickora::WinPrintJob", "the job was abandoned")
            .toStdString();
    default:
        return lastSystemError();
    }
}

} // namespace

std::string printerUnreachable(const QString& printer, std::string_view why) {
    //: %1 is the printer's name, %2 the system's own reason (the print spooler has stopped,
    //: access is denied, ...).
    return withParts(
        QCoreApplication::translate("pickora::WinPrintJob", "The printer %1 cannot be reached: %2"),
        {printer.toStdString(), why});
}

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
        said = QCoreApplication::translate("pickora::WinPrintJob", "system error %1").arg(code);
    return said.toStdString();
}

WinPrintJob::WinPrintJob(const QString& printer, WinSpooler& spooler)
    : printer_(printer)
    , spooler_(spooler) {
    const std::wstring name = printer.toStdWString();
    // No settings of ours: the printer's own defaults, as the user set them.
    SetLastError(ERROR_SUCCESS);
    dc_ = spooler_.createDC(name);
    if (!dc_)
        throw Failure(withParts(notPrepared(), {printer.toStdString(), lastSystemError()}));
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    SetLastError(ERROR_SUCCESS);
    if (const int started = spooler_.startDoc(dc_, &document); started <= 0) {
        const std::string why = spoolerReason(started);
        DeleteDC(dc_);
        throw Failure(jobNotTaken(printer, why));
    }
    documentOpen_ = true;
    SetLastError(ERROR_SUCCESS);
    if (const int started = spooler_.startPage(dc_); started <= 0) {
        const std::string why = spoolerReason(started);
        spooler_.abortDoc(dc_);
        DeleteDC(dc_);
        throw Failure(withParts(pageNotStarted(), {printer.toStdString(), why}));
    }
    pageOpen_ = true;
}

WinPrintJob::~WinPrintJob() {
    // Whatever stopped the job, the spooler drops all of it.
    if (documentOpen_)
        spooler_.abortDoc(dc_);
    DeleteDC(dc_);
}

void WinPrintJob::fail(QString (*message)(), int result) const {
    // The reason before anything else can set another.
    const std::string why = spoolerReason(result);
    throw Failure(withParts(message(), {printer_.toStdString(), why}));
}

void WinPrintJob::nextPage() {
    SetLastError(ERROR_SUCCESS);
    pageOpen_ = false;
    if (const int ended = spooler_.endPage(dc_); ended <= 0)
        fail(pageNotTaken, ended);
    SetLastError(ERROR_SUCCESS);
    if (const int started = spooler_.startPage(dc_); started <= 0)
        fail(pageNotStarted, started);
    pageOpen_ = true;
}

void WinPrintJob::finish() {
    SetLastError(ERROR_SUCCESS);
    if (pageOpen_) {
        pageOpen_ = false;
        if (const int ended = spooler_.endPage(dc_); ended <= 0)
            fail(pageNotTaken, ended);
    }
    SetLastError(ERROR_SUCCESS);
    // A document the spooler did not take is still abandoned on the way out, in case it holds
    // any of it.
    if (const int ended = spooler_.endDoc(dc_); ended <= 0) {
        const std::string why = spoolerReason(ended);
        throw Failure(
            jobNotTaken(printer_,
                        //: Stands for the reason after "did not take the job:"; %1 is the system's
                        //: own reason.
                        withParts(QCoreApplication::translate("pickora::WinPrintJob",
                                                              "the print spooler refused it (%1)"),
                                  {why})));
    }
    documentOpen_ = false;
}

} // namespace pickora
