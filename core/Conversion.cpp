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

QString fromText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string conversionFailureMessage(std::string_view text) {
    return QCoreApplication::translate("pickora::Conversion", "'%1' is not a valid integer value")
        .arg(fromText(text))
        .toStdString();
}

std::int32_t strToInt(std::string_view text) {
    const ParsedInteger parsed = parseInteger(text);
    if (!parsed.isValue())
        throw Failure(conversionFailureMessage(text));
    return parsed.value;
}

std::string boxRangeFailureMessage(std::string_view text) {
    // The range's ends in plain digits, whatever the language.
    return QCoreApplication::translate("pickora::Conversion", "'%1' is not a number from %2 to %3")
        .arg(fromText(text), QString::number(NumberBoxMin), QString::number(NumberBoxMax))
        .toStdString();
}

std::int32_t readNumberBox(std::string_view text) {
    const std::int32_t value = strToInt(text);
    if (value < NumberBoxMin || value > NumberBoxMax)
        throw Failure(boxRangeFailureMessage(text));
    return value;
}

} // namespace pickora
