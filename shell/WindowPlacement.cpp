#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pickora {

WindowPlacement::WindowPlacement(QWidget& window, std::optional<QSize> outerSize)
    : QObject(&window)
    , window_(window)
    , outerSize_(outerSize) {
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (placed_)
        return false;
    if (watched == &window_) {
        if (event->type() == QEvent::Show && !watchingWindow_) {
            // Exposes go to the native window, which exists once the widget is shown.
            if (QWindow* native = window_.windowHandle()) {
                native->installEventFilter(this);
                watchingWindow_ = true;
            }
        } else if (event->type() == QEvent::WindowStateChange) {
            placeIfDue();
        }
    } else if (event->type() == QEvent::Expose) {
        placeIfDue();
    }
    return false;
}

void WindowPlacement::placeIfDue() {
    const QWindow* native = window_.windowHandle();
    if (!native || !native->isExposed() || window_.isHidden())
        return;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    placed_ = true;
    const QMargins frame = native->frameMargins();
    if (outerSize_)
        window_.resize(outerSize_->shrunkBy(frame));
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window_.size().grownBy(frame);
    window_.move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

} // namespace pickora
