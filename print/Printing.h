// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/JobMetrics.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

namespace pickora {

class PrintOutSource;

// Text print jobs on the system's default printer. The printer is looked up when the first
// job is opened and kept for later jobs; after a failed look-up the next job looks again.
class Printing {
    Q_DECLARE_TR_FUNCTIONS(pickora::Printing)

public:
    // Opens a job, writes the header and the list's display lines that the source gives
    // (asked once the job is open), closes the job and hands it to the print system. Throws
    // Failure when any step fails; a job that fails is abandoned, never left open. The
    // source hears of each finished page.
    // The font and colour are copied: the window's own may change while the job waits.
    void print(QFont font, QColor colour, PrintOutSource& source);

    bool busy() const { return busy_; }
    // The printer found for this run, if any.
    std::optional<QString> printer() const { return printer_; }
    // The measures the last job was laid out with: what a print-out read back is checked
    // against (its pages, its line spacing).
    const JobMetrics& lastJob() const { return lastJob_; }

private:
    // The print system's own part of a job (cups/CupsPrinting.cpp or windows/WinPrinting.cpp, as
    // the platform has it).
    void printJob(const QFont& font, const QColor& colour, PrintOutSource& source);
    // The printer found for this run, or the one the system names as its default now.
    QString findPrinter(const std::function<std::optional<QString>()>& systemDefault);

    std::optional<QString> printer_;
    bool busy_ = false;
    JobMetrics lastJob_;
};

} // namespace pickora
