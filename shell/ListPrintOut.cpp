// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/ListPrintOut.h"

#include "print/layout/HeaderLines.h"
#include "shell/PasswordBox.h"
#include "shell/TerminationSignals.h"
#include "widgets/ResultMemo.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTextDocument>
#include <QTime>

namespace pickora {

// The snapshot is taken here, once, so every call to content hands out the same list.
ListPrintOut::ListPrintOut(const ResultMemo& list)
    : list_(snapshot(list)) {}

// The font, text option and display line width are kept beside the text so that its lines can
// later be broken the way the box breaks them.
ListSnapshot ListPrintOut::snapshot(const ResultMemo& list) {
    const QTextDocument& document = *list.document();
    return {document.toRawText(), document.defaultFont(), document.defaultTextOption(),
            list.displayLineWidth()};
}

PrintContent ListPrintOut::content() {
    // The system locale chooses the formats, not the program's language.
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString time = locale.toString(QTime::currentTime(), QLocale::LongFormat);
    return {headerLines(date, time), list_};
}

std::optional<std::string> ListPrintOut::password(const QString& server, const QString& user) {
    return PasswordBox::ask(server, user);
}

// Events are processed before the check, so the windows still take their input on the call that
// returns false after a termination signal.
bool ListPrintOut::keepAnswering() {
    QCoreApplication::processEvents();
    return !TerminationSignals::received();
}

} // namespace pickora
