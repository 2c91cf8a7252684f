// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Printing through CUPS (Linux, macOS): the print-out is rendered to a PDF with the printer's
// own paper and resolution and handed to the print system here, where its answer can be read
// and its silence timed.

#include "print/Printing.h"

#include "core/Failure.h"
#include "print/OpenJob.h"
#include "print/PrintFailures.h"
#include "print/PrintOutSource.h"
#include "print/PrintOutWriter.h"
#include "print/cups/PrintSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pickora {

namespace {

// The platform's temporary folder, when it is one that can take the print file.
QString temporaryFolder() {
    // Qt gives no path at all for a TMPDIR that does not exist.
    QString path = QDir::tempPath();
    if (path.isEmpty())
        path = qEnvironmentVariable("TMPDIR");
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir() || !folder.isWritable())
        throw Failure(withParts(
            //: %1 is the folder's path.
            pickora::Printing::tr(
                "Cannot make the print file: the temporary folder %1 cannot be written to"),
            {QDir::toNativeSeparators(path).toStdString()}));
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

Failure notWritten(const QString& folder, std::string_view why) {
    //: %1 is the folder's path, %2 the system's own reason.
    return Failure(withParts(pickora::Printing::tr("Cannot write the print file in %1: %2"),
                             {QDir::toNativeSeparators(folder).toStdString(), why}));
}

// A print file that was not written whole must never be handed over: a full disk or a file
// size limit is reported as what it is, with the folder.
void checkWritten(QFileDevice& file, const QString& folder) {
    if (file.error() != QFileDevice::NoError)
        throw notWritten(folder, writeFailure(file));
}

} // namespace

void Printing::printJob(const QFont& font, const QColor& colour, PrintOutSource& source) {
    PrintSystem system(
        5.0, [&source] { return source.keepAnswering(); },
        [&source](const QString& server, const QString& user) {
            return source.password(server, user);
        });
    const QString name = findPrinter([&system] { return system.defaultPrinter(); });
    // A print system that could not be asked has not shown the printer to be gone.
    const PrinterSettings settings = system.settings(name);
    const QString folder = temporaryFolder();
    QTemporaryFile pdf(folder + QStringLiteral("/pickora-XXXXXX.pdf"));
    if (!pdf.open())
        throw Failure(withParts(
            //: %1 is the system's own reason.
            pickora::Printing::tr("Cannot make the print file: %1"),
            {pdf.errorString().toStdString()}));
    QPdfWriter device(&pdf);
    device.setTitle(QString());
    device.setResolution(settings.resolution > 0 ? settings.resolution : 600);
    if (settings.layout.isValid())
        device.setPageLayout(settings.layout);

    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(printerNotValid());
    {
        const OpenJob job(painter);
        try {
            lastJob_ = writePrintOut(device, painter, font, colour, source);
        } catch (const Failure&) {
            checkWritten(pdf, folder); // the file, not the printer, stopped the job
            throw;
        }
        const bool ended = painter.end();
        checkWritten(pdf, folder);
        if (!ended)
            throw Failure(
                pickora::Printing::tr("The printer did not finish the print-out").toStdString());
    }
    // Every byte the writer gave must be on disk before the job goes anywhere.
    const qint64 written = pdf.pos();
    pdf.flush();
    checkWritten(pdf, folder);
    pdf.close();
    if (pdf.error() != QFileDevice::NoError || QFileInfo(pdf.fileName()).size() != written)
        //: %1 is the folder's path.
        throw Failure(
            withParts(pickora::Printing::tr("Cannot write the print file in %1: the file on "
                                            "disk is not what was written"),
                      {QDir::toNativeSeparators(folder).toStdString()}));
    system.submit(name, pdf.fileName());
}

} // namespace pickora
