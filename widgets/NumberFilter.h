// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/NumberBoxRange.h"

#include <QString>

#include <optional>

namespace pickora {

enum class KeyVerdict {
    Accept,       // let the box insert the character
    Reject,       // drop it
    NotAnInteger, // drop it and report the text it would have made as a conversion failure
};

// Judges one typed character against the box's text and selection (or caret, when
// selectionLength is 0). Backspace ('\b') always passes; only digits and '-' can.
KeyVerdict filterKey(const QString& text, int selectionStart, int selectionLength, QChar key);

// The text the character would make in place of the selection.
QString textWithKey(const QString& text, int selectionStart, int selectionLength, QChar key);

// Text that reaches the box by another way than a typed key (paste, drop, input method) is
// let in unless it makes an integer outside the box's range or holds a line break or other
// control character.
bool acceptsOtherInput(const QString& resultingText);

// Reads a box's value back from its text when the box loses the focus: the digits and '.'
// characters in order, negative when a '-' or '(' appears anywhere, 0 when there are none.
// No value when they cannot be read as a number or the number is out of the box's range.
std::optional<int> rereadValue(const QString& text);

// The display format of a box's value.
QString formatValue(int value);

} // namespace pickora
