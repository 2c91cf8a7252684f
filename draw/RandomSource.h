#pragma once

#include <cstdint>
#include <random>

namespace pickora {

// Where the draw takes its numbers from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence from the clock.
    virtual void ReseedFromClock() = 0;
    // A uniformly distributed integer in 0..48.
    virtual std::int32_t Next() = 0;
};

// Milliseconds since midnight, Coordinated Universal Time.
std::uint32_t MillisecondsSinceMidnightUtc();

class ClockSeededSource final : public RandomSource {
public:
    void ReseedFromClock() override;
    std::int32_t Next() override;
    void Seed(std::uint32_t seed);

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<std::int32_t> range_{0, 48};
};

} // namespace pickora
