#pragma once

#include "PrintLayout.h"

#include <QFontMetrics>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace pickora {

// Draws a print-out's text on a printer (or its PDF) through a painter that is open on it.
class PrinterSurface final : public PageSurface {
public:
    using PageHandedOn = std::function<void()>;

    // onPage runs each time a finished page is handed on.
    PrinterSurface(QPagedPaintDevice& printer, QPainter& painter, PageHandedOn onPage);

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    // The font's size in the printer's pixels: the "character height" of a point size.
    int CharHeight() const override { return charHeight_; }
    int TextWidth(QStringView text) const override;
    int TextHeight(QStringView) const override { return metrics_.height(); }
    void DrawText(int x, int y, QStringView text) override;
    void NewPage() override;

    int pages() const { return pages_; }

private:
    QPagedPaintDevice& printer_;
    QPainter& painter_;
    QFontMetrics metrics_;
    PageHandedOn onPage_;
    int width_;
    int height_;
    int charHeight_;
    int pages_ = 1;
};

} // namespace pickora
