// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/PrintContent.h"

#include <QString>

#include <optional>
#include <string>

namespace pickora {

// What a print job asks of the program that prints while the job runs.
class PrintOutSource {
public:
    virtual ~PrintOutSource() = default;
    // What the print-out holds, asked once the job is open; what is done to the list while
    // the job runs must not reach it.
    virtual PrintContent content() = 0;
    // Called after each finished page and while the print system is waited for: the
    // program may let its windows take pending input. False abandons the job (the program
    // is ending).
    virtual bool keepAnswering() = 0;
    // The password of the user for a print server that asks for one, asked once a request;
    // nothing when the user would not give it. What is returned is wiped once used.
    virtual std::optional<std::string> password(const QString& server, const QString& user) {
        Q_UNUSED(server);
        Q_UNUSED(user);
        return std::nullopt;
    }
};

} // namespace pickora
