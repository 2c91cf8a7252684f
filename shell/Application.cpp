// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/Application.h"

#include "resources/ProgramIcon.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace pickora {

QFont programFont() {
    // The window font was designed on "MS Sans Serif" 8 pt; where it is missing, take the
    // fonts of closest metrics before the system's sans.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("Carlito"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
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
