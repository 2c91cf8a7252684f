// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/PrintContent.h"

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
};

} // namespace pickora
