// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/PageMemoryReuse.h"
#include "print/PrintFailures.h"
#include "print/PrinterGone.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace pickora {

QString Printing::findPrinter(const std::function<std::optional<QString>()>& systemDefault) {
    if (printer_)
        return *printer_;
    QString name = systemDefault().value_or(QString());
    if (name.isEmpty())
        throw Failure(noDefaultPrinter());
    printer_ = name;
    return name;
}

// Copies, not references: the window's own font and palette may change while the job waits.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Printing::print(QFont font, QColor colour, PrintOutSource& source) {
    if (busy_)
        throw Failure(pickora::Printing::tr("Printing in progress").toStdString());
    const QScopedValueRollback busy(busy_, true);
    const PageMemoryReuse pageMemory; // outlives the device, the painter and the print file
    try {
        printJob(font, colour, source);
    } catch (const PrinterGone&) {
        printer_.reset(); // the next job looks for the default printer again
        throw;
    }
}

} // namespace pickora
