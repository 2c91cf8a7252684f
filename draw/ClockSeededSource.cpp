// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/ClockSeededSource.h"

#include <chrono>

namespace pickora {

std::uint32_t millisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // floor<days> on system_clock starts the count at the UTC day's start, so the result lies in
    // 0..86,399,999 and fits in 32 bits.
    const auto midnight = floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now - midnight).count());
}

void ClockSeededSource::reseedFromClock() {
    seed(millisecondsSinceMidnightUtc());
}

void ClockSeededSource::seed(std::uint32_t seed) {
    engine_.seed(seed);
    // Discards the chunks left from the previous output, so next() begins on a fresh engine output
    // after each seed.
    chunksLeft_ = 0;
}

} // namespace pickora
