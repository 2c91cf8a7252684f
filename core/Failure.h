#pragma once

#include <stdexcept>
#include <string>

namespace pickora {

// A failure that the application's error box reports to the user; what() is the message
// text in UTF-8, without the closing full stop that the error box adds.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace pickora
