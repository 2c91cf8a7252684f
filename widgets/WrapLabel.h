// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace pickora {

// A caption that breaks its text at spaces over as many lines as its width needs, one font
// height apart, so that two lines fit in two character heights. A label to everything else:
// a screen reader reads its text, and it names the control it is the buddy of. Its text is
// always plain.
class WrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrapLabel(QWidget* parent = nullptr);

    // The text's lines as they are shown at a width.
    QStringList linesForWidth(int width) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pickora
