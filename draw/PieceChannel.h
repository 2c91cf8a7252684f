// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

namespace pickora {

// Carries a large draw's text from the thread that draws the sets to the thread that fills the
// list, in pieces of whole lines, so that the list takes in one piece while the next is drawn.
// The drawing side waits while a few pieces wait to be taken.
class PieceChannel {
public:
    explicit PieceChannel(std::size_t pieceSize, std::size_t mostWaiting = 3);

    std::size_t pieceSize() const { return pieceSize_; }

    // Drawing side. Hands a piece over; false once the list side has given up.
    bool send(std::string piece);
    // No more pieces. A failure reaches the list side after the pieces sent before it.
    void finish(std::exception_ptr failure = {});

    // List side. The next piece, empty after the last; rethrows the drawing side's failure.
    std::string receive();
    // Gives up: the drawing side stops at its next piece.
    void cancel();

private:
    const std::size_t pieceSize_;
    const std::size_t mostWaiting_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    bool finished_ = false;
    bool cancelled_ = false;
    std::exception_ptr failure_;
};

} // namespace pickora
