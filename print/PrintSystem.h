// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/PrinterSettings.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pickora {

// A conversation with the print system that never waits long: a print system that does
// not answer within a few seconds is reported as such, so the window never freezes on it.
// Every query throws Failure when the print system does not answer or refuses.
class PrintSystem {
public:
    // Connects, waiting at most answerSeconds for each answer. While it waits, whileWaiting
    // (when given) is called every tenth of a second; false from it gives up at once.
    explicit PrintSystem(double answerSeconds = 5.0, std::function<bool()> whileWaiting = {});
    ~PrintSystem();
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // The name of the printer the system gives as its default, if there is one.
    std::optional<QString> defaultPrinter();
    // The printer's default document settings; throws when the printer is not there.
    PrinterSettings settings(const QString& printer);
    // Hands a PDF file to the printer as a job with an empty name; after settings(), which
    // finds whether the name is a printer or a class.
    void submit(const QString& printer, const QString& pdfFile);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    QByteArray printerKind_ = "printers"; // or "classes", as settings() found the printer
};

} // namespace pickora
