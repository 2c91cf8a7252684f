// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/Application.h"
#include "shell/PickoraDialog.h"
#include "shell/TerminationSignals.h"
#include "shell/Translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pickora::setUpApplication(app);
    pickora::useDesktopLanguage();
    const pickora::TerminationSignals endOnSignals; // a session's end is a normal close
    pickora::TPickoraDialog PickoraDialog;
    PickoraDialog.show();
    return QApplication::exec();
}
