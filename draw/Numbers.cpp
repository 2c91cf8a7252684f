// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/Numbers.h"

#include <algorithm>

namespace pickora {

NumbersStore& theNumbersStore() {
    static NumbersStore store;
    return store;
}

void SortNumbers(std::int32_t count, bool descending, NumberSlots& slots) {
    if (count <= 0)
        return;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(count), slots.size());
    std::array<std::int32_t, 50> scratch{};
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t best = n;
        for (std::size_t j = 0; j < n; ++j) {
            if (slots[j] < 1)
                continue;
            if (best == n || (descending ? slots[j] > slots[best] : slots[j] < slots[best]))
                best = j;
        }
        if (best == n)
            return; // only reached when the caller broke its promise of count values >= 1
        scratch[k] = slots[best];
        slots[best] = -1;
    }
    std::copy_n(scratch.begin(), n, slots.begin());
}

} // namespace pickora
