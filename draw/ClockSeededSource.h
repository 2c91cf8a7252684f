// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/RandomSource.h"

#include <cstdint>
#include <random>

namespace pickora {

// Milliseconds since midnight, Coordinated Universal Time.
std::uint32_t millisecondsSinceMidnightUtc();

// The program's own source: a Mersenne Twister seeded from the clock at every draw. Each of
// its 64-bit outputs gives up to ten numbers: six bits at a time, a value of 0..48 taken as it
// is and a larger one passed over, so every number stays exactly as likely as the others.
class ClockSeededSource final : public RandomSource {
public:
    void reseedFromClock() override;
    std::int32_t next() override;
    void seed(std::uint32_t seed);

private:
    std::mt19937_64 engine_;
    std::uint64_t bits_ = 0;
    int chunksLeft_ = 0;
};

} // namespace pickora
