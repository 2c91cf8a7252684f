// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace pickora {

// Where the main window's keyboard differs from Qt's dialog keyboard, which does the rest
// (Enter presses the focused button or the default one, Tab follows the tab order):
// - Enter or Esc with Shift, Ctrl or Alt presses nothing (the text list still takes Enter);
// - Esc presses the cancel button, not the dialog's own reject();
// - a button's access key works with Alt (and Shift) wherever the focus is, and alone while
//   the focus is on a button, a check box or a radio button; the letter is the one marked
//   with '&' in the button's caption.
class DialogKeys final : public QObject {
public:
    // Watches window and every control it holds now. textBox takes Enter as a new line.
    DialogKeys(QWidget& window, QPushButton& cancel, QWidget& textBox,
               std::vector<QPushButton*> accessKeyButtons);

    // The button whose caption marks key as its access key, if any.
    QPushButton* buttonForKey(int key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QWidget* focus, const QKeyEvent& key);
    QPushButton* accessKeyTarget(const QWidget* focus, const QKeyEvent& key) const;

    QPushButton& cancel_;
    QWidget& textBox_;
    std::vector<QPushButton*> accessKeyButtons_;
};

} // namespace pickora
