// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/Numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pickora {

// The on-screen list the sets are written into; the main window's multi-line text box
// implements it.
class ResultList {
public:
    virtual ~ResultList() = default;
    // Removes all text.
    virtual void clearLines() = 0;
    // Appends whole lines (each ending in '\n') after the last line, on a line of their own.
    virtual void appendLines(std::string_view lines) = 0;
};

// Appends one set's lines to text: the numbers of slots 0..count-1 one per line, or on one
// line separated by ", ", then the " " line that separates sets.
void formatSet(std::string& text, std::int32_t count, const NumberSlots& slots, bool vertically);

// Writes one set into the list, one number per line or all on one line.
void ShowNumbers(ResultList& list, std::int32_t count, const NumberSlots& slots, bool vertically);

void ClearNumbers(ResultList& list);

} // namespace pickora
