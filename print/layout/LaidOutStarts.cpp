// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/LaidOutStarts.h"

#include <QTextLayout>

namespace pickora {

void laidOutStarts(QStringView block, const QFont& font, const QTextOption& option, qreal lineWidth,
                   std::vector<qsizetype>& starts) {
    QTextLayout layout(block.toString(), font);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each createLine takes the text left after the previous line and breaks it at lineWidth; an
    // invalid line means all of the block is placed.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
    }
    layout.endLayout();
    // The first line always starts at 0, so only later lines are added; starts is appended to, not
    // cleared.
    for (int i = 1; i < layout.lineCount(); ++i)
        starts.push_back(layout.lineAt(i).textStart());
}

} // namespace pickora
