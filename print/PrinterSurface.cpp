// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PrinterSurface.h"

#include "core/Failure.h"

#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>

namespace pickora {

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer, QPainter& painter, PageHandedOn onPage)
    : printer_(printer)
    , painter_(painter)
    , metrics_(painter.font(), &printer)
    , onPage_(std::move(onPage))
    , width_(printer.width())
    , height_(printer.height())
    , charHeight_(QFontInfo(painter.font()).pixelSize()) {}

namespace {

// The text without a copy: the view outlives the call.
QString borrowed(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

} // namespace

int PrinterSurface::textWidth(QStringView text) const {
    return metrics_.horizontalAdvance(borrowed(text));
}

void PrinterSurface::drawText(int x, int y, QStringView text) {
    painter_.drawText(QPoint(x, y + metrics_.ascent()), borrowed(text));
}

void PrinterSurface::newPage() {
    if (!printer_.newPage())
        throw Failure("The printer did not start a new page");
    ++pages_;
    if (onPage_ && !onPage_())
        throw Failure("The print-out was abandoned");
}

} // namespace pickora
