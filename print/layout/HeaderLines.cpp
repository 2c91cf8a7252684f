// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/HeaderLines.h"

#include <QCoreApplication>

namespace pickora {

QStringList headerLines(const QString& date, const QString& time) {
    return {QString(), pickora::HeaderLines::tr("Printed: %1 at %2").arg(date, time), QString(),
            pickora::HeaderLines::tr("Your Ballpicks Are:"), QString()};
}

} // namespace pickora
