// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/WindowPlacement.h"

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
        // Exposes go to the native window, which exists once the widget is shown. Only its
        // events come after the window manager's new frame is known: the widget hears of a
        // restore before that.
        if (event->type() == QEvent::Show && !watchingWindow_) {
            if (QWindow* native = window_.windowHandle()) {
                native->installEventFilter(this);
                watchingWindow_ = true;
            }
        }
    } else if (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange) {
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
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    placed_ = true;
    // The client area's place follows from the frame as read here, not from the widget's
    // own idea of its frame, which may be older.
    const QMargins frame = native->frameMargins();
    const QSize client = outerSize_ ? outerSize_->shrunkBy(frame) : window_.size();
    const QSize outer = client.grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    window_.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client));
}

} // namespace pickora
