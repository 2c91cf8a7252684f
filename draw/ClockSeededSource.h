// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/RandomSource.h"

#include <cstdint>
#include <random>

namespace pickora {

// Milliseconds since midnight, Coordinated Universal Time.
std::uint32_t millisecondsSinceMidnightUtc();

// The program's own source: a Mersenne Twister seeded from the clock at every draw.
class ClockSeededSource final : public RandomSource {
public:
    void reseedFromClock() override;
    std::int32_t next() override;
    void seed(std::uint32_t seed);

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<std::int32_t> range_{0, 48};
};

} // namespace pickora
