// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QApplication;

namespace pickora {

// Start-up settings shared by the program and its tests: the window font and the window
// icon. The application title is kept apart, since Qt would append a display name to every
// window caption.
void setUpApplication(QApplication& app);

// The title of the error box; the task-bar text of the program.
QString applicationTitle();

} // namespace pickora
