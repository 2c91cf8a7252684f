// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/TitleRoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace pickora {

namespace {

// Room for three buttons on each side of the centred title, and one more for the bar's
// padding and the window manager's font being wider than the stand-in.
constexpr int ButtonsEitherSide = 4;
// A title bar's height where no frame tells it.
constexpr int UsualTitleBarHeight = 24;

} // namespace

int titleRoom(const QString& title, int titleBarHeight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 2 * ButtonsEitherSide * titleBarHeight;
}

int titleBarHeight() {
    if (const QWidget* active = QApplication::activeWindow()) {
        if (const QWindow* native = active->windowHandle()) {
            if (native->frameMargins().top() > 0)
                return native->frameMargins().top();
        }
    }
    return UsualTitleBarHeight;
}

} // namespace pickora
