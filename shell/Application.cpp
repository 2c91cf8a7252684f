#include "shell/Application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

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
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pickora/icons/pickora-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

QString ApplicationTitle() {
    return TitleStore();
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

} // namespace

void PlaceCentred(QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active != &window ? active->screen() : window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void AfterFraming(QWidget& window, const std::function<void()>& place) {
    place();
    // A window manager frames a new window a moment after it is shown; without one there
    // is no frame at all.
    for (const int delay : {0, 50, 150, 400, 1000})
        QTimer::singleShot(delay, &window, place);
}

void CentreOnScreen(QWidget& window) {
    AfterFraming(window, [&window] { PlaceCentred(window); });
}

int ExecModal(QDialog& dialog) {
    QPointer<QWidget> active = QApplication::activeWindow();
    const int result = dialog.exec();
    if (active)
        active->activateWindow();
    return result;
}

void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    CentredMessageBox box(icon, title, text, QMessageBox::Ok);
    ExecModal(box);
}

void ShowFailure(const QString& message) {
    ShowMessage(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message));
}

} // namespace pickora
