// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Failure.h"
#include "print/PrinterSettings.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pickora {

// A conversation with the print system in which the program keeps answering its user: every
// wait for an answer calls whileWaiting every tenth of a second, and a print system that stays
// silent for the answer time is reported as not answering. Requests are sent and read here,
// not through libcups's request calls, whose waits call nothing back; a scheduler that asks who
// is printing is answered as libcups would (the local user's peer credentials on a local
// socket, else libcups's password callback), and one that asks for encryption gets it.
// Left deaf, on the program's one thread: opening a connection (the first, and each again
// after the scheduler closed or dropped one) while the scheduler does not take it, up to the
// answer time, then "does not answer"; a host name's look-up, until the resolver answers;
// asking a refusing address for its reason, up to a second; libcups's password callback (its
// default reads a terminal, when there is one) and a Kerberos ticket's request.
// Every query throws Failure naming why the print system did not answer or refused.
class PrintSystem {
public:
    // The printer is not there (the print system said so): the run's printer is to be looked
    // for again. Any other failure leaves it as it was.
    class PrinterGone : public Failure {
    public:
        using Failure::Failure;
    };

    // Connects, waiting at most answerSeconds for each answer. While it waits, whileWaiting
    // (when given) is called every tenth of a second; false from it gives up at once.
    explicit PrintSystem(double answerSeconds = 5.0, std::function<bool()> whileWaiting = {});
    ~PrintSystem();
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // The printer the user chose (LPDEST, PRINTER or lpoptions, as libcups reads them) or else
    // the one the system gives as its default, if it is there.
    std::optional<QString> defaultPrinter();
    // The printer's default document settings; throws PrinterGone when it is not there.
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
