// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/Conversion.h"

#include "core/Failure.h"
#include "core/NumberBoxRange.h"
#include "core/ParsedInteger.h"

#include <QCoreApplication>
#include <QString>

namespace pickora {

namespace {

// A translated message with the text put in for "%1" byte for byte, whatever its encoding.
std::string withText(const QString& message, std::string_view text) {
    std::string result = message.toStdString();
    if (const auto at = result.find("%1"); at != std::string::npos)
        result.replace(at, 2, text);
    return result;
}

} // namespace

std::string conversionFailureMessage(std::string_view text) {
    return withText(
        QCoreApplication::translate("pickora::Conversion", "'%1' is not a valid integer value"),
        text);
}

std::int32_t strToInt(std::string_view text) {
    const ParsedInteger parsed = parseInteger(text);
    if (!parsed.isValue())
        throw Failure(conversionFailureMessage(text));
    return parsed.value;
}

std::string boxRangeFailureMessage(std::string_view text) {
    // The range's ends in plain digits, whatever the language.
    QString message =
        QCoreApplication::translate("pickora::Conversion", "'%1' is not a number from %2 to %3");
    message.replace(QLatin1String("%2"), QString::number(NumberBoxMin))
        .replace(QLatin1String("%3"), QString::number(NumberBoxMax));
    return withText(message, text);
}

std::int32_t readNumberBox(std::string_view text) {
    const std::int32_t value = strToInt(text);
    if (value < NumberBoxMin || value > NumberBoxMax)
        throw Failure(boxRangeFailureMessage(text));
    return value;
}

} // namespace pickora
