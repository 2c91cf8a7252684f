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
#include "print/WinSpooler.h"

#include <winspool.h>

#include <memory>
#include <vector>

namespace pickora {

namespace {

// The printers installed here, local and connected, by name.
std::vector<QString> installedPrinters(WinSpooler& spooler) {
    const DWORD which = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD returned = 0;
    const auto buffer = askFilled<BYTE>([&](BYTE* into, DWORD size, DWORD* needed) {
        return spooler.enumPrinters(which, 4, into, size, needed, &returned);
    });
    if (!buffer)
        return {};
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer->data());
    std::vector<QString> names;
    for (DWORD i = 0; i < returned; ++i)
        names.push_back(QString::fromWCharArray(printers[i].pPrinterName));
    return names;
}

// The printer the system names as its default, when it is an installed one.
std::optional<QString> systemDefault(WinSpooler& spooler) {
    const auto name = askFilled<wchar_t>([&](wchar_t* into, DWORD size, DWORD* needed) {
        *needed = size;
        return spooler.getDefaultPrinter(into, needed);
    });
    if (!name || name->empty())
        return std::nullopt;
    const QString printer = QString::fromWCharArray(
        name->data(), static_cast<qsizetype>(wcsnlen(name->data(), name->size())));
    for (const QString& installed : installedPrinters(spooler))
        if (installed.compare(printer, Qt::CaseInsensitive) == 0)
            return printer;
    return std::nullopt;
}

// Whether the spooler's refusal to open a printer says that it is gone, not merely out of
// reach (the spooler stopped, access denied, ...).
bool meansGone(DWORD error) {
    switch (error) {
    case ERROR_INVALID_PRINTER_NAME:
    case ERROR_PRINTER_DELETED:
    case ERROR_PRINTER_NOT_FOUND:
        return true;
    default:
        return false;
    }
}

} // namespace

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    WinSpooler& spooler = WinSpooler::current();
    const QString name = findPrinter([&spooler] { return systemDefault(spooler); });
    // The run's printer is used again only while it is there: never another in its place.
    HANDLE handle = nullptr;
    SetLastError(ERROR_SUCCESS);
    if (!spooler.openPrinter(name.toStdWString(), &handle)) {
        const DWORD error = GetLastError();
        const std::string why = lastSystemError();
        if (meansGone(error)) {
            printer_.reset(); // the next job looks for the default printer again
            throw Failure(printerGone(name, why));
        }
        // Still the run's printer: the next job tries it again.
        throw Failure(printerUnreachable(name, why));
    }
    spooler.closePrinter(handle);
    WinPrintJob job(name, spooler);
    WinPageSurface surface(job, font, colour, [&source] { return source.keepAnswering(); });
    writePrintOut(surface, source);
    lastJob_ = {surface.resolution(), surface.pageWidth(),    surface.pageHeight(),
                surface.charHeight(), surface.textHeight({}), surface.pages()};
    job.finish();
}

} // namespace pickora
