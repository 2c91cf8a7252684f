// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace pickora {

// The translation context of the header's texts.
class HeaderLines {
    Q_DECLARE_TR_FUNCTIONS(pickora::HeaderLines)
};

// The five header lines of a print-out: an empty line, "Printed: <date> at <time>", an
// empty line, "Your Ballpicks Are:", an empty line.
QStringList headerLines(const QString& date, const QString& time);

} // namespace pickora
