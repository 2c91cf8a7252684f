// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace pickora {

// A text read as a decimal integer: an optional sign, then digits only, nothing else. The
// number boxes' key filter, their re-read and the draw all read integers this way.
struct ParsedInteger {
    enum class Kind {
        Value,      // an integer within the range asked for
        NotANumber, // not an optional sign followed by at least one digit
        OutOfRange, // an integer, but outside the range asked for
    };

    Kind kind = Kind::NotANumber;
    std::int32_t value = 0; // meaningful only for Kind::Value

    bool isValue() const { return kind == Kind::Value; }
};

ParsedInteger parseInteger(std::string_view text,
                           std::int32_t minimum = std::numeric_limits<std::int32_t>::min(),
                           std::int32_t maximum = std::numeric_limits<std::int32_t>::max());

} // namespace pickora
