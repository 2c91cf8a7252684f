/*
 * Implements the result list's text box, which wraps at the widget's width, at a word boundary
 * where it can, and always shows a vertical scroll bar. Display lines are read by walking each
 * text block's layout, laying blocks out first, so a wrapped paragraph gives one entry per visual
 * line. Appended text fills an empty box in one call and otherwise joins the end as a single edit.
 */
#include "shell/ResultMemo.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace pickora {

namespace {

// Calls visit(block, lineText) for every display line of the document.
template <class Visit> void ForEachDisplayLine(const QPlainTextEdit& edit, Visit visit) {
    QTextDocument* document = edit.document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The layout is made lazily, as blocks come into view.
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout* lines = block.layout();
        const int count = lines ? lines->lineCount() : 0;
        // A block with no laid-out lines is visited whole, so an empty block still counts as one
        // line.
        if (count == 0) {
            visit(block.text());
            continue;
        }
        const QString text = block.text();
        for (int i = 0; i < count; ++i) {
            const QTextLine line = lines->lineAt(i);
            visit(text.mid(line.textStart(), line.textLength()));
        }
    }
}

} // namespace

ResultMemo::ResultMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QStringList ResultMemo::displayLines() const {
    QStringList lines;
    ForEachDisplayLine(*this, [&lines](const QString& line) { lines.append(line); });
    // Text ending in a newline leaves an empty last block: "a" plus a newline gives "a" and an
    // empty line, trimmed here to one line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

int ResultMemo::displayLineCount() const {
    int count = 0;
    bool lastEmpty = false;
    ForEachDisplayLine(*this, [&](const QString& line) {
        ++count;
        lastEmpty = line.isEmpty();
    });
    // Counts as displayLines does without building the list: two lines each ending in a newline
    // give three visits, the last empty, so 2.
    return lastEmpty ? count - 1 : count;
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
    // After text that ends in a newline the last block is already empty; otherwise a new block
    // keeps the appended lines off the last one.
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
