// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Printing on Windows: every page of the print-out is drawn with GDI against the printer's
// device context first; then the pages go to the spooler as one document, paused from the
// moment it opens until the spooler has all of it. Every refusal of the spooler or the
// printer's driver ends the job with its reason, and a job that fails is deleted from the
// spooler. On a spooled printer nothing of a failed job is printed; on a printer that prints
// directly, or when the spooler will not pause the job, the pages the printer already had
// when the spooler or the printer failed are printed (WinPrintJob.h says which failures).

#include "print/Printing.h"

#include "print/PrintOutSource.h"
#include "print/PrintOutWriter.h"
#include "print/windows/WinPageSurface.h"
#include "print/windows/WinPrintJob.h"
#include "print/windows/WinSpooler.h"

#include <winspool.h>

#include <optional>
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

} // namespace

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    WinSpooler& spooler = WinSpooler::current();
    const QString name = findPrinter([&spooler] { return systemDefault(spooler); });
    // The run's printer is used again only while it is there, never another in its place: the
    // job throws PrinterGone when the spooler says it is not.
    WinPrintJob job(name, spooler);
    const auto keepAnswering = [&source] { return source.keepAnswering(); };
    WinPageSurface surface(job, font, colour, keepAnswering);
    lastJob_ = writePrintOut(surface, source);
    job.finish(keepAnswering);
}

} // namespace pickora
