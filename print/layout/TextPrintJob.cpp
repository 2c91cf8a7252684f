// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/TextPrintJob.h"

#include "print/layout/PageSurface.h"

#include <algorithm>

namespace pickora {

namespace {

// A cut between the two halves of a surrogate pair would split one character.
qsizetype wholeCharacters(QStringView text, qsizetype length) {
    if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate() &&
        text[length].isLowSurrogate())
        --length;
    return length;
}

} // namespace

void TextPrintJob::startPageIfDue() {
    if (pageDue_) {
        pageDue_ = false;
        surface_.newPage();
    }
}

void TextPrintJob::keepLineOnPage(QStringView text) {
    // Empty lines may leave the position lower than a line of text fits: the text would be
    // cut off at the page's edge, so it starts the next page.
    if (x_ == 0 && y_ > 0 && y_ + surface_.textHeight(text) > surface_.pageHeight()) {
        surface_.newPage();
        y_ = 0;
    }
}

void TextPrintJob::draw(QStringView piece, int width) {
    surface_.drawText(x_, y_, piece);
    x_ += width;
    lineTextHeight_ = std::max(lineTextHeight_, surface_.textHeight(piece));
}

void TextPrintJob::write(QStringView text) {
    while (!text.isEmpty()) {
        startPageIfDue();
        keepLineOnPage(text);
        const int room = surface_.pageWidth() - x_;
        const int width = surface_.textWidth(text);
        if (width <= room) {
            draw(text, width);
            return;
        }
        // The longest start of the text that still fits (widths grow with length).
        qsizetype low = 0;
        qsizetype high = text.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (surface_.textWidth(text.first(middle)) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        qsizetype fits = wholeCharacters(text, low);
        // A character wider than the whole page still has to go somewhere.
        if (fits == 0 && x_ == 0)
            fits = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
        if (fits > 0) {
            const QStringView piece = text.first(fits);
            draw(piece, surface_.textWidth(piece));
        }
        endLine();
        text = text.sliced(fits);
    }
}

void TextPrintJob::endLine() {
    startPageIfDue();
    x_ = 0;
    if (lineTextHeight_ >= 0) {
        const int height = lineTextHeight_ + 2;
        y_ += height;
        if (y_ > surface_.pageHeight() - 2 * height) {
            pageDue_ = true;
            y_ = 0;
        }
    } else {
        y_ += surface_.charHeight();
        if (y_ > surface_.pageHeight()) {
            pageDue_ = true;
            y_ = 0;
        }
    }
    lineTextHeight_ = -1;
}

void TextPrintJob::writeLine(QStringView text) {
    // A whole line that surely fits is drawn without measuring it: the line ends here, so
    // its width is never needed. Measuring every line took an eighth of a long print-out.
    if (x_ == 0 && !text.isEmpty() && surface_.surelyFits(text, surface_.pageWidth())) {
        startPageIfDue();
        keepLineOnPage(text);
        draw(text, 0);
        endLine();
        return;
    }
    write(text);
    endLine();
}

} // namespace pickora
