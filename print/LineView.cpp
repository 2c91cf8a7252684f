// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/LineView.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace pickora {

namespace {

qreal availableWidth(const ListSnapshot& list) {
    return list.lineWidth > 0 ? list.lineWidth : qreal(INT_MAX);
}

// Characters that the list's own font draws one glyph each, no wider than its widest glyph,
// and that never break a line by themselves.
bool isPlainLatin(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
}

} // namespace

LineView::LineView(const ListSnapshot& list)
    : list_(list)
    , lineWidth_(availableWidth(list))
    , widest_(QFontMetricsF(list.font).maxWidth()) {}

bool LineView::fitsOnOneLine(QStringView block) const {
    if (block.isEmpty())
        return true;
    // Wrapping is measured in whole glyphs, so a line this short cannot reach the edge.
    return static_cast<qreal>(block.size()) * widest_ + 1 < lineWidth_ &&
           std::all_of(block.begin(), block.end(), isPlainLatin);
}

void LineView::visitWrappedBlock(QStringView block,
                                 const std::function<void(QStringView)>& visit) const {
    // Laid out as the box lays out a block of its document.
    QTextLayout layout(block.toString(), list_.font);
    layout.setTextOption(list_.option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth_);
    }
    layout.endLayout();
    const int count = layout.lineCount();
    if (count == 0) {
        visit(block);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        visit(block.sliced(line.textStart(), line.textLength()));
    }
}

} // namespace pickora
