// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draw/ResultList.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace pickora {

// The result list: an editable, word-wrapping text box whose lines, for printing, are its
// display lines. The draw writes into it through ResultList.
class ResultMemo : public QPlainTextEdit, public ResultList {
    Q_OBJECT
public:
    explicit ResultMemo(QWidget* parent = nullptr);

    // The width a display line may take as the box lays its text out now: the viewport's,
    // less the document's margins; 0 when the box does not wrap.
    qreal displayLineWidth() const;
    // Whether the line view has any line: only an empty box has none, so this needs no layout.
    bool hasLines() const;

    // ResultList: appends whole lines (each ending in '\n') after the last line, on a line
    // of their own; Clear removes all text.
    void appendLines(std::string_view lines) override;
    void clearLines() override { clear(); }

    // Whether the box can lay out text in a few seconds. Qt lays out a line with no break
    // opportunity again from its start for every display line it gives, so the time grows
    // with the square of such a run: 80,000 digits take 3 s, 2,000,000 would take half an
    // hour with the window frozen.
    static bool canLayOutInGoodTime(QStringView text);

signals:
    // A paste or drop was refused, and the list kept as it was; longestRun is the length of
    // its longest run of characters without a space.
    void insertRefused(qsizetype longestRun);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The lines run in the window's direction: in a right-to-left language a set reads from
    // the right, aligned right, though its digits carry no direction of their own.
    void followDirection();
};

} // namespace pickora
