// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Leaving a number box reads its value again from whatever text it holds: never a failure,
// and once the paste mend holds, the value is always within -32768..32767.
#include "fuzz/FuzzInput.h"
#include "fuzz/IntegerText.h"
#include "widgets/NumberFilter.h"

#include <cstdlib>

using namespace pickora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const QString text = input.text(400);
    if (const auto value = rereadValue(text)) {
        if (*value < NumberBoxMin || *value > NumberBoxMax)
            std::abort();
        if (formatValue(*value) != QString::number(*value))
            std::abort();
    }
    // What a paste may bring into a box: an integer only within range.
    if (acceptsOtherInput(text) && isIntegerText(text)) {
        const auto value = text.toLongLong();
        if (value < NumberBoxMin || value > NumberBoxMax)
            std::abort();
    }
    // Nor a line break or another control character.
    for (const QChar c : text) {
        if (c < QLatin1Char(' ') && acceptsOtherInput(text))
            std::abort();
    }
    return 0;
}
