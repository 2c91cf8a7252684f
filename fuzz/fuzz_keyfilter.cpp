// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The number box's judgement of typed characters, mixed with the deletions it lets through
// unjudged and with pasted text: it never fails, a digit goes in exactly where it leaves an
// integer the box holds (Backspace and a leading minus go in unjudged), and whatever text the
// box is left with, a draw reads from it that integer or the failure that text calls for.
// What the text holds is worked out apart from the code under test: the box holds what a
// 16-bit integer holds, and the draw reads integers of 32 bits.
#include "core/Conversion.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/IntegerText.h"
#include "widgets/NumberFilter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace pickora;

namespace {

// What a box's text holds as a number.
enum class Holds {
    NoInteger,     // not an integer of 32 bits: the draw reports the text as no integer
    OutsideTheBox, // an integer of 32 bits that a box does not hold
    BoxInteger,    // an integer a box holds
};

struct Reading {
    Holds holds = Holds::NoInteger;
    long long value = 0; // for a box integer
};

Reading readingOf(const QString& text) {
    if (!isIntegerText(text))
        return {};
    const bool negative = text.front() == QLatin1Char('-');
    const bool hasSign = negative || text.front() == QLatin1Char('+');
    QString digits = text.mid(hasSign ? 1 : 0);
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    if (digits.size() > 10) // past every integer of 32 bits
        return {};
    const long long value = negative ? -digits.toLongLong() : digits.toLongLong();
    if (value != static_cast<std::int32_t>(value))
        return {};
    if (value != static_cast<std::int16_t>(value))
        return {Holds::OutsideTheBox};
    return {Holds::BoxInteger, value};
}

// One typed character, checked against what the filter may let in.
void typeKey(QString& text, int start, int length, QChar key) {
    const KeyVerdict verdict = filterKey(text, start, length, key);
    const QString result = textWithKey(text, start, length, key);
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (digit && isIntegerText(result)) {
        // A digit that makes an integer goes in exactly where the box holds that integer.
        const bool holds = readingOf(result).holds == Holds::BoxInteger;
        if (verdict != (holds ? KeyVerdict::Accept : KeyVerdict::Reject))
            std::abort();
    }
    if (verdict == KeyVerdict::Accept && digit && !isIntegerText(result))
        std::abort();
    if (verdict == KeyVerdict::Accept && !digit && key != QLatin1Char('\b') &&
        !(key == QLatin1Char('-') && start == 0))
        std::abort(); // nothing else passes
    if (verdict == KeyVerdict::NotAnInteger && (!digit || isIntegerText(result)))
        std::abort();
    if (verdict != KeyVerdict::Accept)
        return;
    if (key == QLatin1Char('\b')) // Backspace removes the selection, or the character before
        text.remove(length > 0 ? start : start - 1, length > 0 ? length : start > 0 ? 1 : 0);
    else
        text = result;
}

// What a draw reads from the box's text: the integer it holds, or the failure its text calls
// for.
void readForADraw(const QString& text) {
    const std::string bytes = text.toStdString();
    const Reading expected = readingOf(text);
    try {
        const std::int32_t value = readNumberBox(bytes);
        if (expected.holds != Holds::BoxInteger || value != expected.value)
            std::abort();
    } catch (const Failure& failure) {
        const std::string reason = expected.holds == Holds::NoInteger
                                       ? "' is not a valid integer value"
                                       : "' is not a number from -32768 to 32767";
        if (expected.holds == Holds::BoxInteger || failure.message() != "'" + bytes + reason)
            std::abort();
    }
}

// The box's rule for other input, for text that is an integer: let in just when the box holds it.
void checkOtherInput(const QString& text) {
    if (isIntegerText(text) &&
        acceptsOtherInput(text) != (readingOf(text).holds == Holds::BoxInteger))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    QString text = input.text(12);
    checkOtherInput(text);
    if (!acceptsOtherInput(text))
        text.clear(); // a box never holds such text
    for (int step = 0; step < 16 && !input.empty(); ++step) {
        const int start = input.number(static_cast<int>(text.size()) + 1);
        const int length = input.number(static_cast<int>(text.size()) - start + 1);
        switch (input.byte() % 4) {
        case 0:
        case 1:
            typeKey(text, start, length, input.character());
            break;
        case 2: // Delete, Cut and the other deletions: not filtered
            text.remove(start, length > 0 ? length : 1);
            break;
        case 3: { // a paste in place of the selection, let in by the box's rule
            QString pasted = text;
            pasted.replace(start, length, input.text(12));
            checkOtherInput(pasted);
            if (acceptsOtherInput(pasted))
                text = pasted;
            break;
        }
        }
        readForADraw(text);
    }
    return 0;
}
