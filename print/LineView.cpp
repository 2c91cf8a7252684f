// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/LineView.h"

#include "print/PlainLatin.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace pickora {

namespace {

qreal availableWidth(const ListSnapshot& list) {
    return list.lineWidth > 0 ? list.lineWidth : qreal(INT_MAX);
}

} // namespace

LineView::LineView(const ListSnapshot& list)
    : list_(list)
    , lineWidth_(availableWidth(list))
    , widest_(widestPlainLatinAdvance(QFontMetricsF(list.font)))
    , mostOverhang_(-std::min(QFontMetricsF(list.font).minRightBearing(), qreal(0)))
    , setLines_(list.font, list.option, list.lineWidth) {}

bool LineView::fitsOnOneLine(QStringView block) const {
    if (block.isEmpty())
        return true;
    // Wrapping is measured in whole glyphs, so a line this short cannot reach the edge, even
    // with its last glyph reaching past its advance.
    return static_cast<qreal>(block.size()) * widest_ + mostOverhang_ + 1 < lineWidth_ &&
           isPlainLatin(block);
}

void LineView::visitWrappedBlock(QStringView block,
                                 const std::function<void(QStringView)>& visit) const {
    starts_.clear();
    if (setLines_.breakLine(block, starts_)) {
        qsizetype start = 0;
        for (const qsizetype next : starts_) {
            visit(block.sliced(start, next - start));
            start = next;
        }
        visit(block.sliced(start));
        return;
    }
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
