// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace pickora {

WrapLabel::WrapLabel(QWidget* parent)
    : QLabel(parent) {
    // The text is laid out by linesForWidth rather than by QLabel, so it is always plain text.
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width set, a layout asks heightForWidth for the height at each width it
    // offers.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList WrapLabel::linesForWidth(int width) const {
    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap); // a word too long for the width overflows
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Spaces at the break edges are trimmed, so a line aligned right or centred is not
            // shifted by them.
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

int WrapLabel::heightForWidth(int width) const {
    // The height is the line count times one font height: three lines at 16 px give 48.
    return static_cast<int>(linesForWidth(width).size()) * fontMetrics().height();
}

QSize WrapLabel::sizeHint() const {
    // The hint is the current width with the height that width needs, and minimumSizeHint returns
    // the same.
    return {width(), heightForWidth(width())};
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    int y = 0;
    for (const QString& line : linesForWidth(width())) {
        // Each line gets its own rectangle one font height tall. The label's horizontal alignment
        // applies, but its vertical alignment does not, since lines start at the top.
        painter.drawText(QRect(0, y, width(), lineHeight),
                         static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                             Qt::TextSingleLine,
                         line);
        y += lineHeight;
    }
}

} // namespace pickora
