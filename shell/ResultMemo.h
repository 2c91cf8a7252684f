#pragma once

#include "LineView.h"
#include "ResultList.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace pickora {

// The result list: an editable, word-wrapping text box whose lines, for printing, are its
// display lines. The draw writes into it through ResultList.
class ResultMemo : public QPlainTextEdit, public ResultList {
    Q_OBJECT
public:
    explicit ResultMemo(QWidget* parent = nullptr);

    // The text and how it is wrapped now, for reading the display lines later.
    ListSnapshot snapshot() const;
    // The line view: one entry per display line (a wrapped line counts as several), less
    // the last display line when it is empty.
    QStringList displayLines() const;
    int displayLineCount() const;
    // Whether the line view has any line: only an empty box has none, so this needs no layout.
    bool hasLines() const;

    // ResultList: appends whole lines (each ending in '\n') after the last line, on a line
    // of their own; Clear removes all text.
    void AppendLines(std::string_view lines) override;
    void Clear() override { clear(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pickora
