// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/Draw.h"

#include "core/Conversion.h"
#include "draw/ClockSeededSource.h"
#include "draw/PieceChannel.h"

#include <algorithm>
#include <thread>
#include <utility>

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
        if (pending_.empty())
            return;
        target_.appendPieces([this] { return std::exchange(pending_, std::string()); });
    }

private:
    ResultList& target_;
    std::string pending_;
};

// The list gave up taking a large draw's pieces.
struct ListGaveUp {};

// Writes a large draw's sets into pieces sent through the channel, on the drawing thread. The
// list itself was cleared on its own thread before.
class PieceWriter final : public ResultList {
public:
    explicit PieceWriter(PieceChannel& channel)
        : channel_(channel) {
        startPiece();
    }
    void clearLines() override { piece_.clear(); }
    void appendLines(std::string_view lines) override {
        piece_.append(lines);
        if (piece_.size() >= channel_.pieceSize()) {
            if (!channel_.send(std::move(piece_)))
                throw ListGaveUp{};
            startPiece();
        }
    }
    void flush() {
        if (!piece_.empty() && !channel_.send(std::move(piece_)))
            throw ListGaveUp{};
        piece_ = std::string();
    }

private:
    void startPiece() {
        piece_ = std::string();
        // A little more than a piece, so that the set that fills it still fits.
        piece_.reserve(channel_.pieceSize() + channel_.pieceSize() / 8);
    }

    PieceChannel& channel_;
    std::string piece_;
};

// A thread running work, stopped through the channel and joined however its owner's scope
// is left.
class DrawingThread {
public:
    template <class Work>
    DrawingThread(PieceChannel& channel, Work work)
        : channel_(channel)
        , thread_(std::move(work)) {}
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;
    ~DrawingThread() {
        channel_.cancel();
        thread_.join();
    }

private:
    PieceChannel& channel_;
    std::thread thread_;
};

template <class Source> void drawSet(NumbersStore& store, Source& source) {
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

template <class Source>
void drawSets(const DrawRequest& request, std::int32_t setsRequired, NumbersStore& store,
              Source& source, ResultList& list) {
    for (std::int32_t s = 1; s <= setsRequired; ++s) {
        drawSet(store, source);
        if (request.displaySorted)
            SortNumbers(store.NumberCount, request.descending, store.Numbers);
        if (s == 1)
            ClearNumbers(list);
        ShowNumbers(list, store.NumberCount, store.Numbers, request.displayVertically);
    }
}

void drawSetsFrom(RandomSource& source, const DrawRequest& request, std::int32_t setsRequired,
                  NumbersStore& store, ResultList& list) {
    // The program's own source is drawn from directly, without a virtual call per number.
    if (auto* own = dynamic_cast<ClockSeededSource*>(&source))
        drawSets(request, setsRequired, store, *own, list);
    else
        drawSets(request, setsRequired, store, source, list);
}

// A large draw: the sets are drawn on a thread of their own while this thread fills the list
// with the pieces already drawn, so that the user waits for little more than the list.
void drawInPieces(const DrawRequest& request, std::int32_t setsRequired, NumbersStore& store,
                  RandomSource& source, ResultList& list) {
    constexpr std::size_t PieceSize = std::size_t{256} * 1024;
    ClearNumbers(list);
    PieceChannel channel(PieceSize);
    const DrawingThread drawing(channel, [&] {
        try {
            PieceWriter writer(channel);
            drawSetsFrom(source, request, setsRequired, store, writer);
            writer.flush();
            channel.finish();
        } catch (const ListGaveUp&) {
            channel.finish();
        } catch (...) {
            channel.finish(std::current_exception());
        }
    });
    list.appendPieces([&channel] { return channel.receive(); });
}

} // namespace

DrawOutcome draw(const DrawRequest& request, NumbersStore& store, RandomSource& source,
                 ResultList& list) {
    const std::int32_t numbersRequired = strToInt(request.numbersRequired);
    if (numbersRequired > MaxNumber)
        return DrawOutcome::TooManyNumbers;
    store.NumberCount = numbersRequired;
    const std::int32_t setsRequired = strToInt(request.setsRequired);
    source.reseedFromClock();
    if (setsRequired < 1)
        return DrawOutcome::NothingDrawn;

    constexpr std::size_t WidestNumber = 4; // "48, "
    const std::size_t textSize =
        static_cast<std::size_t>(setsRequired) *
        (static_cast<std::size_t>(std::max(numbersRequired, 0)) * WidestNumber + 3);
    constexpr std::size_t LargeDraw = std::size_t{1024} * 1024;
    if (textSize >= LargeDraw) {
        drawInPieces(request, setsRequired, store, source, list);
        return DrawOutcome::Drawn;
    }
    GatheringList gathering(list);
    // Room for the whole text at once: growing it piecewise copies it again and again.
    gathering.reserve(textSize);
    drawSetsFrom(source, request, setsRequired, store, gathering);
    gathering.flush();
    return DrawOutcome::Drawn;
}

} // namespace pickora
