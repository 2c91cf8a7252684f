// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/ClockSeededSource.h"

#include <chrono>

namespace pickora {

std::uint32_t millisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto midnight = floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now - midnight).count());
}

void ClockSeededSource::reseedFromClock() {
    seed(millisecondsSinceMidnightUtc());
}

void ClockSeededSource::seed(std::uint32_t seed) {
    engine_.seed(seed);
    chunksLeft_ = 0;
}

std::int32_t ClockSeededSource::next() {
    constexpr int ChunkBits = 6;
    constexpr std::uint64_t ChunkMask = (1u << ChunkBits) - 1;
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

} // namespace pickora
