// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace pickora {

namespace {

// The program's translations are built into it; Qt's are the ones installed with Qt (Debian's
// qt6-translations-l10n on Linux), else copies built in beside the program's (Windows).
const auto ProgramTranslations = QStringLiteral(":/i18n");

struct InstalledTranslators {
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

InstalledTranslators& installed() {
    static InstalledTranslators translators;
    return translators;
}

// A translator owned by the application, so that it never outlives it.
QTranslator* newTranslator() {
    return new QTranslator(QCoreApplication::instance());
}

// The first language of the list that has a translation, with its region's or without
// ("de_AT", then "de"); none when English comes first, since it is the sources' own.
bool loadFirstLanguage(QTranslator& translator, const QStringList& languages) {
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
            language == QLatin1String("C"))
            return false;
        // load() drops the name's parts from the end: pickora_de_AT, pickora_de, pickora.
        if (translator.load(QStringLiteral("pickora_") + language, ProgramTranslations))
            return true;
    }
    return false;
}

} // namespace

QString useLanguage(const QLocale& locale) {
    InstalledTranslators& now = installed();
    delete now.program; // removes itself from the application
    delete now.qt;
    QTranslator* program = newTranslator();
    if (!loadFirstLanguage(*program, locale.uiLanguages())) {
        delete program;
        return {};
    }
    // Qt's texts in the same language as the program's, never in another one of the list.
    QString language = program->language();
    QTranslator* qt = newTranslator();
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), ProgramTranslations}) {
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt);
            now.qt = qt;
            break;
        }
    }
    if (!now.qt)
        delete qt;
    QCoreApplication::installTranslator(program);
    now.program = program;
    return language;
}

QString useDesktopLanguage() {
    return useLanguage(QLocale::system());
}

} // namespace pickora
