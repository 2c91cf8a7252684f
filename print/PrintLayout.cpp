#include "print/PrintLayout.h"

#include <algorithm>

namespace pickora {

void TextPrintJob::StartPageIfDue() {
    if (pageDue_) {
        pageDue_ = false;
        surface_.NewPage();
    }
}

void TextPrintJob::Write(std::u32string_view text) {
    while (!text.empty()) {
        StartPageIfDue();
        const int room = surface_.PageWidth() - x_;
        if (surface_.TextWidth(text) <= room) {
            surface_.DrawText(x_, y_, text);
            x_ += surface_.TextWidth(text);
            lineTextHeight_ = std::max(lineTextHeight_, surface_.TextHeight(text));
            return;
        }
        // The longest start of the text that still fits (widths grow with length).
        std::size_t low = 0;
        std::size_t high = text.size() - 1;
        while (low < high) {
            const std::size_t middle = (low + high + 1) / 2;
            if (surface_.TextWidth(text.substr(0, middle)) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        std::size_t fits = low;
        // A character wider than the whole page still has to go somewhere.
        if (fits == 0 && x_ == 0)
            fits = 1;
        if (fits > 0) {
            const auto piece = text.substr(0, fits);
            surface_.DrawText(x_, y_, piece);
            lineTextHeight_ = std::max(lineTextHeight_, surface_.TextHeight(piece));
        }
        EndLine();
        text.remove_prefix(fits);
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

void TextPrintJob::WriteLine(std::u32string_view text) {
    Write(text);
    EndLine();
}

std::vector<std::u32string> HeaderLines(std::u32string_view date, std::u32string_view time) {
    std::u32string printed = U"Printed: ";
    printed.append(date);
    printed.append(U" at ");
    printed.append(time);
    return {U"", printed, U"", U"Your Ballpicks Are:", U""};
}

void PrintOut(TextPrintJob& job, const std::vector<std::u32string>& header,
              const std::vector<std::u32string>& lines) {
    for (const auto& line : header)
        job.WriteLine(line);
    for (const auto& line : lines)
        job.WriteLine(line);
}

} // namespace pickora
