// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/MessageParts.h"

#include <vector>

namespace pickora {

// Only "%1".."%9" are placeholders, so a "%" at the end, before "0" or before any other character
// is copied as it is. For example, "%2 on %1" with parts {"a", "b"} gives "b on a".
std::string withParts(const QString& message, std::initializer_list<std::string_view> parts) {
    const std::string text = message.toStdString();
    std::vector<bool> used(parts.size(), false);
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[at + 1] - '1');
            // A number with no part, such as "%3" when two parts are given, falls through, and
            // "%3" stays in the text.
            if (index < parts.size()) {
                result += parts.begin()[index];
                used[index] = true;
                // Skips the digit. The part is appended whole and never scanned, so a "%1" inside
                // a part stays.
                ++at;
                continue;
            }
        }
        result += text[at];
    }
    // For example, "Failed" with {"out of paper"} gives "Failed: out of paper". Unplaced parts
    // follow in their given order.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (!used[index] && !parts.begin()[index].empty()) {
            result += ": ";
            result += parts.begin()[index];
        }
    }
    return result;
}

} // namespace pickora
