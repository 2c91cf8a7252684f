#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <string_view>

namespace pickora {

// The result list: an editable, word-wrapping text box whose lines, for printing, are its
// display lines.
class ResultMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultMemo(QWidget* parent = nullptr);

    // The line view: one entry per display line (a wrapped line counts as several), less
    // the last display line when it is empty.
    QStringList displayLines() const;
    int displayLineCount() const;
    // Whether the line view has any line: only an empty box has none, so this needs no layout.
    bool hasLines() const;

    // Appends whole lines (each ending in '\n') after the last line, on a line of their own.
    void appendLines(std::string_view lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pickora
