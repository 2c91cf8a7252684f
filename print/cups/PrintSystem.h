// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Failure.h"
#include "print/cups/IppConnection.h"
#include "print/cups/PrinterSettings.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pickora {

// The print system's side of a print job: the default printer, its settings, and the job
// handed over, each asked on one connection that keeps the program answering its user
// (IppConnection). Every query throws Failure naming why the print system did not answer or
// refused.
class PrintSystem {
    Q_DECLARE_TR_FUNCTIONS(pickora::PrintSystem)

public:
    // Connects, waiting at most answerSeconds for each answer. While it waits, whileWaiting
    // (when given) is called every tenth of a second; false from it gives up at once. A print
    // server that wants a password gets it from askPassword, asked once a request.
    explicit PrintSystem(double answerSeconds = 5.0, std::function<bool()> whileWaiting = {},
                         PasswordPrompt askPassword = {});
    ~PrintSystem();
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // The printer the user chose (LPDEST, PRINTER or lpoptions, as libcups reads them) or else
    // the one the system gives as its default, if it is there. A printer the user chose that
    // is not there is a failure that names it and where it was chosen.
    std::optional<QString> defaultPrinter();
    // The printer's default document settings; throws PrinterGone when the print system says
    // it is not there.
    PrinterSettings settings(const QString& printer);
    // Hands a PDF file to the printer as a job with an empty name; after settings(), which
    // finds whether the name is a printer or a class. The job is sent once: when the
    // connection breaks after the whole of it went out, the failure says the printer may
    // have taken it.
    void submit(const QString& printer, const QString& pdfFile);

private:
    std::unique_ptr<IppConnection> connection_;
    QByteArray printerKind_ = "printers"; // or "classes", as settings() found the printer
};

} // namespace pickora
