// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

namespace pickora {

// The list as it was taken (for a print-out, when Print was pressed): its text and how the box
// wraps it. The line view reads its display lines from it.
struct ListSnapshot {
    QString text; // the blocks, separated by U+2029 as QTextDocument::toRawText() gives them
    QFont font;
    QTextOption option;
    qreal lineWidth = 0; // the width a display line may take; 0 or less for no wrapping
};

} // namespace pickora
