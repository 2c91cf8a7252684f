// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/NumberEdit.h"

#include "widgets/NumberFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

namespace pickora {

// Every change of the text passes here. Typed keys were judged by the key filter already;
// anything else (paste, drop, input method) must not bring in an out-of-range integer.
class NumberEditValidator final : public QValidator {
public:
    explicit NumberEditValidator(NumberEdit* edit)
        : QValidator(edit)
        , edit_(edit) {}

    State validate(QString& input, int&) const override {
        if (edit_->keyEditInProgress_ || acceptsOtherInput(input))
            return Acceptable;
        QApplication::beep();
        return Invalid;
    }

private:
    NumberEdit* edit_;
};

namespace {

// Keys whose edits only remove text, which the filter lets through unjudged.
bool isDeletion(QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::DeleteEndOfWord) ||
           event->matches(QKeySequence::DeleteStartOfWord) ||
           event->matches(QKeySequence::DeleteEndOfLine) ||
           event->matches(QKeySequence::DeleteCompleteLine);
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent) {
    // A number reads left to right in every language: in a right-to-left window "-5" would
    // otherwise show its sign after the digits, and the caret would move against the keys.
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberEditValidator(this));
    // QLineEdit undoes a refused paste, drop or input method edit itself, but lets setText
    // through, and the accessible text interface (a screen reader's "set the text") sets the
    // whole text that way: the same rule takes it back.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (keyEditInProgress_ || acceptsOtherInput(now))
            acceptedText_ = now;
        else
            setText(acceptedText_);
    });
    setValue(0);
    // The window may give the focus to another control while it is inactive (after a message
    // box), which sends this box no focus-out.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (rereadPending_ && now && now != this && now->window() == window()) {
            rereadPending_ = false;
            reread();
        }
    });
}

void NumberEdit::setValue(int value) {
    value_ = value;
    setText(formatValue(value));
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    if (isDeletion(event)) {
        const QScopedValueRollback keyEdit(keyEditInProgress_, true);
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool character =
        typed.size() == 1 && (typed[0] >= QLatin1Char(' ')) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    switch (filterKey(text(), start, length, typed[0])) {
    case KeyVerdict::Accept: {
        const QScopedValueRollback keyEdit(keyEditInProgress_, true);
        QLineEdit::keyPressEvent(event);
        return;
    }
    case KeyVerdict::Reject:
        event->accept();
        return;
    case KeyVerdict::NotAnInteger:
        event->accept();
        emit conversionFailed(textWithKey(text(), start, length, typed[0]));
        return;
    }
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    rereadPending_ = false;
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        selectAll();
    // The focus comes before the click that gave it, which would place the caret.
    focusingClick_ = event->reason() == Qt::MouseFocusReason;
}

void NumberEdit::mousePressEvent(QMouseEvent* event) {
    if (focusingClick_ && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    focusingClick_ = false;
    QLineEdit::mousePressEvent(event);
}

void NumberEdit::mouseMoveEvent(QMouseEvent* event) {
    if (focusingClick_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void NumberEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (focusingClick_) {
        focusingClick_ = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    focusingClick_ = false;
    // A context menu or another window taking the focus does not leave the box.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        rereadPending_ = true;
    else
        reread();
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::reread() {
    if (const auto read = rereadValue(text()))
        value_ = *read;
    else
        QApplication::beep();
    setText(formatValue(value_));
}

} // namespace pickora
