// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace pickora {

// A single-line integer entry box: typed characters pass a filter one at a time, the whole
// text is selected on focus, and leaving the box reads its value back from the text.
class NumberEdit : public QLineEdit {
    Q_OBJECT
    // A property, so that a form sets it as Designer writes it (a property of its own).
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Sets the value and shows it in the display format.
    void setValue(int value);

signals:
    // A typed character made a text that is no integer at all; it was not inserted.
    void conversionFailed(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class NumberEditValidator;
    void reread();

    bool keyEditInProgress_ = false;
    // The focus went to another window: the box is left only once its own window's focus
    // goes to another control.
    bool rereadPending_ = false;
    // The box took the focus from a click: the whole text stays selected until the button is
    // released, rather than the click placing the caret.
    bool focusingClick_ = false;
    int value_ = 0;
    QString acceptedText_; // the text as it last passed the box's rules
};

} // namespace pickora
