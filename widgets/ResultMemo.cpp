// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/ResultMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace pickora {

ResultMemo::ResultMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Any change to the text, whatever makes it, ends the use of the pieces it was filled with.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { filledPieces_.clear(); });
}

namespace {

// A line of printable ASCII, or a line break: the document keeps such text as it is.
bool isPlainAscii(char c) {
    return c == '\n' || (c >= 0x20 && c < 0x7f);
}

// Plain ASCII lines as the document's raw text, line breaks as its block separators; returns
// the end of what was written.
QChar* widenPlainAscii(std::string_view lines, QChar* out) {
    return std::transform(lines.begin(), lines.end(), out, [](char c) {
        return c == '\n' ? QChar(QChar::ParagraphSeparator) : QChar(static_cast<uchar>(c));
    });
}

// A draw's text is plain ASCII, which widens faster than UTF-8 decodes; the buffer is kept
// from piece to piece, so a large draw touches no fresh memory for it. Returns whether the
// piece is plain ASCII lines.
bool readPiece(std::string_view piece, QString& text) {
    const auto size = static_cast<qsizetype>(piece.size());
    if (!std::all_of(piece.begin(), piece.end(), isPlainAscii)) {
        text = QString::fromUtf8(piece.data(), size);
        return false;
    }
    text.resize(size);
    widenPlainAscii(piece, text.data());
    return true;
}

} // namespace

ListSnapshot ResultMemo::snapshot() const {
    const QTextDocument& document = *this->document();
    ListSnapshot list;
    list.text = filledPieces_.empty() ? document.toRawText() : filledText();
    list.font = document.defaultFont();
    list.option = document.defaultTextOption();
    // The box lays its text out to the width of its viewport, less the document's margins.
    const int width = lineWrapMode() == WidgetWidth ? viewport()->width() : 0;
    list.lineWidth = width > 0 ? width - 2 * document.documentMargin() : 0;
    return list;
}

QString ResultMemo::filledText() const {
    // Copying a long document's text out of it keeps the window from its input for a tenth of
    // a second; the pieces it was filled with make the same text several times faster.
    qsizetype size = 0;
    for (const std::string& piece : filledPieces_)
        size += static_cast<qsizetype>(piece.size());
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (const std::string& piece : filledPieces_)
        out = widenPlainAscii(piece, out);
    return text;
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
    appendPieces([&lines] { return std::string(std::exchange(lines, {})); });
}

void ResultMemo::appendPieces(const std::function<std::string()>& nextPiece) {
    QTextDocument& document = *this->document();
    const bool filling = document.isEmpty();
    std::vector<std::string> kept;
    {
        AppendBlock block(document, !filling);
        QTextCursor& cursor = block.cursor();
        if (!cursor.block().text().isEmpty())
            cursor.insertBlock();
        QString text;
        bool keeping = filling;
        for (std::string piece = nextPiece(); !piece.empty(); piece = nextPiece()) {
            keeping = readPiece(piece, text) && keeping;
            cursor.insertText(text);
            if (keeping)
                kept.push_back(std::move(piece));
        }
        if (!keeping)
            kept.clear();
    }
    // Kept once the change is signalled, which drops what was kept before.
    filledPieces_ = std::move(kept);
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
