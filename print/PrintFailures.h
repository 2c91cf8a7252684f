// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/MessageParts.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

// The print failures that more than one print system reports, in the user's language. Each
// message leaves out its closing full stop, which the error box adds.

namespace pickora {

// The translation context of these messages.
class PrintFailures {
    Q_DECLARE_TR_FUNCTIONS(pickora::PrintFailures)
};

inline std::string noDefaultPrinter() {
    return pickora::PrintFailures::tr("There is no default printer currently selected")
        .toStdString();
}

inline std::string printerNotValid() {
    return pickora::PrintFailures::tr("Printer selected is not valid").toStdString();
}

inline std::string printOutAbandoned() {
    return pickora::PrintFailures::tr("The print-out was abandoned").toStdString();
}

// What stands in for the system's reason when it gave none.
inline std::string noReasonGiven() {
    //: Stands for the reason after a colon when the system gave none.
    return pickora::PrintFailures::tr("no reason given").toStdString();
}

inline std::string printerGone(const QString& printer, std::string_view why) {
    //: %1 is the printer's name, %2 the print system's own reason.
    return withParts(pickora::PrintFailures::tr("The printer %1 is no longer there: %2"),
                     {printer.toStdString(), why});
}

inline QString jobNotTakenMessage() {
    //: %1 is the printer's name, %2 the print system's own reason.
    return pickora::PrintFailures::tr("The printer %1 did not take the job: %2");
}

inline std::string jobNotTaken(const QString& printer, std::string_view why) {
    return withParts(jobNotTakenMessage(), {printer.toStdString(), why});
}

} // namespace pickora
