// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace pickora {

// Carries a large draw's text from the thread that draws the sets to the thread that fills the
// list, in pieces of whole lines, so that the list takes in one piece while the next is drawn.
// A fixed few pieces go round: the text of a draw of any size needs only their memory, and
// the drawing side waits while all of them are full.
class PieceChannel {
public:
    explicit PieceChannel(std::size_t pieceSize, std::size_t pieces = 3);

    std::size_t pieceSize() const { return pieceSize_; }

    // Drawing side. An empty piece to write into; nullptr once the list side has given up.
    std::string* emptyPiece();
    void send(std::string* piece);
    // No more pieces. A failure reaches the list side after the pieces sent before it.
    void finish(std::exception_ptr failure = {});

    // List side. The next full piece, nullptr after the last; rethrows the drawing side's
    // failure.
    std::string* fullPiece();
    void giveBack(std::string* piece);
    // Gives up: the drawing side stops at its next piece.
    void cancel();

private:
    std::size_t pieceSize_;
    std::vector<std::string> pieces_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string*> empty_;
    std::deque<std::string*> full_;
    bool finished_ = false;
    bool cancelled_ = false;
    std::exception_ptr failure_;
};

} // namespace pickora
