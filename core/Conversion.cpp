// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/Conversion.h"

#include "core/Failure.h"
#include "core/MessageParts.h"
#include "core/NumberBoxRange.h"
#include "core/ParsedInteger.h"

namespace pickora {

std::string conversionFailureMessage(std::string_view text) {
    return withParts(pickora::Conversion::tr("'%1' is not a valid integer value"), {text});
}

std::int32_t strToInt(std::string_view text) {
    const ParsedInteger parsed = parseInteger(text);
    // Only a text that parseInteger marks as a value reaches the return; anything else throws
    // before parsed.value is read.
    if (!parsed.isValue())
        throw Failure(conversionFailureMessage(text));
    return parsed.value;
}

std::string boxRangeFailureMessage(std::string_view text) {
    // The range's ends in plain digits, whatever the language.
    return withParts(pickora::Conversion::tr("'%1' is not a number from %2 to %3"),
                     {text, std::to_string(NumberBoxMin), std::to_string(NumberBoxMax)});
}

std::int32_t readNumberBox(std::string_view text) {
    const std::int32_t value = strToInt(text);
    // Conversion runs first, so "abc" gets the conversion message while "40000" gets the range
    // message. Both NumberBoxMin and NumberBoxMax themselves are accepted.
    if (value < NumberBoxMin || value > NumberBoxMax)
        throw Failure(boxRangeFailureMessage(text));
    // The value is returned as converted, so a caller never sees a number outside the boxes'
    // range.
    return value;
}

} // namespace pickora
