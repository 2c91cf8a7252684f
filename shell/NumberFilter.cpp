/*
 * Holds the number boxes' input rules. FilterKey judges one typed character by the text it would
 * produce, and AcceptsOtherInput judges text that arrives whole, such as a paste. RereadValue
 * recovers a value from displayed text, and FormatValue writes one back. All of them share the
 * inclusive NumberBoxMin to NumberBoxMax range and the integer-text check in IsIntegerText.
 */
#include "NumberFilter.h"

#include "Conversion.h"

#include <algorithm>
#include <cmath>

namespace pickora {

namespace {

bool InBoxRange(long long value) {
    return value >= NumberBoxMin && value <= NumberBoxMax;
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString TextWithKey(const QString& text, int selectionStart, int selectionLength, QChar key) {
    QString result = text;
    result.replace(selectionStart, selectionLength, key);
    return result;
}

// The text is an optional sign followed by at least one ASCII digit: "" and "-" fail, while "+7"
// and "-007" pass.
bool IsIntegerText(const QString& text) {
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
        i = 1;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
    }
    return true;
}

// The key is tested against the text it would produce. For text "12" with the caret at 1 and key
// '5', the result "152" must read as an integer inside the box range.
KeyVerdict FilterKey(const QString& text, int selectionStart, int selectionLength, QChar key) {
    if (key == QLatin1Char('\b'))
        return KeyVerdict::Accept;
    if (key == QLatin1Char('-'))
        return selectionStart == 0 ? KeyVerdict::Accept : KeyVerdict::Reject;
    if (!IsDigit(key))
        return KeyVerdict::Reject;
    // With the caret before a leading '-', a digit would land in front of the sign and give text
    // like "5-3".
    if (selectionLength == 0 && selectionStart == 0 && text.startsWith(QLatin1Char('-')))
        return KeyVerdict::Reject;
    const QString result = TextWithKey(text, selectionStart, selectionLength, key);
    // This is reached when the current text is already not a number. The caller gets a verdict of
    // its own for this case instead of a plain reject.
    if (!IsIntegerText(result))
        return KeyVerdict::NotAnInteger;
    const auto value = TryStrToInt(result.toStdString());
    return value && InBoxRange(*value) ? KeyVerdict::Accept : KeyVerdict::Reject;
}

bool AcceptsOtherInput(const QString& resultingText) {
    // Text that is not an integer is let through here and left to the later conversion.
    if (!IsIntegerText(resultingText))
        return true;
    const auto value = TryStrToInt(resultingText.toStdString());
    return value && InBoxRange(*value);
}

// Only digits and '.' are kept, and any '-' or '(' makes the value negative. For example, "(12.5)"
// reads 12.5 and rounds to -13, while "abc" or "" gives 0.
std::optional<int> RereadValue(const QString& text) {
    QString number;
    bool negative = false;
    for (const QChar c : text) {
        if (IsDigit(c) || c == QLatin1Char('.'))
            number += c;
        else if (c == QLatin1Char('-') || c == QLatin1Char('('))
            negative = true;
    }
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const double read = number.toDouble(&ok); // C locale: '.' is the decimal point
    // Text such as "1.2.3" does not parse and gives no value.
    if (!ok || !std::isfinite(read))
        return std::nullopt;
    // The display format rounds half away from zero.
    const double rounded = std::round(negative ? -read : read);
    // The clamp keeps the cast to long long defined for huge reads before the range test.
    if (!InBoxRange(static_cast<long long>(std::clamp(rounded, -1e9, 1e9))))
        return std::nullopt;
    return static_cast<int>(rounded) + 0; // never -0
}

QString FormatValue(int value) {
    return QString::number(value);
}

} // namespace pickora
