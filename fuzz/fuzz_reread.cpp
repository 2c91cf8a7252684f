// Leaving a number box reads its value again from whatever text it holds: never a failure,
// and once the paste mend holds, the value is always within -32768..32767.
#include "FuzzInput.h"
#include "NumberFilter.h"

#include <cstdlib>

using namespace pickora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const QString text = input.text(400);
    if (const auto value = RereadValue(text)) {
        if (*value < NumberBoxMin || *value > NumberBoxMax)
            std::abort();
        if (FormatValue(*value) != QString::number(*value))
            std::abort();
    }
    // What a paste may bring into a box: an integer only within range.
    if (AcceptsOtherInput(text) && IsIntegerText(text)) {
        const auto value = text.toLongLong();
        if (value < NumberBoxMin || value > NumberBoxMax)
            std::abort();
    }
    return 0;
}
