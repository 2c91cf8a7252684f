// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/Application.h"

#include "resources/ProgramIcon.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace pickora {

namespace {

// The fonts for the characters that the Latin fonts lack, where the language needs its own:
// Japanese and Chinese write many of the same characters in different forms, and the system's
// fallback takes the form of the system's language, not the program's. Windows' own faces,
// then those of Linux (Debian's fonts-noto-cjk).
QStringList scriptFonts(const QString& language) {
    if (language == QLatin1String("ja"))
        return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")};
    if (language == QLatin1String("zh_CN"))
        return {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
                QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")};
    return {};
}

} // namespace

QFont programFont() {
    // The window font was designed on "MS Sans Serif" 8 pt; where it is missing, take the
    // fonts of closest metrics before the system's sans.
    const QStringList latin{QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Tahoma"),
                            QStringLiteral("Carlito"),
                            QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arial"),
                            QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), latin);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    // The first family of the list there is draws the text; the later ones give the characters
    // it lacks, before the system's fallback does.
    const QStringList script = scriptFonts(languageInUse());
    if (!script.isEmpty())
        font.setFamilies(QStringList{font.family()} + latin + script);
    return font;
}

void useProgramFont(QWidget& window) {
    const QFont font = programFont();
    window.setFont(font);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QFont own = font;
        if (control->testAttribute(Qt::WA_SetFont)) {
            own.setPointSizeF(control->font().pointSizeF());
            own.setBold(control->font().bold());
        }
        control->setFont(own);
    }
}

void setUpApplication(QApplication& app) {
    app.setFont(programFont());
    app.setWindowIcon(programIcon());
    // The desktop entry's name: a Wayland compositor finds the window's icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickora.Pickora"));
}

QString applicationTitle() {
    return QStringLiteral("Ballpicks");
}

} // namespace pickora
