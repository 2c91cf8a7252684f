// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/PageSurface.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace pickora {

// Draws a print-out's text on a printer (or its PDF) through a painter that is open on it.
class PrinterSurface final : public PageSurface {
    Q_DECLARE_TR_FUNCTIONS(pickora::PrinterSurface)

public:
    using PageHandedOn = std::function<bool()>;

    // onPage runs each time a finished page is handed on; false abandons the job.
    PrinterSurface(QPagedPaintDevice& printer, QPainter& painter, PageHandedOn onPage);

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    // The font's size in the printer's pixels: the "character height" of a point size.
    int charHeight() const override { return charHeight_; }
    int textWidth(QStringView text) const override;
    // Text of Latin-1 characters fits when its length times the widest of them does.
    bool surelyFits(QStringView text, int room) const override;
    int textHeight(QStringView) const override { return metrics_.height(); }
    void drawText(int x, int y, QStringView text) override;
    void newPage() override;
    int pages() const override { return pages_; }
    int resolution() const override;

private:
    QPagedPaintDevice& printer_;
    QPainter& painter_;
    QFontMetrics metrics_;
    PageHandedOn onPage_;
    int width_;
    int height_;
    int charHeight_;
    int widestLatin1_ = 0; // the widest advance of a printable Latin-1 character
    int pages_ = 1;
};

} // namespace pickora
