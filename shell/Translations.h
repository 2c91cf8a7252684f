// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

namespace pickora {

// Shows the program's texts, and Qt's own (its context menus and standard buttons), in the
// first language of the locale's list of user-interface languages that Pickora has a
// translation for; English, the texts of the sources, when there is none or English comes
// first. A language set before is replaced. Returns the language taken ("de", "pt_BR"), or an empty
// text for English.
QString useLanguage(const QLocale& locale);

// The language of the desktop at start: useLanguage() on the system locale's list.
QString useDesktopLanguage();

} // namespace pickora
