// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The draw's text-to-integer conversion accepts exactly the decimal 32-bit integers: an
// optional sign and at least one digit, nothing else, within -2^31..2^31-1. Checked against
// a reference written the long way.
#include "core/Conversion.h"
#include "core/Failure.h"
#include "core/ParsedInteger.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<long long> Reference(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    std::string digits;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        digits += text[i];
    }
    const auto first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(digits);
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = Reference(text);
    const pickora::ParsedInteger got = pickora::parseInteger(text);
    if (expected.has_value() != got.isValue() || (got.isValue() && got.value != *expected))
        std::abort();
    try {
        const auto value = pickora::strToInt(text);
        if (!expected || value != *expected)
            std::abort();
    } catch (const pickora::Failure& failure) {
        if (expected || failure.message() != "'" + text + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
