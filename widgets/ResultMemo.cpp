// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/ResultMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace pickora {

ResultMemo::ResultMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

ListSnapshot ResultMemo::snapshot() const {
    const QTextDocument& document = *this->document();
    ListSnapshot list;
    list.text = document.toRawText();
    list.font = document.defaultFont();
    list.option = document.defaultTextOption();
    // The box lays its text out to the width of its viewport, less the document's margins.
    const int width = lineWrapMode() == WidgetWidth ? viewport()->width() : 0;
    list.lineWidth = width > 0 ? width - 2 * document.documentMargin() : 0;
    return list;
}

bool ResultMemo::hasLines() const {
    return !document()->isEmpty();
}

void ResultMemo::appendLines(std::string_view lines) {
    // A draw's text is plain ASCII, which reads faster as Latin-1 than as UTF-8.
    const auto size = static_cast<qsizetype>(lines.size());
    const bool ascii = std::none_of(lines.begin(), lines.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const QString text =
        ascii ? QString::fromLatin1(lines.data(), size) : QString::fromUtf8(lines.data(), size);
    if (document()->isEmpty()) {
        // One call for the whole text: inserting a million lines piecewise takes minutes.
        setPlainText(text);
        moveCursor(QTextCursor::End);
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
}

namespace {

// Runs shorter than this wrap like ordinary text; longer ones cost their length squared.
constexpr qsizetype ShortRun = 1000;
// About 4 s of layout on this kind of machine (80,000 digits took 3.3 s).
constexpr double MostRunCost = 8e9;

qsizetype longestRunWithoutSpace(QStringView text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

bool ResultMemo::canLayOutInGoodTime(QStringView text) {
    double cost = 0;
    qsizetype run = 0;
    const auto endRun = [&] {
        if (run > ShortRun)
            cost += double(run) * double(run);
        run = 0;
    };
    for (const QChar c : text) {
        if (c.isSpace())
            endRun();
        else
            ++run;
    }
    endRun();
    return cost <= MostRunCost;
}

void ResultMemo::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        const QString text = source->text();
        if (!canLayOutInGoodTime(text)) {
            emit insertRefused(longestRunWithoutSpace(text));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void ResultMemo::keyPressEvent(QKeyEvent* event) {
    // Enter with a modifier still starts a plain new line, never a soft line separator.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        textCursor().insertBlock();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace pickora
