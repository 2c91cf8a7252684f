#include "shell/Application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>

namespace pickora {

namespace {

const QString& TitleStore() {
    static const QString title = QStringLiteral("Ballpicks");
    return title;
}

} // namespace

void SetUpApplication(QApplication& app) {
    // The window font was designed on "MS Sans Serif" 8 pt; where it is missing, take the
    // fonts of closest metrics before the system's sans.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("Carlito"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setWindowIcon(QIcon(QStringLiteral(":/pickora/icons/pickora.png")));
}

QString ApplicationTitle() {
    return TitleStore();
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    // Centred on the screen, like every message of the program; the window that was active
    // gets the keyboard back when the box is dismissed.
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
    if (active)
        active->activateWindow();
}

void ShowFailure(const QString& message) {
    ShowMessage(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message));
}

} // namespace pickora
