// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Printing on Windows: the print-out is drawn with GDI on the printer's device context, as a
// document the spooler holds until it is handed over whole. Every refusal of the spooler or
// the printer's driver ends the job with its reason, and a job that fails is deleted from
// the spooler, never printed in part.

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"
#include "print/PrintOutSource.h"
#include "print/PrintOutWriter.h"
#include "print/WinPageSurface.h"
#include "print/WinPrintJob.h"

#include <winspool.h>

#include <memory>
#include <vector>

namespace pickora {

namespace {

// The printers installed here, local and connected, by name.
std::vector<QString> installedPrinters() {
    DWORD needed = 0;
    DWORD returned = 0;
    const DWORD which = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    EnumPrintersW(which, nullptr, 4, nullptr, 0, &needed, &returned);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !EnumPrintersW(which, nullptr, 4, buffer.data(), needed, &needed, &returned))
        return {};
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    std::vector<QString> names;
    for (DWORD i = 0; i < returned; ++i)
        names.push_back(QString::fromWCharArray(printers[i].pPrinterName));
    return names;
}

// The printer the system names as its default, when it is an installed one.
std::optional<QString> systemDefault() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0)
        return std::nullopt;
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size))
        return std::nullopt;
    name.resize(wcsnlen(name.c_str(), name.size()));
    const QString printer = QString::fromStdWString(name);
    for (const QString& installed : installedPrinters())
        if (installed.compare(printer, Qt::CaseInsensitive) == 0)
            return printer;
    return std::nullopt;
}

// Why the printer cannot be opened any more, if it cannot.
std::optional<std::string> whyGone(const QString& printer) {
    std::wstring name = printer.toStdWString();
    HANDLE handle = nullptr;
    SetLastError(ERROR_SUCCESS);
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        return lastSystemError();
    ClosePrinter(handle);
    return std::nullopt;
}

} // namespace

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    const QString name = findPrinter(systemDefault);
    // The run's printer is used again only while it is there: never another in its place.
    if (const auto why = whyGone(name)) {
        printer_.reset(); // the next job looks for the default printer again
        throw Failure(printerGone(name, *why));
    }
    WinPrintJob job(name);
    WinPageSurface surface(job, font, colour, [&source] { return source.keepAnswering(); });
    writePrintOut(surface, source);
    lastJob_ = {surface.resolution(), surface.pageWidth(),    surface.pageHeight(),
                surface.charHeight(), surface.textHeight({}), surface.pages()};
    job.finish();
}

} // namespace pickora
