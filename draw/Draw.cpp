// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/Draw.h"

#include "core/Conversion.h"

#include <algorithm>

namespace pickora {

namespace {

// Gathers the appended sets so that the list receives the whole draw at once: a text box
// that takes 1.6 million lines one by one is unusable for minutes.
class GatheringList final : public ResultList {
public:
    explicit GatheringList(ResultList& target)
        : target_(target) {}
    void clearLines() override {
        pending_.clear();
        target_.clearLines();
    }
    void appendLines(std::string_view lines) override { pending_.append(lines); }
    void reserve(std::size_t size) { pending_.reserve(size); }
    void flush() {
        if (!pending_.empty())
            target_.appendLines(pending_);
    }

private:
    ResultList& target_;
    std::string pending_;
};

void drawSet(NumbersStore& store, RandomSource& source) {
    store.Numbers.fill(0);
    // The set's numbers as bits: whether a candidate is in the set already, without
    // scanning 49 slots for each of the ~220 candidates a set of 48 takes.
    std::uint64_t taken = 0;
    for (std::int32_t i = 1; i <= store.NumberCount;) {
        const std::int32_t c = source.next();
        const std::uint64_t bit = std::uint64_t{1} << (c & 63);
        if (c >= 1 && c <= MaxNumber && !(taken & bit)) {
            taken |= bit;
            store.Numbers[static_cast<std::size_t>(i - 1)] = c;
            ++i;
        }
    }
}

} // namespace

DrawOutcome draw(const DrawRequest& request, NumbersStore& store, RandomSource& source,
                 ResultList& list) {
    const std::int32_t numbersRequired = readNumberBox(request.numbersRequired);
    if (numbersRequired > MaxNumber)
        return DrawOutcome::TooManyNumbers;
    store.NumberCount = numbersRequired;
    const std::int32_t setsRequired = readNumberBox(request.setsRequired);
    source.reseedFromClock();
    if (setsRequired < 1)
        return DrawOutcome::NothingDrawn;

    GatheringList gathering(list);
    // Room for the whole text at once: growing it piecewise copies it again and again.
    constexpr std::size_t WidestNumber = 4; // "48, "
    gathering.reserve(static_cast<std::size_t>(setsRequired) *
                      (static_cast<std::size_t>(std::max(numbersRequired, 0)) * WidestNumber + 3));
    for (std::int32_t s = 1; s <= setsRequired; ++s) {
        drawSet(store, source);
        if (request.displaySorted)
            SortNumbers(store.NumberCount, request.descending, store.Numbers);
        if (s == 1)
            ClearNumbers(gathering);
        ShowNumbers(gathering, store.NumberCount, store.Numbers, request.displayVertically);
    }
    gathering.flush();
    return DrawOutcome::Drawn;
}

} // namespace pickora
