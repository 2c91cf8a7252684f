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
    followDirection();
}

void ResultMemo::followDirection() {
    QTextOption option = document()->defaultTextOption();
    if (option.textDirection() == layoutDirection())
        return;
    option.setTextDirection(layoutDirection());
    // A plain text box takes its alignment as it stands, never mirrored.
    option.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void ResultMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        followDirection();
}

namespace {

// A line of printable ASCII, or a line break: the document keeps such text as it is.
bool isPlainAscii(char c) {
    return c == '\n' || (c >= 0x20 && c < 0x7f);
}

// A draw's text is plain ASCII, which widens straight into the document's raw text (line
// breaks as its block separators) faster than UTF-8 decodes.
QString readLines(std::string_view lines) {
    const auto size = static_cast<qsizetype>(lines.size());
    if (!std::all_of(lines.begin(), lines.end(), isPlainAscii))
        return QString::fromUtf8(lines.data(), size);
    QString text(size, Qt::Uninitialized);
    std::transform(lines.begin(), lines.end(), text.data(), [](char c) {
        return c == '\n' ? QChar(QChar::ParagraphSeparator) : QChar(static_cast<uchar>(c));
    });
    return text;
}

} // namespace

qreal ResultMemo::displayLineWidth() const {
    const int width = lineWrapMode() == WidgetWidth ? viewport()->width() : 0;
    return width > 0 ? width - 2 * document()->documentMargin() : 0;
}

bool ResultMemo::hasLines() const {
    return !document()->isEmpty();
}

namespace {

// One edit block for the whole append: the box lays out and signals once, not per piece.
// Filling the empty box is no step to undo (as with setPlainText), and its undo stack would
// otherwise keep a second copy of the list.
class AppendBlock {
public:
    AppendBlock(QTextDocument& document, bool undoable)
        : document_(document)
        , undoWasEnabled_(document.isUndoRedoEnabled())
        , cursor_(&document) {
        if (!undoable)
            document_.setUndoRedoEnabled(false);
        cursor_.movePosition(QTextCursor::End);
        cursor_.beginEditBlock();
    }
    AppendBlock(const AppendBlock&) = delete;
    AppendBlock& operator=(const AppendBlock&) = delete;
    ~AppendBlock() {
        cursor_.endEditBlock();
        document_.setUndoRedoEnabled(undoWasEnabled_);
    }
    QTextCursor& cursor() { return cursor_; }

private:
    QTextDocument& document_;
    const bool undoWasEnabled_;
    QTextCursor cursor_;
};

} // namespace

void ResultMemo::appendLines(std::string_view lines) {
    QTextDocument& document = *this->document();
    const bool filling = document.isEmpty();
    {
        AppendBlock block(document, !filling);
        QTextCursor& cursor = block.cursor();
        if (!cursor.block().text().isEmpty())
            cursor.insertBlock();
        cursor.insertText(readLines(lines));
    }
    if (filling) {
        document.setModified(false);
        moveCursor(QTextCursor::End);
    }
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
