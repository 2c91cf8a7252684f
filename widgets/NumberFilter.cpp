// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/NumberFilter.h"

#include "core/ParsedInteger.h"

#include <algorithm>
#include <cmath>

namespace pickora {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text read against the box's range.
ParsedInteger::Kind parseForBox(const QString& text) {
    // Only the kind of the result is used: the text is read against the range NumberBoxMin to
    // NumberBoxMax, and any parsed value is dropped.
    return parseInteger(text.toStdString(), NumberBoxMin, NumberBoxMax).kind;
}

} // namespace

QString textWithKey(const QString& text, int selectionStart, int selectionLength, QChar key) {
    QString result = text;
    // The key replaces the selected characters, or is inserted at the caret when selectionLength
    // is 0; for example, "12" with the caret at 1 and key '5' gives "152".
    result.replace(selectionStart, selectionLength, key);
    return result;
}

KeyVerdict filterKey(const QString& text, int selectionStart, int selectionLength, QChar key) {
    if (key == QLatin1Char('\b'))
        return KeyVerdict::Accept;
    if (key == QLatin1Char('-'))
        return selectionStart == 0 ? KeyVerdict::Accept : KeyVerdict::Reject;
    if (!isDigit(key))
        return KeyVerdict::Reject;
    // A digit typed at the caret in front of a leading '-' would give text such as "7-3" from
    // "-3", so it is dropped before parsing.
    if (selectionLength == 0 && selectionStart == 0 && text.startsWith(QLatin1Char('-')))
        return KeyVerdict::Reject;
    // The character is judged by the whole text it would make: an in-range integer passes, an
    // out-of-range one is dropped silently, and any other text is reported.
    switch (parseForBox(textWithKey(text, selectionStart, selectionLength, key))) {
    case ParsedInteger::Kind::Value:
        return KeyVerdict::Accept;
    case ParsedInteger::Kind::OutOfRange:
        return KeyVerdict::Reject;
    case ParsedInteger::Kind::NotANumber:
        break;
    }
    return KeyVerdict::NotAnInteger;
}

bool acceptsOtherInput(const QString& resultingText) {
    // A line break or other control character has no place in a one-line box.
    const bool control = std::any_of(resultingText.begin(), resultingText.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    // Unlike a typed key, text that is not a number at all passes here; only a control character
    // or an out-of-range integer stops it.
    return !control && parseForBox(resultingText) != ParsedInteger::Kind::OutOfRange;
}

std::optional<int> rereadValue(const QString& text) {
    QString number;
    bool negative = false;
    // Every other character is skipped. For example, "(1,234.5)" collects "1234.5" and is marked
    // negative.
    for (const QChar c : text) {
        if (isDigit(c) || c == QLatin1Char('.'))
            number += c;
        else if (c == QLatin1Char('-') || c == QLatin1Char('('))
            negative = true;
    }
    if (number.isEmpty())
        return 0;
    bool ok = false;
    // Text with two or more '.' characters, such as "1.2.3", fails here and gives no value.
    const double read = number.toDouble(&ok); // C locale: '.' is the decimal point
    if (!ok || !std::isfinite(read))
        return std::nullopt;
    // The display format rounds half away from zero.
    const double rounded = std::round(negative ? -read : read);
    if (rounded < NumberBoxMin || rounded > NumberBoxMax)
        return std::nullopt;
    return static_cast<int>(rounded) + 0; // never -0
}

QString formatValue(int value) {
    return QString::number(value);
}

} // namespace pickora
