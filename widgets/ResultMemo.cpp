// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/ResultMemo.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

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
    const QString text = QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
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
