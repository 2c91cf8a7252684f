// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Where there are no session or terminal signals to end the program (Windows): the session's
// end reaches it as a close of its windows instead.

#include "shell/TerminationSignals.h"

namespace pickora {

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

bool TerminationSignals::received() {
    return false;
}

} // namespace pickora
