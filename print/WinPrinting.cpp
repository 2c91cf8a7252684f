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
    DWORD needed = 0;
    DWORD returned = 0;
    const DWORD which = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    spooler.enumPrinters(which, 4, nullptr, 0, &needed, &returned);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !spooler.enumPrinters(which, 4, buffer.data(), needed, &needed, &returned))
        return {};
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    std::vector<QString> names;
    for (DWORD i = 0; i < returned; ++i)
        names.push_back(QString::fromWCharArray(printers[i].pPrinterName));
    return names;
}

// The printer the system names as its default, when it is an installed one.
std::optional<QString> systemDefault(WinSpooler& spooler) {
    DWORD size = 0;
    spooler.getDefaultPrinter(nullptr, &size);
    if (size == 0)
        return std::nullopt;
    std::wstring name(size, L'\0');
    if (!spooler.getDefaultPrinter(name.data(), &size))
        return std::nullopt;
    name.resize(wcsnlen(name.c_str(), name.size()));
    const QString printer = QString::fromStdWString(name);
    for (const QString& installed : installedPrinters(spooler))
        if (installed.compare(printer, Qt::CaseInsensitive) == 0)
            return printer;
    return std::nullopt;
}

// Why the printer cannot be opened any more, if it cannot.
std::optional<std::string> whyGone(const QString& printer, WinSpooler& spooler) {
    HANDLE handle = nullptr;
    SetLastError(ERROR_SUCCESS);
    if (!spooler.openPrinter(printer.toStdWString(), &handle))
        return lastSystemError();
    spooler.closePrinter(handle);
    return std::nullopt;
}

} // namespace

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    WinSpooler& spooler = WinSpooler::current();
    const QString name = findPrinter([&spooler] { return systemDefault(spooler); });
    // The run's printer is used again only while it is there: never another in its place.
    if (const auto why = whyGone(name, spooler)) {
        printer_.reset(); // the next job looks for the default printer again
        throw Failure(printerGone(name, *why));
    }
    WinPrintJob job(name, spooler);
    WinPageSurface surface(job, font, colour, [&source] { return source.keepAnswering(); });
    writePrintOut(surface, source);
    lastJob_ = {surface.resolution(), surface.pageWidth(),    surface.pageHeight(),
                surface.charHeight(), surface.textHeight({}), surface.pages()};
    job.finish();
}

} // namespace pickora
