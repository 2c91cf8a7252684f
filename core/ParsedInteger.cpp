// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/ParsedInteger.h"

namespace pickora {

ParsedInteger parseInteger(std::string_view text, std::int32_t minimum, std::int32_t maximum) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return {};
    // Past this the number is out of any 32-bit range; the rest must still be digits.
    constexpr std::int64_t Beyond = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {};
        if (magnitude < Beyond)
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < minimum || value > maximum)
        return {ParsedInteger::Kind::OutOfRange, 0};
    return {ParsedInteger::Kind::Value, static_cast<std::int32_t>(value)};
}

} // namespace pickora
