// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The number box's judgement of one typed character: it never fails, and a character it
// lets in always leaves an integer within the box's range (or, for Backspace and a leading
// minus, something the box may show while typing).
#include "fuzz/FuzzInput.h"
#include "fuzz/IntegerText.h"
#include "widgets/NumberFilter.h"

#include <cstdlib>

using namespace pickora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const QString text = input.text(12);
    const int start = input.number(static_cast<int>(text.size()) + 1);
    const int length = input.number(static_cast<int>(text.size()) - start + 1);
    const QChar key = input.character();
    const KeyVerdict verdict = filterKey(text, start, length, key);
    const QString result = textWithKey(text, start, length, key);
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (verdict == KeyVerdict::Accept && digit) {
        // A digit goes in only where it makes an integer in range.
        if (!isIntegerText(result) || !acceptsOtherInput(result))
            std::abort();
    }
    if (verdict == KeyVerdict::Accept && !digit && key != QLatin1Char('\b') &&
        !(key == QLatin1Char('-') && start == 0))
        std::abort(); // nothing else passes
    if (verdict == KeyVerdict::NotAnInteger && (!digit || isIntegerText(result)))
        std::abort();
    return 0;
}
