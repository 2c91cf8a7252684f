// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Failure.h"

#include <QMessageBox>
#include <QString>

#include <exception>

class QDialog;

namespace pickora {

// The error box's text: the message, with a full stop when it is not empty and its last
// character sorts after '.'; a message that ends in Chinese or Japanese writing gets their
// full stop, "。", and one that ends in their punctuation none.
QString withFullStop(const QString& message);

// Runs a dialog modally; the window that was active gets the keyboard back afterwards.
int execModal(QDialog& dialog);

// A modal box with one OK button, which answers both Enter and Esc, centred on the screen.
// The text is shown as plain text: it may come from a paste or from the print system.
void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

// The application's default error handler: a modal error box titled with the application
// title. The caller's window and state stay as they are.
void showFailure(const QString& message);

// Runs a handler and routes any failure escaping it to the default error handler: Qt does
// not let exceptions cross its event loop.
template <class Handler> void runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        showFailure(QString::fromUtf8(failure.message().data(),
                                      static_cast<qsizetype>(failure.message().size())));
    } catch (const std::exception& failure) {
        showFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        showFailure(QString());
    }
}

} // namespace pickora
