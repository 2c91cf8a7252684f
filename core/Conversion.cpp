// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/Conversion.h"

#include "core/Failure.h"
#include "core/ParsedInteger.h"

namespace pickora {

std::string conversionFailureMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::int32_t strToInt(std::string_view text) {
    const ParsedInteger parsed = parseInteger(text);
    if (!parsed.isValue())
        throw Failure(conversionFailureMessage(text));
    return parsed.value;
}

} // namespace pickora
