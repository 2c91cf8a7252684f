// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Failure.h"
#include "print/PrintFailures.h"

#include <QString>

#include <string_view>

namespace pickora {

// The print system said the printer is not there: the run's printer is to be looked for
// again. Any other failure, the print system's own included, leaves it as it was.
class PrinterGone : public Failure {
public:
    PrinterGone(const QString& printer, std::string_view why)
        : Failure(printerGone(printer, why)) {}
};

} // namespace pickora
