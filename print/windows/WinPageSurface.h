// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/PageSurface.h"
#include "print/windows/WinPrintJob.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <functional>

namespace pickora {

// Draws a print-out's text with GDI on a Windows print job, in the printer's device units:
// the font at the same point size at the printer's resolution, pages ended and started
// through the job.
class WinPageSurface final : public PageSurface {
    Q_DECLARE_TR_FUNCTIONS(pickora::WinPageSurface)

public:
    using PageHandedOn = std::function<bool()>;

    // onPage runs each time a finished page is handed on; false abandons the job.
    WinPageSurface(WinPrintJob& job, const QFont& font, const QColor& colour, PageHandedOn onPage);
    ~WinPageSurface() override;
    WinPageSurface(const WinPageSurface&) = delete;
    WinPageSurface& operator=(const WinPageSurface&) = delete;

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int charHeight() const override { return charHeight_; }
    int textWidth(QStringView text) const override;
    int textHeight(QStringView) const override { return textHeight_; }
    void drawText(int x, int y, QStringView text) override;
    void newPage() override;
    int pages() const override { return pages_; }
    int resolution() const override { return resolution_; }

private:
    // Everything but the font.
    WinPageSurface(WinPrintJob& job, const QColor& colour, PageHandedOn onPage);
    // Selects the font, the colour and the text's placement on the device context.
    void prepare();
    // Throws Failure with the message (translated after the system's reason was read), its %1
    // the printer's name and %2 the system's reason.
    [[noreturn]] void fail(QString (*message)()) const;

    WinPrintJob& job_;
    PageHandedOn onPage_;
    COLORREF colour_;
    HFONT font_ = nullptr;
    // The device context the font was last selected into, and the font it had before.
    HDC fontDc_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    int resolution_;
    int width_;
    int height_;
    int charHeight_ = 0;
    int textHeight_ = 0;
    int pages_ = 1;
};

} // namespace pickora
