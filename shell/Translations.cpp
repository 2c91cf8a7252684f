// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/Translations.h"

#include "shell/DesktopLanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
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

// A language as the user or the system writes it ("de_AT.UTF-8@euro", "pt-BR"): its language,
// script and region, as the translations' names have them ("de_AT", "pt_BR").
QString languageOf(QString entry) {
    const qsizetype end = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        entry.truncate(end);
    return entry.replace(QLatin1Char('-'), QLatin1Char('_')).trimmed();
}

// The first language of the list that has a translation, with its region's or without
// ("de_AT", then "de"); none when English comes first, since it is the sources' own. "C" and
// "POSIX" (no language set) and languages without a translation give way to the next one. A
// language is taken only in its own form: "pt" or "pt_PT" never takes Brazil's Portuguese.
bool loadFirstLanguage(QTranslator& translator, const QStringList& languages) {
    for (const QString& entry : languages) {
        const QString language = languageOf(entry);
        if (language.isEmpty() || language == QLatin1String("C") ||
            language == QLatin1String("POSIX"))
            continue;
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return false;
        // load() drops the name's parts from the end: pickora_de_AT, pickora_de, pickora.
        if (translator.load(QStringLiteral("pickora_") + language, ProgramTranslations))
            return true;
    }
    return false;
}

} // namespace

QString useLanguage(const QLocale& locale) {
    return useLanguages(locale.uiLanguages());
}

QString useLanguages(const QStringList& languages) {
    InstalledTranslators& now = installed();
    delete now.program; // removes itself from the application
    delete now.qt;
    QTranslator* program = newTranslator();
    if (!loadFirstLanguage(*program, languages)) {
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

QString languageInUse() {
    const QTranslator* program = installed().program;
    return program ? program->language() : QString();
}

QString useDesktopLanguage() {
    return useLanguages(desktopLanguages());
}

} // namespace pickora
