#include "PrintLayout.h"

#include <algorithm>

namespace pickora {

namespace {

// A cut between the two halves of a surrogate pair would split one character.
qsizetype WholeCharacters(QStringView text, qsizetype length) {
    if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate() &&
        text[length].isLowSurrogate())
        --length;
    return length;
}

} // namespace

void TextPrintJob::StartPageIfDue() {
    if (pageDue_) {
        pageDue_ = false;
        surface_.NewPage();
    }
}

void TextPrintJob::Draw(QStringView piece, int width) {
    surface_.DrawText(x_, y_, piece);
    x_ += width;
    lineTextHeight_ = std::max(lineTextHeight_, surface_.TextHeight(piece));
}

void TextPrintJob::Write(QStringView text) {
    while (!text.isEmpty()) {
        StartPageIfDue();
        // Empty lines may leave the position lower than a line of text fits: the text would
        // be cut off at the page's edge, so it starts the next page.
        if (x_ == 0 && y_ > 0 && y_ + surface_.TextHeight(text) > surface_.PageHeight()) {
            surface_.NewPage();
            y_ = 0;
        }
        const int room = surface_.PageWidth() - x_;
        const int width = surface_.TextWidth(text);
        if (width <= room) {
            Draw(text, width);
            return;
        }
        // The longest start of the text that still fits (widths grow with length).
        qsizetype low = 0;
        qsizetype high = text.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (surface_.TextWidth(text.first(middle)) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        qsizetype fits = WholeCharacters(text, low);
        // A character wider than the whole page still has to go somewhere.
        if (fits == 0 && x_ == 0)
            fits = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
        if (fits > 0) {
            const QStringView piece = text.first(fits);
            Draw(piece, surface_.TextWidth(piece));
        }
        EndLine();
        text = text.sliced(fits);
    }
}

void TextPrintJob::EndLine() {
    StartPageIfDue();
    x_ = 0;
    if (lineTextHeight_ >= 0) {
        const int height = lineTextHeight_ + 2;
        y_ += height;
        if (y_ > surface_.PageHeight() - 2 * height) {
            pageDue_ = true;
            y_ = 0;
        }
    } else {
        y_ += surface_.CharHeight();
        if (y_ > surface_.PageHeight()) {
            pageDue_ = true;
            y_ = 0;
        }
    }
    lineTextHeight_ = -1;
}

void TextPrintJob::WriteLine(QStringView text) {
    Write(text);
    EndLine();
}

QStringList HeaderLines(const QString& date, const QString& time) {
    return {QString(), QStringLiteral("Printed: %1 at %2").arg(date, time), QString(),
            QStringLiteral("Your Ballpicks Are:"), QString()};
}

} // namespace pickora
