// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QToolButton;

namespace pickora {

class NumberEdit;

// The pair of arrows beside a number box: steps the box's integer by one within a range,
// without wrapping, and answers the Up and Down keys while the box has the focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(NumberEdit* buddy);
    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int position() const { return position_; }
    // The position as the box shows it now: its integer within the range, or the position
    // when it shows none.
    int value() const;
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // Moves the position by delta steps, clamped to the range, and writes it into the box.
    void step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    NumberEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace pickora
