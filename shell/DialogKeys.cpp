// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/DialogKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace pickora {

namespace {

// Meta does not count here, so Enter or Esc with only Meta acts as the bare key.
bool hasModifier(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The key of the letter after '&' in a caption; 0 for none.
int accessKey(const QString& caption) {
    // key() drops the modifiers from the mnemonic's first key, so "&Close" gives Qt::Key_C, which
    // matches the letter typed with or without Shift.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

} // namespace

// Parented to the window, so the filter lives as long as the window does; a control added after
// construction is not watched.
DialogKeys::DialogKeys(QWidget& window, QPushButton& cancel, QWidget& textBox,
                       std::vector<QPushButton*> accessKeyButtons)
    : QObject(&window)
    , cancel_(cancel)
    , textBox_(textBox)
    , accessKeyButtons_(std::move(accessKeyButtons)) {
    window.installEventFilter(this);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

QPushButton* DialogKeys::buttonForKey(int key) const {
    // The first listed button whose caption marks the key wins, so when two captions mark the same
    // letter, the later button is never reached.
    for (QPushButton* button : accessKeyButtons_) {
        if (accessKey(button->text()) == key)
            return button;
    }
    return nullptr;
}

// Ctrl or Meta rules out a target and leaves those combinations to other shortcuts; Shift is
// allowed, so Alt+Shift+P still presses "&Print".
QPushButton* DialogKeys::accessKeyTarget(const QWidget* focus, const QKeyEvent& key) const {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return nullptr;
    QPushButton* target = buttonForKey(key.key());
    if (!target)
        return nullptr;
    // The bare letter is typed text in the number boxes and the list.
    if (!(key.modifiers() & Qt::AltModifier) && !qobject_cast<const QAbstractButton*>(focus))
        return nullptr;
    return target;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Only events for the focused widget count: a key that the focused child ignores and that then
    // reaches its watched parent is not handled a second time.
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
        watched != QApplication::focusWidget())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* focus = static_cast<QWidget*>(watched);
    // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress instead of matching it
    // against shortcuts, and that KeyPress then reaches handleKey.
    if (type == QEvent::ShortcutOverride) {
        // Alt+letter stays a key press here rather than Qt's delayed mnemonic click.
        if (key.modifiers() & Qt::AltModifier && accessKeyTarget(focus, key)) {
            event->accept();
            return true;
        }
        return false;
    }
    return handleKey(focus, key);
}

// True means the key is used up. A bare Enter returns false, so Qt's own dialog handling presses a
// button. Esc always returns true, so the dialog's own reject() never sees it.
bool DialogKeys::handleKey(QWidget* focus, const QKeyEvent& key) {
    if (isEnter(key))
        return focus != &textBox_ && hasModifier(key);
    if (key.key() == Qt::Key_Escape) {
        if (!hasModifier(key))
            cancel_.click();
        return true;
    }
    // A disabled target still takes the key, so the letter is neither typed nor passed on.
    if (QPushButton* target = accessKeyTarget(focus, key)) {
        if (target->isEnabled())
            target->click();
        return true;
    }
    return false;
}

} // namespace pickora
