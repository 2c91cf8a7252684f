// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

// The print failures that more than one print system reports, in the user's language. Each
// message leaves out its closing full stop, which the error box adds.

namespace pickora {

// A translated message with the parts that come from elsewhere (the system's own words, a
// printer's name, a path) put in for %1, %2, … as they are, byte for byte: the translation
// may put them in any order, and a "%1" inside a part stays as it is.
inline std::string withParts(const QString& message,
                             std::initializer_list<std::string_view> parts) {
    const std::string text = message.toStdString();
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[at + 1] - '1');
            if (index < parts.size()) {
                result += parts.begin()[index];
                ++at;
                continue;
            }
        }
        result += text[at];
    }
    return result;
}

inline std::string printerNotValid() {
    return QCoreApplication::translate("pickora::Printing", "Printer selected is not valid")
        .toStdString();
}

inline std::string printOutAbandoned() {
    return QCoreApplication::translate("pickora::Printing", "The print-out was abandoned")
        .toStdString();
}

// What stands in for the system's reason when it gave none.
inline std::string noReasonGiven() {
    //: Stands for the reason after a colon when the system gave none.
    return QCoreApplication::translate("pickora::Printing", "no reason given").toStdString();
}

inline std::string printerGone(const QString& printer, std::string_view why) {
    //: %1 is the printer's name, %2 the print system's own reason.
    return withParts(
        QCoreApplication::translate("pickora::Printing", "The printer %1 is no longer there: %2"),
        {printer.toStdString(), why});
}

inline std::string jobNotTaken(const QString& printer, std::string_view why) {
    //: %1 is the printer's name, %2 the print system's own reason.
    return withParts(
        QCoreApplication::translate("pickora::Printing", "The printer %1 did not take the job: %2"),
        {printer.toStdString(), why});
}

} // namespace pickora
