// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace pickora {

// A failure that the application's error box reports to the user, without the closing full
// stop that the error box adds. The message is UTF-8 and may hold any character, a NUL
// included (pasted text can): message() has all of it, what() only up to a first NUL.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message)
        , message_(message) {}

    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

} // namespace pickora
