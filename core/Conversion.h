// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pickora {

// The message of a text that is no 32-bit integer: "'<text>' is not a valid integer value".
std::string conversionFailureMessage(std::string_view text);

// Reads a whole text as a signed 32-bit decimal integer (parseInteger); a text that is no
// such integer throws Failure with conversionFailureMessage.
std::int32_t strToInt(std::string_view text);

} // namespace pickora
