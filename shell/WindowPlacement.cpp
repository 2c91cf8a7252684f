// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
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

namespace {

// How long after placing a window a new frame from the window manager still counts as the
// one it was meant to be placed in.
constexpr qint64 FrameSettlesMs = 3000;

} // namespace

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (placed_ && sincePlaced_.elapsed() > FrameSettlesMs)
        return false;
    // Exposes go to the native window, which exists once the widget is shown. A restore
    // reaches the widget and the native window in either order, and the frame it brings may
    // come later still: each of them is a moment to place the window, or place it again.
    if (watched == &window_ && event->type() == QEvent::Show && !watchingWindow_) {
        if (QWindow* native = window_.windowHandle()) {
            native->installEventFilter(this);
            watchingWindow_ = true;
        }
    }
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::Move:
    case QEvent::Resize:
        placeIfDue();
        break;
    default:
        break;
    }
    return false;
}

void WindowPlacement::placeIfDue() {
    // A Wayland compositor places windows itself and tells a window neither its place nor a
    // frame: the window keeps its designed client size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QWindow* native = window_.windowHandle();
    if (!native || !native->isExposed() || window_.isHidden())
        return;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    if (!window_.screen())
        return;
    if (!placed_ || native->frameMargins() != placedFrame_)
        place();
}

void WindowPlacement::place() {
    const QWindow* native = window_.windowHandle();
    const QScreen* screen = window_.screen();
    placed_ = true;
    sincePlaced_.start();
    // The client area's place follows from the frame as read here, not from the widget's
    // own idea of its frame, which may be older.
    const QMargins frame = native->frameMargins();
    placedFrame_ = frame;
    const QSize client = outerSize_ ? outerSize_->shrunkBy(frame) : window_.size();
    const QSize outer = client.grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    window_.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client));
}

} // namespace pickora
