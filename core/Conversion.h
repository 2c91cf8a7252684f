#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pickora {

// Reads a whole text as a signed 32-bit decimal integer: an optional sign, then digits only.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, but a text that is no such integer throws Failure
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

} // namespace pickora
