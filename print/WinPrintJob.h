// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/WinSpooler.h"

#include <QString>

#include <string>
#include <string_view>

namespace pickora {

// A document on a Windows printer, drawn on its device context with GDI. The spooler holds
// the document from the moment it opens; unless finish() hands it over whole, it is deleted
// from the spooler when the job goes, so a print-out that fails is never printed in part and
// never holds the printer.
class WinPrintJob {
public:
    // Prepares the printer with its own default settings and starts a document with an empty
    // name and its first page. Throws Failure when the printer cannot be prepared or the
    // spooler refuses the document.
    WinPrintJob(const QString& printer, WinSpooler& spooler);
    ~WinPrintJob();
    WinPrintJob(const WinPrintJob&) = delete;
    WinPrintJob& operator=(const WinPrintJob&) = delete;

    const QString& printer() const { return printer_; }
    HDC dc() const { return dc_; }
    WinSpooler& spooler() const { return spooler_; }
    // Ends the page and starts the next.
    void nextPage();
    // Ends the last page and the document: the spooler takes the job. Throws when it does not.
    void finish();

private:
    // Throws Failure with the message (translated when asked for, after the reason was read),
    // its %1 the printer's name and %2 the reason for the spooler's result.
    [[noreturn]] void fail(QString (*message)(), int result) const;

    QString printer_;
    WinSpooler& spooler_;
    HDC dc_ = nullptr;
    bool documentOpen_ = false;
    bool pageOpen_ = false;
};

// The system's own words for the last error of this thread, without a closing full stop.
std::string lastSystemError();

// The message for a printer that is there but cannot be opened: the spooler has stopped,
// access is denied, ...
std::string printerUnreachable(const QString& printer, std::string_view why);

} // namespace pickora
