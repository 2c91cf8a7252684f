// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/PieceChannel.h"

namespace pickora {

PieceChannel::PieceChannel(std::size_t pieceSize, std::size_t pieces)
    : pieceSize_(pieceSize)
    , pieces_(pieces) {
    for (std::string& piece : pieces_)
        empty_.push_back(&piece);
}

std::string* PieceChannel::emptyPiece() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return cancelled_ || !empty_.empty(); });
    if (cancelled_)
        return nullptr;
    std::string* piece = empty_.front();
    empty_.pop_front();
    lock.unlock();
    piece->clear();
    // The first round reserves a little more than a piece, so that the set that fills it
    // still fits without growing it.
    piece->reserve(pieceSize_ + pieceSize_ / 8);
    return piece;
}

void PieceChannel::send(std::string* piece) {
    {
        const std::lock_guard lock(mutex_);
        full_.push_back(piece);
    }
    changed_.notify_all();
}

void PieceChannel::finish(std::exception_ptr failure) {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = std::move(failure);
    }
    changed_.notify_all();
}

std::string* PieceChannel::fullPiece() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !full_.empty(); });
    if (!full_.empty()) {
        std::string* piece = full_.front();
        full_.pop_front();
        return piece;
    }
    if (failure_)
        std::rethrow_exception(failure_);
    return nullptr;
}

void PieceChannel::giveBack(std::string* piece) {
    {
        const std::lock_guard lock(mutex_);
        empty_.push_back(piece);
    }
    changed_.notify_all();
}

void PieceChannel::cancel() {
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
}

} // namespace pickora
