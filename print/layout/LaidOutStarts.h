// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringView>
#include <QTextOption>

#include <vector>

namespace pickora {

// Lays a block out alone, as the box lays out a block of its document, in lines of lineWidth,
// and appends the position where each display line after the first starts to starts. What
// the line view prints and what the set-line breaker is checked against both come from here.
void laidOutStarts(QStringView block, const QFont& font, const QTextOption& option, qreal lineWidth,
                   std::vector<qsizetype>& starts);

} // namespace pickora
