// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

namespace pickora {

class PageSurface;

// Writes lines of text down a surface: each piece of text at the current position, lines
// spaced by their text's height plus 2 (an empty line by the character height), a new page
// when the next line would come too low, and text too wide for the page cut after its last
// whole character that fits and continued on the next line.
class TextPrintJob {
public:
    explicit TextPrintJob(PageSurface& surface)
        : surface_(surface) {}

    void writeLine(QStringView text);
    void write(QStringView text);
    void endLine();

    int x() const { return x_; }
    int y() const { return y_; }

private:
    // The page is ended when the next line comes, so that a print-out never ends on a
    // blank page.
    void startPageIfDue();
    // Where a line of text starts low on a page, it starts the next page instead.
    void keepLineOnPage(QStringView text);
    void draw(QStringView piece, int width);

    PageSurface& surface_;
    bool pageDue_ = false;
    int x_ = 0;
    int y_ = 0;
    int lineTextHeight_ = -1; // height of the text drawn on the current line; -1 for none
};

} // namespace pickora
