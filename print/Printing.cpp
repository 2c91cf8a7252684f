// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/PageMemoryReuse.h"

#include <QScopedValueRollback>

namespace pickora {

const char* const Printing::NoDefaultPrinter = "There is no default printer currently selected";
const char* const Printing::PrinterNotValid = "Printer selected is not valid";

QString Printing::findPrinter(const std::function<std::optional<QString>()>& systemDefault) {
    if (printer_)
        return *printer_;
    QString name = systemDefault().value_or(QString());
    if (name.isEmpty())
        throw Failure(NoDefaultPrinter);
    printer_ = name;
    return name;
}

// Copies, not references: the window's own font and palette may change while the job waits.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Printing::print(QFont font, QColor colour, PrintOutSource& source) {
    if (busy_)
        throw Failure("Printing in progress");
    const QScopedValueRollback busy(busy_, true);
    const PageMemoryReuse pageMemory; // outlives the device, the painter and the print file
    printJob(font, colour, source);
}

} // namespace pickora
