// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The number box's judgement of typed characters, mixed with the deletions it lets through
// unjudged and with pasted text: it never fails, a character it lets in always leaves an
// integer within the box's range (or, for Backspace and a leading minus, something the box may
// show while typing), and whatever text the box is left with, a draw reads from it either an
// integer within the range or a failure to report, never anything else.
#include "core/Conversion.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/IntegerText.h"
#include "widgets/NumberFilter.h"

#include <cstdlib>

using namespace pickora;

namespace {

// One typed character, checked against what the filter may let in.
void typeKey(QString& text, int start, int length, QChar key) {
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
    if (verdict != KeyVerdict::Accept)
        return;
    if (key == QLatin1Char('\b')) // Backspace removes the selection, or the character before
        text.remove(length > 0 ? start : start - 1, length > 0 ? length : start > 0 ? 1 : 0);
    else
        text = result;
}

// What a draw reads from the box's text.
void readForADraw(const QString& text) {
    const std::string bytes = text.toStdString();
    try {
        const std::int32_t value = readNumberBox(bytes);
        if (value < NumberBoxMin || value > NumberBoxMax)
            std::abort();
    } catch (const Failure& failure) {
        if (failure.message() != conversionFailureMessage(bytes) &&
            failure.message() != boxRangeFailureMessage(bytes))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    QString text = input.text(12);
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
            if (acceptsOtherInput(pasted))
                text = pasted;
            break;
        }
        }
        readForADraw(text);
    }
    return 0;
}
