// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace pickora {

// The client width a window needs for the window manager to show its title whole. Window
// managers centre the title over the whole bar and cut it where it meets the bar's buttons
// (an icon on one side, up to three buttons on the other), each about as wide as the bar is
// high. The bar's font is the window manager's own: the desktop's title font in bold stands
// in for it.
int titleRoom(const QString& title, int titleBarHeight);

// The height of the title bar a window manager gives the program's windows: the top of the
// frame around the active window, or a usual height where no frame is known yet.
int titleBarHeight();

} // namespace pickora
