// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

namespace pickora {

// Where the draw takes its numbers from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence from the clock.
    virtual void reseedFromClock() = 0;
    // A uniformly distributed integer in 0..48.
    virtual std::int32_t next() = 0;
};

// Milliseconds since midnight, Coordinated Universal Time.
std::uint32_t millisecondsSinceMidnightUtc();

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
