// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Printing through Qt Print Support (Windows): the print-out is drawn on the default printer
// through the platform's print engine, which spools it as the job is written.

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/OpenJob.h"
#include "print/PrintOutWriter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace pickora {

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    const QString name = findPrinter([]() -> std::optional<QString> {
        // A default printer the system names but that is not installed is no printer.
        const QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name))
            return std::nullopt;
        return name;
    });
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    QPrinter device(info, QPrinter::HighResolution);
    if (!device.isValid())
        throw Failure(PrinterNotValid);
    // Qt starts from the locale's paper, not the printer's own.
    if (!info.isNull() && info.defaultPageSize().isValid())
        device.setPageSize(info.defaultPageSize());
    device.setDocName(QString());

    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(PrinterNotValid);
    const OpenJob job(painter, [&device] { device.abort(); });
    lastJob_ = writePrintOut(device, painter, font, colour, source);
    if (!painter.end())
        throw Failure("The printer did not finish the print-out");
    if (device.printerState() == QPrinter::Error)
        throw Failure("The printer " + name.toStdString() + " did not take the job");
}

} // namespace pickora
