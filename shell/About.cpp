// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/About.h"

#include "shell/Application.h"
#include "shell/Config.h"
#include "shell/MirroredPlaces.h"
#include "shell/WindowPlacement.h"
#include "ui_AboutBox.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace pickora {

QString TAboutBox::supportText(const QString& phone, const QString& email) {
    // A telephone number is read as one: its spaces do not break the line.
    QString unbroken = phone;
    unbroken.replace(QLatin1Char(' '), QChar(0x00a0));
    return tr("Technical Support: call %1 or write to %2").arg(unbroken, email);
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui_(std::make_unique<Ui::AboutBox>()) {
    ui_->setupUi(this);
    useProgramFont(*this);
    ui_->ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(256, 256));
    ui_->Version->setText(tr("Version %1").arg(QStringLiteral(PICKORA_VERSION)));
    ui_->Copyright->setText(QStringLiteral(PICKORA_COPYRIGHT));
    ui_->SupportLabel->setText(
        supportText(QStringLiteral(PICKORA_SUPPORT_PHONE), QStringLiteral(PICKORA_SUPPORT_EMAIL)));
    for (QLabel* label : {ui_->ProductName, ui_->Version, ui_->Copyright}) {
        // The maker's lines are settings of any length: grow about the centre to fit.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        if (needed > label->width()) {
            const int width = std::min(needed, ui_->Panel1->width() - 4);
            const QRect place = label->geometry();
            label->setGeometry(place.center().x() + 1 - width / 2, place.y(), width,
                               place.height());
        }
    }
    new MirroredPlaces(*this);  // owned by the box
    new WindowPlacement(*this); // owned by the box: centred once framed
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pickora
