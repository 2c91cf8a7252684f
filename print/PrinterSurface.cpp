// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PrinterSurface.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"
#include "print/layout/PlainLatin.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

namespace pickora {

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer, QPainter& painter, PageHandedOn onPage)
    : printer_(printer)
    , painter_(painter)
    , metrics_(painter.font(), &printer)
    , onPage_(std::move(onPage))
    , width_(printer.width())
    , height_(printer.height())
    , charHeight_(QFontInfo(painter.font()).pixelSize())
    // Rounded up: the whole pixels of each advance would undercount a long line.
    , widestLatin1_(qCeil(widestPlainLatinAdvance(QFontMetricsF(painter.font(), &printer)))) {}

namespace {

// The text without a copy: the view outlives the call.
QString borrowed(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

} // namespace

int PrinterSurface::textWidth(QStringView text) const {
    return metrics_.horizontalAdvance(borrowed(text));
}

bool PrinterSurface::surelyFits(QStringView text, int room) const {
    // Shaping such text only ever narrows it (kerning pairs), so the sum of the widest
    // advances bounds it; any other character may come from a fallback font of any width.
    if (widestLatin1_ <= 0 || text.size() > room / widestLatin1_)
        return false;
    return isPlainLatin(text);
}

void PrinterSurface::drawText(int x, int y, QStringView text) {
    painter_.drawText(QPoint(x, y + metrics_.ascent()), borrowed(text));
}

int PrinterSurface::resolution() const {
    return printer_.logicalDpiY();
}

void PrinterSurface::newPage() {
    if (!printer_.newPage())
        throw Failure(
            pickora::PrinterSurface::tr("The printer did not start a new page").toStdString());
    ++pages_;
    if (onPage_ && !onPage_())
        throw Failure(printOutAbandoned());
}

} // namespace pickora
