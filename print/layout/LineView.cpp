// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/LineView.h"

#include "print/layout/LaidOutStarts.h"
#include "print/layout/PlainLatin.h"

#include <QFontMetricsF>

#include <algorithm>
#include <climits>

namespace pickora {

namespace {

qreal availableWidth(const ListSnapshot& list) {
    return list.lineWidth > 0 ? list.lineWidth : qreal(INT_MAX);
}

} // namespace

LineView::LineView(const ListSnapshot& list)
    : LineView(list, SetLineBreaker(list.font, list.option, list.lineWidth)) {}

LineView::LineView(const ListSnapshot& list, SetLineBreaker setLines)
    : list_(list)
    , lineWidth_(availableWidth(list))
    , widest_(widestPlainLatinAdvance(QFontMetricsF(list.font)))
    , mostOverhang_(-std::min(QFontMetricsF(list.font).minRightBearing(), qreal(0)))
    , setLines_(setLines)
    , useSetLines_(true) {
    useSetLines_ = setLinesAgreeOnASample();
}

bool LineView::setLinesAgreeOnASample() const {
    // A font may shape its digits or comma in context, or reach further past a glyph's advance
    // than it reports; the breaker's own check, one line at one width, would not notice. A few
    // dozen of the list's wrapped lines, spread over it, cost a millisecond or two to lay out.
    constexpr qsizetype Samples = 48;
    const QStringView all(list_.text);
    qsizetype checkedUpTo = -1;
    std::vector<qsizetype> starts;
    std::vector<qsizetype> laidOut;
    for (qsizetype k = 0; k < Samples && !all.isEmpty(); ++k) {
        const qsizetype at = all.size() * k / Samples;
        const qsizetype start =
            at == 0 ? 0 : all.lastIndexOf(QChar::ParagraphSeparator, at - 1) + 1;
        if (start <= checkedUpTo)
            continue;
        qsizetype end = all.indexOf(QChar::ParagraphSeparator, start);
        if (end < 0)
            end = all.size();
        checkedUpTo = end;
        const QStringView block = all.sliced(start, end - start);
        starts.clear();
        if (fitsOnOneLine(block) || !setLines_.breakLine(block, starts))
            continue;
        laidOut.clear();
        laidOutStarts(block, list_.font, list_.option, lineWidth_, laidOut);
        if (starts != laidOut)
            return false;
    }
    return true;
}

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
    if (!useSetLines_ || !setLines_.breakLine(block, starts_))
        laidOutStarts(block, list_.font, list_.option, lineWidth_, starts_);
    qsizetype start = 0;
    for (const qsizetype next : starts_) {
        visit(block.sliced(start, next - start));
        start = next;
    }
    visit(block.sliced(start));
}

} // namespace pickora
