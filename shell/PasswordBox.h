// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace pickora {

// Asks for the password that a print server wants: a modal box that names the server and the
// user, with a masked field. Enter gives the password, Esc or Cancel none. The field is emptied
// as the box closes, so the password lives on only in what ask() returns.
class PasswordBox final : public QDialog {
    Q_OBJECT
public:
    PasswordBox(const QString& server, const QString& user, QWidget* parent = nullptr);

    // Shows the box over whatever window is active and returns what the user gave.
    static std::optional<std::string> ask(const QString& server, const QString& user);

private:
    QLineEdit* field_;
};

} // namespace pickora
