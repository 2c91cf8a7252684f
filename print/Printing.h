#pragma once

#include "LineView.h"
#include "PrinterSurface.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pickora {

class PrintSystem;

// What a print-out holds, taken once its job is open.
struct PrintContent {
    QStringList header;
    ListSnapshot list;
};

// The measures of the last job, in its device units.
struct JobMetrics {
    int resolution = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int charHeight = 0; // the advance of a line with nothing on it
    int textHeight = 0; // the height of a line of text, before the 2 units between lines
    int pages = 0;
};

// Text print jobs on the system's default printer. The printer is looked up when the first
// job is opened and kept for later jobs; after a failed look-up the next job looks again.
class Printing {
public:
    using PageHandedOn = PrinterSurface::PageHandedOn;

    // Opens a job, writes the header and the list's display lines that content() gives
    // (called once the job is open), closes the job and hands it to the print system. Throws
    // Failure when any step fails; a job that fails is abandoned, never left open. onPage runs
    // each time a finished page is handed on.
    void Print(const QFont& font, const QColor& colour,
               const std::function<PrintContent()>& content, const PageHandedOn& onPage = {});

    bool busy() const { return busy_; }
    // The printer found for this run, if any.
    std::optional<QString> printer() const { return printer_; }
    const JobMetrics& lastJob() const { return lastJob_; }

private:
    QString FindPrinter(PrintSystem* system);

    std::optional<QString> printer_;
    bool busy_ = false;
    JobMetrics lastJob_;
};

} // namespace pickora
