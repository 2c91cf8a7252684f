// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

namespace pickora {

// The languages the user set, in their order: on Unix, LANGUAGE's list, then the locale of
// messages (LC_ALL, else LC_MESSAGES, else LANG); on Windows, the user's preferred display
// languages. Not Qt's list, which adds likely forms of each ("pt" gives "pt-BR") and "C".
QStringList desktopLanguages();

} // namespace pickora
