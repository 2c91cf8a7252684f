// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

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

} // namespace pickora
