// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PrintOutWriter.h"

#include "print/PrintOutSource.h"
#include "print/PrinterSurface.h"
#include "print/layout/LineView.h"
#include "print/layout/TextPrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace pickora {

JobMetrics writePrintOut(PageSurface& surface, PrintOutSource& source) {
    JobMetrics metrics{surface.resolution(), surface.pageWidth(),    surface.pageHeight(),
                       surface.charHeight(), surface.textHeight({}), 0};
    TextPrintJob text(surface);
    const PrintContent what = source.content();
    for (const QString& line : what.header)
        text.writeLine(line);
    // The list's lines are laid out as they are written: the print-out is never held whole.
    LineView(what.list).forEachLine([&text](QStringView line) { text.writeLine(line); });
    metrics.pages = surface.pages();
    return metrics;
}

JobMetrics writePrintOut(QPagedPaintDevice& device, QPainter& painter, const QFont& font,
                         const QColor& colour, PrintOutSource& source) {
    painter.setFont(QFont(font, &device));
    painter.setPen(colour);
    PrinterSurface surface(device, painter, [&source] { return source.keepAnswering(); });
    return writePrintOut(surface, source);
}

} // namespace pickora
