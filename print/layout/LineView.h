// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/ListSnapshot.h"
#include "print/layout/SetLineBreaker.h"

#include <QStringView>

#include <functional>
#include <vector>

namespace pickora {

// The list's display lines, as the box shows them: a wrapped block gives one line per
// display line, and the last display line is left out when it is empty. A block narrower
// than the width is one line and needs no layout; a drawn set's line is broken from the
// font's advances; any other is laid out alone and its layout dropped before the next, so
// the lines are never held whole.
class LineView {
public:
    explicit LineView(const ListSnapshot& list);
    // With a set-line breaker of the caller's; it is used only if it breaks a sample of the
    // list's own lines as the layout does.
    LineView(const ListSnapshot& list, SetLineBreaker setLines);

    // Calls visit(line) for every display line, in order.
    template <class Visit> void forEachLine(Visit&& visit) const;

private:
    // Whether a block is certainly one display line without laying it out.
    bool fitsOnOneLine(QStringView block) const;
    void visitWrappedBlock(QStringView block, const std::function<void(QStringView)>& visit) const;
    // Whether the breaker gives the layout's lines for blocks spread over the whole list.
    bool setLinesAgreeOnASample() const;

    const ListSnapshot& list_;
    qreal lineWidth_;
    qreal widest_;       // the widest advance of a plain Latin-1 character
    qreal mostOverhang_; // the most a glyph reaches past its advance
    SetLineBreaker setLines_;
    bool useSetLines_;
    mutable std::vector<qsizetype> starts_; // kept from block to block
};

template <class Visit> void LineView::forEachLine(Visit&& visit) const {
    const QStringView all(list_.text);
    qsizetype start = 0;
    for (;;) {
        qsizetype end = all.indexOf(QChar::ParagraphSeparator, start);
        const bool last = end < 0;
        if (last)
            end = all.size();
        const QStringView block = all.sliced(start, end - start);
        if (last && block.isEmpty())
            return; // the empty line after a final line break is not counted
        if (fitsOnOneLine(block))
            visit(block);
        else
            visitWrappedBlock(block, std::ref(visit));
        if (last)
            return;
        start = end + 1;
    }
}

} // namespace pickora
