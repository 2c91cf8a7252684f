// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/PasswordBox.h"

#include "shell/Application.h"
#include "shell/MessageBoxes.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace pickora {

namespace {

// The pointer the user knows while the box is up, whatever the print-out's busy cursor.
class ArrowCursor {
public:
    // Qt's override cursors form a stack, so the destructor pops exactly the arrow this pushed.
    // Copies are deleted so that no copy pops a second time.
    ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

} // namespace

PasswordBox::PasswordBox(const QString& server, const QString& user, QWidget* parent)
    : QDialog(parent)
    , field_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("passwordBox"));
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    //: %1 is the print server's address, %2 the user's name.
    auto* question = new QLabel(
        tr("The print server %1 asks for the password of the user %2.").arg(server, user), this);
    question->setObjectName(QStringLiteral("passwordQuestion"));
    // Plain text, so a server or user name containing markup shows as typed.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);

    field_->setObjectName(QStringLiteral("passwordField"));
    field_->setEchoMode(QLineEdit::Password);
    // These hints ask input methods not to show, learn or predict what is typed into the field.
    field_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Password:"), field_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("passwordButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(320);
    useProgramFont(*this);
    // The field holds the focus when the box opens, so typing goes straight into the password.
    field_->setFocus();
}

std::optional<std::string> PasswordBox::ask(const QString& server, const QString& user) {
    // The arrow is held for the whole call, including the modal run, and is dropped on return.
    const ArrowCursor arrow;
    PasswordBox box(server, user, QApplication::activeWindow());
    new WindowPlacement(box); // owned by the box
    std::optional<std::string> given;
    // Only an accepted run gives a value. Esc, Cancel or closing the box leave the result empty.
    if (execModal(box) == QDialog::Accepted)
        given = box.field_->text().toStdString();
    // The field is cleared on every path before the box is destroyed at the end of this scope.
    box.field_->clear();
    return given;
}

} // namespace pickora
