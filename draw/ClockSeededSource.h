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
    // Defined here so that the draw, which knows the source's type, can inline it.
    std::int32_t next() override {
        for (;;) {
            if (chunksLeft_ == 0) {
                bits_ = engine_();
                chunksLeft_ = 64 / ChunkBits;
            }
            const auto value = static_cast<std::int32_t>(bits_ & ChunkMask);
            bits_ >>= ChunkBits;
            --chunksLeft_;
            if (value <= 48)
                return value;
        }
    }
    void seed(std::uint32_t seed);

private:
    static constexpr int ChunkBits = 6;
    static constexpr std::uint64_t ChunkMask = (1u << ChunkBits) - 1;
    std::mt19937_64 engine_;
    std::uint64_t bits_ = 0;
    int chunksLeft_ = 0;
};

} // namespace pickora
