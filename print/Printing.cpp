#include "Printing.h"

#include "Failure.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QTemporaryFile>

#ifdef PICKORA_USE_CUPS
#include <cups/cups.h>
#endif

namespace pickora {

namespace {

const char* const NoDefaultPrinter = "There is no default printer currently selected";
const char* const PrinterNotValid = "Printer selected is not valid";

// Abandons a job that is still open when it goes out of scope, so the next job can start.
class OpenJob {
public:
    OpenJob(QPrinter& printer, QPainter& painter)
        : printer_(printer)
        , painter_(painter) {}
    ~OpenJob() {
        if (painter_.isActive()) {
            printer_.abort();
            painter_.end();
        }
    }
    OpenJob(const OpenJob&) = delete;
    OpenJob& operator=(const OpenJob&) = delete;

private:
    QPrinter& printer_;
    QPainter& painter_;
};

#ifdef PICKORA_USE_CUPS
// The printer's default resolution in dots per inch, as the print system states it; 0 when
// it states none.
int DefaultResolution(const QString& name) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    if (!dest)
        return 0;
    int dpi = 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* attribute =
                cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            ipp_res_t units = IPP_RES_PER_INCH;
            int vertical = 0;
            const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
            dpi = units == IPP_RES_PER_CM ? static_cast<int>(horizontal * 2.54 + 0.5) : horizontal;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return dpi;
}
#endif

} // namespace

QString Printing::FindPrinter() {
    if (printer_)
        return *printer_;
    QString name;
#ifdef PICKORA_USE_CUPS
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) {
        name = QString::fromUtf8(dest->name);
        cupsFreeDests(1, dest);
    }
#else
    name = QPrinterInfo::defaultPrinterName();
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        name.clear();
#endif
    if (name.isEmpty())
        throw Failure(NoDefaultPrinter);
    printer_ = name;
    return name;
}

void Printing::Print(const QFont& font, const QColor& colour,
                     const std::function<PrintContent()>& content, const PageHandedOn& onPage) {
    if (busy_)
        throw Failure("Printing in progress");
    const QScopedValueRollback busy(busy_, true);
    const QString name = FindPrinter();

    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    QPrinter printer(info, QPrinter::HighResolution);
    // Qt starts from the locale's paper, not the printer's own.
    if (!info.isNull() && info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    printer.setDocName(QString());
#ifdef PICKORA_USE_CUPS
    // Qt's CUPS engine hands the job over inside QPainter::end() and drops the answer, so a
    // refused job would look printed. Render to a PDF with the printer's own page layout and
    // resolution, and submit it here, where the answer can be read.
    const QPageLayout layout = printer.pageLayout();
    const int stated = DefaultResolution(name);
    const int resolution = stated > 0 ? stated : printer.resolution();
    QTemporaryFile pdf(QDir::temp().filePath(QStringLiteral("pickora-XXXXXX.pdf")));
    if (!pdf.open())
        throw Failure("Cannot make the print file: " + pdf.errorString().toStdString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.fileName());
    printer.setResolution(resolution);
    printer.setPageLayout(layout);
#endif

    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(PrinterNotValid);
    const OpenJob job(printer, painter);
    painter.setFont(QFont(font, &printer));
    painter.setPen(colour);

    PrinterSurface surface(printer, painter, onPage);
    lastJob_ = {printer.resolution(), surface.PageWidth(),    surface.PageHeight(),
                surface.CharHeight(), surface.TextHeight({}), 0};
    TextPrintJob text(surface);
    const PrintContent what = content();
    for (const QString& line : what.header)
        text.WriteLine(line);
    // The list's lines are laid out as they are written: the print-out is never held whole.
    ForEachDisplayLine(what.list, [&text](QStringView line) { text.WriteLine(line); });
    lastJob_.pages = surface.pages();

    if (!painter.end())
        throw Failure("The printer did not finish the print-out");
#ifdef PICKORA_USE_CUPS
    const QByteArray file = QFile::encodeName(pdf.fileName());
    if (cupsPrintFile(name.toUtf8().constData(), file.constData(), "", 0, nullptr) == 0) {
        const char* reason = cupsLastErrorString();
        throw Failure(reason && *reason ? reason : "The print system refused the job");
    }
#endif
}

} // namespace pickora
