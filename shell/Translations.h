// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace pickora {

// Shows the program's texts, and Qt's own (its context menus and standard buttons), in the
// first language of the list that Pickora has a translation for; English, the texts of the
// sources, when there is none or English comes first. "C", "POSIX" and languages without a
// translation give way to the next one; a language is taken in its own form only, so that
// Portugal's Portuguese never shows Brazil's. A language set before is replaced. Returns the
// language taken ("de", "pt_BR"), or an empty text for English.
QString useLanguages(const QStringList& languages);
// useLanguages() on the locale's list of user-interface languages.
QString useLanguage(const QLocale& locale);

// The language of the texts shown ("ja", "pt_BR"), or an empty text for English.
QString languageInUse();

// The language of the desktop at start: useLanguages() on the languages the user set
// (DesktopLanguages.h).
QString useDesktopLanguage();

} // namespace pickora
