// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>

#include <cstdint>
#include <string>
#include <string_view>

namespace pickora {

// The translation context of the conversion messages.
class Conversion {
    Q_DECLARE_TR_FUNCTIONS(pickora::Conversion)
};

// The message of a text that is no 32-bit integer: "'<text>' is not a valid integer value".
std::string conversionFailureMessage(std::string_view text);

// Reads a whole text as a signed 32-bit decimal integer (parseInteger); a text that is no
// such integer throws Failure with conversionFailureMessage.
std::int32_t strToInt(std::string_view text);

// The message of an integer outside the number boxes' range: "'<text>' is not a number from
// -32768 to 32767".
std::string boxRangeFailureMessage(std::string_view text);

// Reads a number box's text for a draw: an integer within the boxes' range. A text that is no
// integer throws Failure with conversionFailureMessage; an integer outside the range, which
// deleting characters can leave in a box (Delete on the minus sign of -32768), throws Failure
// with boxRangeFailureMessage.
std::int32_t readNumberBox(std::string_view text);

} // namespace pickora
