#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <QTextOption>

namespace pickora {

// The list as it is when a print job opens: its text and how the box wraps it. Taking it
// costs one copy of the text; nothing is laid out until the lines are read.
struct ListSnapshot {
    QString text; // the blocks, separated by U+2029 as QTextDocument::toRawText() gives them
    QFont font;
    QTextOption option;
    qreal lineWidth = 0; // the width a display line may take; 0 or less for no wrapping
};

// Calls visit(line) for every display line of the list, in order, as the box shows them: a
// wrapped block gives one line per display line, and the last display line is left out
// when it is empty. A block narrower than the width is one line and needs no layout; a
// wider one is laid out alone and its layout dropped before the next.
template <class Visit> void ForEachDisplayLine(const ListSnapshot& list, Visit&& visit);

// Whether a block is certainly one display line without laying it out.
class OneLineTest {
public:
    explicit OneLineTest(const ListSnapshot& list);
    bool operator()(QStringView block) const;

private:
    qreal lineWidth_;
    qreal widest_;
};

// Visits the display lines of one block that may wrap.
void VisitWrappedBlock(const ListSnapshot& list, QStringView block,
                       void (*visit)(void*, QStringView), void* context);

template <class Visit> void ForEachDisplayLine(const ListSnapshot& list, Visit&& visit) {
    const QStringView all(list.text);
    const OneLineTest fits(list);
    qsizetype start = 0;
    for (;;) {
        qsizetype end = all.indexOf(QChar::ParagraphSeparator, start);
        const bool last = end < 0;
        if (last)
            end = all.size();
        const QStringView block = all.sliced(start, end - start);
        if (last && block.isEmpty())
            return; // the empty line after a final line break is not counted
        if (fits(block)) {
            visit(block);
        } else {
            VisitWrappedBlock(
                list, block,
                [](void* context, QStringView line) { (*static_cast<Visit*>(context))(line); },
                &visit);
        }
        if (last)
            return;
        start = end + 1;
    }
}

} // namespace pickora
