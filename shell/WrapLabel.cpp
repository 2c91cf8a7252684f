/*
 * Sets the caption to wrap at word breaks, show its text as plain text and sit flush, with no
 * margin or indent.
 */
#include "shell/WrapLabel.h"

namespace pickora {

WrapLabel::WrapLabel(const QString& text, QWidget* parent, Qt::Alignment alignment)
    : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(alignment);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

} // namespace pickora
