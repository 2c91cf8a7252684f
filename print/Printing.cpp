// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/JobHeap.h"
#include "print/LineView.h"
#include "print/PrintOutSource.h"
#include "print/PrinterSurface.h"
#include "print/TextPrintJob.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTemporaryFile>

#include <functional>

#ifdef PICKORA_USE_CUPS
#include "print/PrintSystem.h"

#include <QPdfWriter>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#else
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace pickora {

namespace {

const char* const NoDefaultPrinter = "There is no default printer currently selected";
const char* const PrinterNotValid = "Printer selected is not valid";

// Ends a painter still open on a job when it goes out of scope, so the next job can start;
// abandon() drops what the job had drawn.
class OpenJob {
public:
    OpenJob(QPainter& painter, std::function<void()> abandon)
        : painter_(painter)
        , abandon_(std::move(abandon)) {}
    ~OpenJob() {
        if (painter_.isActive()) {
            if (abandon_)
                abandon_();
            painter_.end();
        }
    }
    OpenJob(const OpenJob&) = delete;
    OpenJob& operator=(const OpenJob&) = delete;

private:
    QPainter& painter_;
    std::function<void()> abandon_;
};

// Writes the header and the list on a device the painter is open on.
JobMetrics writeOut(QPagedPaintDevice& device, QPainter& painter, const QFont& font,
                    const QColor& colour, PrintOutSource& source) {
    painter.setFont(QFont(font, &device));
    painter.setPen(colour);
    PrinterSurface surface(device, painter, [&source] { return source.keepAnswering(); });
    JobMetrics metrics{device.logicalDpiY(), surface.pageWidth(),    surface.pageHeight(),
                       surface.charHeight(), surface.textHeight({}), 0};
    TextPrintJob text(surface);
    const PrintContent what = source.content();
    for (const QString& line : what.header)
        text.writeLine(line);
    // The list's lines are laid out as they are written: the print-out is never held whole.
    LineView(what.list).forEachLine([&text](QStringView line) { text.writeLine(line); });
    metrics.pages = surface.pages();
    return metrics;
}

#ifdef PICKORA_USE_CUPS
// The platform's temporary folder, when it is one that can take the print file.
QString temporaryFolder() {
    // Qt gives no path at all for a TMPDIR that does not exist.
    QString path = QDir::tempPath();
    if (path.isEmpty())
        path = qEnvironmentVariable("TMPDIR");
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir() || !folder.isWritable())
        throw Failure("Cannot make the print file: the temporary folder " +
                      QDir::toNativeSeparators(path).toStdString() + " cannot be written to");
    return folder.absoluteFilePath();
}

// Why writing a file failed. Qt reports a short write without its cause ("Unknown error");
// the file system says it again when asked for one more byte at the end.
std::string writeFailure(QFileDevice& file) {
    const int handle = file.handle();
    if (handle >= 0) {
        const char byte = 0;
        if (::pwrite(handle, &byte, 1, ::lseek(handle, 0, SEEK_END)) < 0)
            return std::strerror(errno);
    }
    return file.errorString().toStdString();
}

// A print file that was not written whole must never be handed over: a full disk or a file
// size limit is reported as what it is, with the folder.
void checkWritten(QFileDevice& file, const QString& folder) {
    if (file.error() != QFileDevice::NoError)
        throw Failure("Cannot write the print file in " +
                      QDir::toNativeSeparators(folder).toStdString() + ": " + writeFailure(file));
}
#endif

} // namespace

QString Printing::findPrinter(PrintSystem* system) {
    if (printer_)
        return *printer_;
    QString name;
#ifdef PICKORA_USE_CUPS
    name = system->defaultPrinter().value_or(QString());
#else
    Q_UNUSED(system);
    name = QPrinterInfo::defaultPrinterName();
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        name.clear();
#endif
    if (name.isEmpty())
        throw Failure(NoDefaultPrinter);
    printer_ = name;
    return name;
}

void Printing::print(QFont font, QColor colour, PrintOutSource& source) {
    if (busy_)
        throw Failure("Printing in progress");
    const QScopedValueRollback busy(busy_, true);
    const JobHeap heap; // outlives the device, the painter and the print file
#ifdef PICKORA_USE_CUPS
    // Rendered to a PDF with the printer's own paper and resolution, and handed to the print
    // system here, where its answer can be read and its silence timed.
    PrintSystem system(5.0, [&source] { return source.keepAnswering(); });
    const QString name = findPrinter(&system);
    PrinterSettings settings;
    try {
        settings = system.settings(name);
    } catch (const Failure&) {
        printer_.reset(); // the next job looks for the default printer again
        throw;
    }
    const QString folder = temporaryFolder();
    QTemporaryFile pdf(folder + QStringLiteral("/pickora-XXXXXX.pdf"));
    if (!pdf.open())
        throw Failure("Cannot make the print file: " + pdf.errorString().toStdString());
    QPdfWriter device(&pdf);
    device.setTitle(QString());
    device.setResolution(settings.resolution > 0 ? settings.resolution : 600);
    if (settings.layout.isValid())
        device.setPageLayout(settings.layout);
    const std::function<void()> abandon;
#else
    const QString name = findPrinter(nullptr);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    QPrinter device(info, QPrinter::HighResolution);
    // Qt starts from the locale's paper, not the printer's own.
    if (!info.isNull() && info.defaultPageSize().isValid())
        device.setPageSize(info.defaultPageSize());
    device.setDocName(QString());
    const std::function<void()> abandon = [&device] { device.abort(); };
#endif

    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(PrinterNotValid);
    {
        const OpenJob job(painter, abandon);
#ifdef PICKORA_USE_CUPS
        try {
            lastJob_ = writeOut(device, painter, font, colour, source);
        } catch (const Failure&) {
            checkWritten(pdf, folder); // the file, not the printer, stopped the job
            throw;
        }
        const bool ended = painter.end();
        checkWritten(pdf, folder);
#else
        lastJob_ = writeOut(device, painter, font, colour, source);
        const bool ended = painter.end();
#endif
        if (!ended)
            throw Failure("The printer did not finish the print-out");
    }
#ifdef PICKORA_USE_CUPS
    // Every byte the writer gave must be on disk before the job goes anywhere.
    const qint64 written = pdf.pos();
    pdf.flush();
    checkWritten(pdf, folder);
    pdf.close();
    if (pdf.error() != QFileDevice::NoError || QFileInfo(pdf.fileName()).size() != written)
        throw Failure("Cannot write the print file in " +
                      QDir::toNativeSeparators(folder).toStdString() +
                      ": the file on disk is not what was written");
    system.submit(name, pdf.fileName());
#endif
}

} // namespace pickora
