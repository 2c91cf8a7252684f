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
        said = QCoreApplication::translate("pickora::WinPrintJob", "system error %1").arg(code);
    return said.toStdString();
}

WinPrintJob::WinPrintJob(const QString& printer, WinSpooler& spooler)
    : printer_(printer)
    , spooler_(spooler) {
    const std::wstring name = printer.toStdWString();
    // No settings of ours: the printer's own defaults, as the user set them.
    dc_ = spooler_.createDC(name);
    if (!dc_)
        throw Failure(printerNotValid());
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    SetLastError(ERROR_SUCCESS);
    if (spooler_.startDoc(dc_, &document) <= 0) {
        const std::string why = lastSystemError();
        DeleteDC(dc_);
        throw Failure(jobNotTaken(printer, why));
    }
    documentOpen_ = true;
    SetLastError(ERROR_SUCCESS);
    if (spooler_.startPage(dc_) <= 0) {
        const std::string why = lastSystemError();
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

void WinPrintJob::fail(QString (*message)()) const {
    // The system's reason before anything else can set another.
    const std::string why = lastSystemError();
    throw Failure(withParts(message(), {printer_.toStdString(), why}));
}

void WinPrintJob::nextPage() {
    SetLastError(ERROR_SUCCESS);
    pageOpen_ = false;
    if (spooler_.endPage(dc_) <= 0)
        fail(pageNotTaken);
    SetLastError(ERROR_SUCCESS);
    if (spooler_.startPage(dc_) <= 0)
        fail(pageNotStarted);
    pageOpen_ = true;
}

void WinPrintJob::finish() {
    SetLastError(ERROR_SUCCESS);
    if (pageOpen_) {
        pageOpen_ = false;
        if (spooler_.endPage(dc_) <= 0)
            fail(pageNotTaken);
    }
    SetLastError(ERROR_SUCCESS);
    // A document the spooler did not take is still abandoned on the way out, in case it holds
    // any of it.
    if (spooler_.endDoc(dc_) <= 0) {
        const std::string why = lastSystemError();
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
