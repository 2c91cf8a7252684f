// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// The languages Pickora is translated into, as the build lists them (PICKORA_LANGUAGES in
// translations/CMakeLists.txt): a language added there reaches every test that reads it here.
inline QStringList translatedLanguages() {
    return QString::fromLatin1(PICKORA_TRANSLATED_LANGUAGES)
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
