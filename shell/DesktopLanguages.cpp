// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/DesktopLanguages.h"

#include <QLocale>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <vector>
#else
#include <QtGlobal>
#endif

namespace pickora {

#ifdef Q_OS_WIN

QStringList desktopLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return QLocale::system().uiLanguages();
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return QLocale::system().uiLanguages();
    // A list of names, each ending in a null, the list in another.
    QStringList languages;
    for (const wchar_t* name = names.data(); *name; name += wcslen(name) + 1)
        languages << QString::fromWCharArray(name);
    return languages;
}

#else

QStringList desktopLanguages() {
    QStringList languages;
    const QString list = qEnvironmentVariable("LANGUAGE");
    for (const QString& language : list.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << language;
    // The locale of messages, as the C library chooses it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) {
            languages << locale;
            break;
        }
    }
    return languages;
}

#endif

} // namespace pickora
