// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace pickora {

inline constexpr std::int32_t MaxNumber = 48; // drawn numbers lie in 1..MaxNumber
inline constexpr std::size_t SlotCount = 49;  // slots 0..48 of the store

using NumberSlots = std::array<std::int32_t, SlotCount>;

// The set being drawn. Slots 0..NumberCount-1 hold its numbers; 0 is an empty slot and -1
// marks a slot already taken while ordering.
struct NumbersStore {
    std::int32_t NumberCount = 0;
    NumberSlots Numbers{};
};

// The one store of the run, zero-filled at start.
NumbersStore& theNumbersStore();

// Orders slots 0..count-1 in place by repeated extraction of the smallest (or largest) value
// of at least 1; of equal values the one in the lower slot comes first.
void SortNumbers(std::int32_t count, bool descending, NumberSlots& slots);

} // namespace pickora
