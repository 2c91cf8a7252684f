// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QApplication;
class QFont;
class QWidget;

namespace pickora {

// Start-up settings shared by the program and its tests: the window font and the window
// icon. The application title is kept apart, since Qt would append a display name to every
// window caption.
void setUpApplication(QApplication& app);

// The font the windows were designed for: "MS Sans Serif" 8 pt, or the closest there is.
QFont programFont();

// Gives a window and every control on it the program's font, keeping the size and weight a
// form gave a control of its own. Set on each widget, it holds whatever fonts a desktop theme
// gives to classes of controls (buttons, labels, message boxes), which the application font
// does not override.
void useProgramFont(QWidget& window);

// The title of the error box; the task-bar text of the program.
QString applicationTitle();

} // namespace pickora
