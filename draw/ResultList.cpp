// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/ResultList.h"

#include <algorithm>
#include <charconv>

namespace pickora {

namespace {

void appendNumber(std::string& text, std::int32_t value) {
    // Twelve characters hold any 32-bit value: a sign and ten digits take eleven.
    char buffer[12];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

} // namespace

void formatSet(std::string& text, std::int32_t count, const NumberSlots& slots, bool vertically) {
    // The clamp keeps reads within the 49 slots. A count of 0 or below writes no numbers, but the
    // horizontal form still writes its empty line, and both forms still write the " " separator.
    const auto n = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(slots.size()));
    if (vertically) {
        for (std::int32_t i = 0; i < n; ++i) {
            appendNumber(text, slots[i]);
            text += '\n';
        }
    } else {
        for (std::int32_t i = 0; i < n; ++i) {
            if (i > 0)
                text += ", ";
            appendNumber(text, slots[i]);
        }
        // For example, slots 5, 12, 40 with count 3 give "5, 12, 40\n \n", or "5\n12\n40\n \n"
        // when vertical.
        text += '\n';
    }
    text += " \n";
}

void ShowNumbers(ResultList& list, std::int32_t count, const NumberSlots& slots, bool vertically) {
    // One buffer for every set of a draw, rather than one allocation each.
    static std::string text;
    text.clear();
    formatSet(text, count, slots, vertically);
    list.appendLines(text);
}

void ClearNumbers(ResultList& list) {
    list.clearLines();
}

} // namespace pickora
