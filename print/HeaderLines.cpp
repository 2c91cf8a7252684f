// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/HeaderLines.h"

namespace pickora {

QStringList headerLines(const QString& date, const QString& time) {
    return {QString(), QStringLiteral("Printed: %1 at %2").arg(date, time), QString(),
            QStringLiteral("Your Ballpicks Are:"), QString()};
}

} // namespace pickora
