#include "LineView.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace pickora {

namespace {

qreal AvailableWidth(const ListSnapshot& list) {
    return list.lineWidth > 0 ? list.lineWidth : qreal(INT_MAX);
}

// Characters that the list's own font draws one glyph each, no wider than its widest glyph,
// and that never break a line by themselves.
bool IsPlainLatin(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
}

} // namespace

OneLineTest::OneLineTest(const ListSnapshot& list)
    : lineWidth_(AvailableWidth(list))
    , widest_(QFontMetricsF(list.font).maxWidth()) {}

bool OneLineTest::operator()(QStringView block) const {
    if (block.isEmpty())
        return true;
    // Wrapping is measured in whole glyphs, so a line this short cannot reach the edge.
    if (static_cast<qreal>(block.size()) * widest_ + 1 < lineWidth_ &&
        std::all_of(block.begin(), block.end(), IsPlainLatin))
        return true;
    return false;
}

void VisitWrappedBlock(const ListSnapshot& list, QStringView block,
                       void (*visit)(void*, QStringView), void* context) {
    // Laid out as the box lays out a block of its document.
    QTextLayout layout(block.toString(), list.font);
    layout.setTextOption(list.option);
    layout.beginLayout();
    const qreal width = AvailableWidth(list);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
    }
    layout.endLayout();
    const int count = layout.lineCount();
    if (count == 0) {
        visit(context, block);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        visit(context, block.sliced(line.textStart(), line.textLength()));
    }
}

} // namespace pickora
