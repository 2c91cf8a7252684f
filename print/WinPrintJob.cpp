// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/WinPrintJob.h"

#include "core/Failure.h"

namespace pickora {

std::string lastSystemError() {
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        return "no reason given";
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
        said = QStringLiteral("system error %1").arg(code);
    return said.toStdString();
}

WinPrintJob::WinPrintJob(const QString& printer)
    : printer_(printer) {
    const std::wstring name = printer.toStdWString();
    // No settings of ours: the printer's own defaults, as the user set them.
    dc_ = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
    if (!dc_)
        throw Failure("Printer selected is not valid");
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    SetLastError(ERROR_SUCCESS);
    if (StartDocW(dc_, &document) <= 0) {
        const std::string why = lastSystemError();
        DeleteDC(dc_);
        throw Failure("The printer " + printer.toStdString() + " did not take the job: " + why);
    }
    documentOpen_ = true;
    SetLastError(ERROR_SUCCESS);
    if (StartPage(dc_) <= 0) {
        const std::string why = lastSystemError();
        AbortDoc(dc_);
        DeleteDC(dc_);
        throw Failure("The printer " + printer.toStdString() + " did not start a page: " + why);
    }
    pageOpen_ = true;
}

WinPrintJob::~WinPrintJob() {
    // Whatever stopped the job, the spooler drops all of it.
    if (documentOpen_)
        AbortDoc(dc_);
    DeleteDC(dc_);
}

void WinPrintJob::fail(const std::string& what) const {
    throw Failure("The printer " + printer_.toStdString() + " " + what + ": " + lastSystemError());
}

void WinPrintJob::nextPage() {
    SetLastError(ERROR_SUCCESS);
    pageOpen_ = false;
    if (EndPage(dc_) <= 0)
        fail("did not take a page");
    SetLastError(ERROR_SUCCESS);
    if (StartPage(dc_) <= 0)
        fail("did not start a page");
    pageOpen_ = true;
}

void WinPrintJob::finish() {
    SetLastError(ERROR_SUCCESS);
    if (pageOpen_) {
        pageOpen_ = false;
        if (EndPage(dc_) <= 0)
            fail("did not take a page");
    }
    SetLastError(ERROR_SUCCESS);
    // A document the spooler did not take is still abandoned on the way out, in case it holds
    // any of it.
    if (EndDoc(dc_) <= 0)
        throw Failure("The printer " + printer_.toStdString() +
                      " did not take the job: the print spooler refused it (" + lastSystemError() +
                      ")");
    documentOpen_ = false;
}

} // namespace pickora
