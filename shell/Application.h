#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>

class QApplication;
class QDialog;
class QWidget;

namespace pickora {

// Start-up settings shared by the program and its tests: the application title (kept here,
// since Qt would append a display name to every window caption), the window font and the
// window icon.
void SetUpApplication(QApplication& app);

// The title of the error box; the task-bar text of the program.
QString ApplicationTitle();

// The error box's text: the message, with a full stop when it is not empty and its last
// character sorts after '.'.
QString WithFullStop(const QString& message);

// Places a top-level window, frame included, in the middle of the screen.
void PlaceCentred(QWidget& window);

// Calls place now and again while a window manager frames the newly shown window.
void AfterFraming(QWidget& window, const std::function<void()>& place);

// Keeps a newly shown window in the middle of the screen while it is being framed.
void CentreOnScreen(QWidget& window);

// Runs a dialog modally; the window that was active gets the keyboard back afterwards.
int ExecModal(QDialog& dialog);

// A modal message box with one OK button, which answers both Enter and Esc.
void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

// The application's default error handler: a modal error box titled with the application
// title. The caller's window and state stay as they are.
void ShowFailure(const QString& message);

// Runs a handler and routes any failure escaping it to the default error handler: Qt does
// not let exceptions cross its event loop.
template <class Handler> void RunGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowFailure(QString());
    }
}

} // namespace pickora
