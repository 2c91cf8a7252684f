// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

namespace pickora {

// Where a print-out's text goes, in the printer's device units.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    // The printable area.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // The height a line advances when nothing was drawn on it.
    virtual int charHeight() const = 0;
    virtual int textWidth(QStringView text) const = 0;
    // Whether the text is surely no wider than the room, known without measuring it. A
    // surface that cannot tell cheaply says no, and the text is measured.
    virtual bool surelyFits(QStringView, int) const { return false; }
    virtual int textHeight(QStringView text) const = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void drawText(int x, int y, QStringView text) = 0;
    // Ends the current page and starts the next.
    virtual void newPage() = 0;
    // The pages begun so far, and the device's dots per inch (0 where it has none).
    virtual int pages() const = 0;
    virtual int resolution() const = 0;
};

} // namespace pickora
