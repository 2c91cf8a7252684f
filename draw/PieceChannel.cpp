// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/PieceChannel.h"

namespace pickora {

PieceChannel::PieceChannel(std::size_t pieceSize, std::size_t mostWaiting)
    : pieceSize_(pieceSize)
    , mostWaiting_(mostWaiting) {}

bool PieceChannel::send(std::string piece) {
    {
        std::unique_lock lock(mutex_);
        // Blocks while mostWaiting_ pieces are queued. cancel() also ends the wait, so the drawing
        // side cannot stay blocked once the list side gives up.
        changed_.wait(lock, [this] { return cancelled_ || waiting_.size() < mostWaiting_; });
        if (cancelled_)
            return false;
        waiting_.push_back(std::move(piece));
    }
    // Notifies after releasing the lock. This wakes a receive() waiting on an empty queue.
    changed_.notify_all();
    return true;
}

void PieceChannel::finish(std::exception_ptr failure) {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        // Pieces already queued stay, and receive() hands them out before it reports the end or
        // rethrows.
        failure_ = std::move(failure);
    }
    changed_.notify_all();
}

std::string PieceChannel::receive() {
    std::string piece;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_ || !waiting_.empty(); });
        // This is reached only after finish() with nothing left. A stored failure is rethrown;
        // otherwise the empty string marks the end.
        if (waiting_.empty()) {
            if (failure_)
                std::rethrow_exception(failure_);
            return piece;
        }
        piece = std::move(waiting_.front());
        waiting_.pop_front();
    }
    // Taking a piece frees a slot, which wakes a send() blocked on a full queue.
    changed_.notify_all();
    return piece;
}

void PieceChannel::cancel() {
    {
        const std::lock_guard lock(mutex_);
        // receive() does not look at cancelled_, so only the drawing side is released.
        cancelled_ = true;
    }
    changed_.notify_all();
}

} // namespace pickora
