// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/windows/WinSpooler.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace pickora {

// A print-out for a Windows printer: every page is drawn with GDI into a metafile against the
// printer's device context, in its units; only then does the spooler get the pages, as one
// document with an empty name. What a failure leaves printed depends on how the printer
// spools:
// - On every printer, a failure while the pages are drawn (a font or a line GDI cannot make,
//   the program ending) comes before the document opens: the spooler never sees the job.
// - On a spooled printer, the spooler's default, with "Start printing immediately" too, the
//   job is paused as soon as the spooler opens it and let go only once EndDoc has handed over
//   the last page. A failure before that (a page refused, the program ending) deletes the
//   paused job: nothing of it is printed. A job the spooler took but will not let go is
//   deleted and reported.
// - On a printer set to print directly, or a spooled one whose spooler refuses to pause the
//   job and starts printing immediately, each page goes on to the printer as soon as the
//   spooler takes it. The job is deleted all the same when sending fails, which stops it, but
//   a failure in the middle (the printer offline or out of paper, a page refused) can leave
//   the pages the printer already had printed.
// - Wine's spooler accepts the pause without holding the job, but sends nothing before EndDoc
//   and never sends a job abandoned before it: nothing is printed in part there either.
class WinPrintJob {
    Q_DECLARE_TR_FUNCTIONS(pickora::WinPrintJob)

public:
    // Opens the printer, asks how it spools, prepares its device context with the printer's
    // own default settings and starts drawing the first page. Throws PrinterGone when the
    // spooler says there is no such printer, Failure when anything else fails.
    WinPrintJob(const QString& printer, WinSpooler& spooler);
    ~WinPrintJob();
    WinPrintJob(const WinPrintJob&) = delete;
    WinPrintJob& operator=(const WinPrintJob&) = delete;

    const QString& printer() const { return printer_; }
    WinSpooler& spooler() const { return spooler_; }
    // The page being drawn; none once the pages were sent.
    HDC dc() const { return page_.get(); }
    // The printer's measure (GetDeviceCaps) that the pages are drawn in.
    int deviceCaps(int index) const { return GetDeviceCaps(printerDc_.get(), index); }
    // Keeps the page drawn and starts the next.
    void nextPage();
    // Sends the pages drawn to the spooler as one document, held as said above, and lets it
    // go. keepAnswering runs after each page sent; false abandons the job. Throws Failure when
    // the spooler does not take every page and the document, or does not let the job go.
    void finish(const std::function<bool()>& keepAnswering);

private:
    using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, BOOL(WINAPI*)(HDC)>;
    using Drawing = std::unique_ptr<std::remove_pointer_t<HDC>, void (*)(HDC)>;
    using Page = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, BOOL(WINAPI*)(HENHMETAFILE)>;

    void startPage();
    void keepPage();
    // Lets the paused job go to the printer, or deletes it and throws when the spooler will
    // not.
    void release();
    // Whether the spooler still has the job, or cannot say.
    bool stillSpooled() const;
    // Throws Failure with the message (translated when asked for, after the reason was read),
    // its %1 the printer's name and %2 the reason for the spooler's result.
    [[noreturn]] void fail(QString (*message)(), int result = SP_ERROR) const;

    QString printer_;
    WinSpooler& spooler_;
    // Declared in the order they are made: each is gone before what it was made from.
    std::unique_ptr<void, std::function<void(HANDLE)>> handle_;
    bool direct_ = false;
    DeviceContext printerDc_{nullptr, DeleteDC};
    std::vector<Page> pages_;
    Drawing page_{nullptr, nullptr};
    DWORD jobId_ = 0;
    bool documentOpen_ = false;
};

// The system's own words for the last error of this thread, without a closing full stop.
std::string lastSystemError();

} // namespace pickora
