// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PrintSystem.h"

#include "core/Failure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>

#include <cmath>

namespace pickora {

namespace {

const char* const NoAnswer = "The print system does not answer";

std::string reason() {
    const char* reason = cupsLastErrorString();
    return reason && *reason ? reason : "no reason given";
}

} // namespace

struct PrintSystem::Connection {
    // libcups calls back after each slice of silence; consecutive calls are one silence.
    static constexpr qint64 SliceMs = 100;

    http_t* http = nullptr;
    qint64 answerMs = 0;
    std::function<bool()> whileWaiting;
    bool abandoned = false;
    QElapsedTimer clock;
    qint64 lastCall = -1;
    qint64 silentSince = 0;
    bool timedOut = false;

    ~Connection() {
        if (http)
            httpClose(http);
    }
    // Each slice of silence from the print system ends here: wait on, letting the program
    // answer its user, until the silence has lasted the whole answer time.
    static int keepWaiting(http_t*, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        const qint64 now = connection.clock.elapsed();
        if (connection.lastCall < 0 || now - connection.lastCall > 2 * SliceMs)
            connection.silentSince = now - SliceMs;
        if (now - connection.silentSince >= connection.answerMs) {
            connection.timedOut = true;
            return 0;
        }
        if (connection.whileWaiting && !connection.whileWaiting()) {
            connection.abandoned = true;
            return 0;
        }
        connection.lastCall = connection.clock.elapsed();
        return 1;
    }
    // Throws when the last request failed because the print system did not answer, or the
    // job was abandoned while it waited.
    void checkAnswered() const {
        if (abandoned)
            throw Failure("The print-out was abandoned");
        if (timedOut)
            throw Failure(NoAnswer);
    }
};

PrintSystem::PrintSystem(double answerSeconds, std::function<bool()> whileWaiting)
    : connection_(std::make_unique<Connection>()) {
    connection_->answerMs = static_cast<qint64>(answerSeconds * 1000);
    connection_->whileWaiting = std::move(whileWaiting);
    connection_->clock.start();
    connection_->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                     1, static_cast<int>(answerSeconds * 1000), nullptr);
    if (!connection_->http)
        throw Failure("The print system cannot be reached: " + reason());
    httpSetTimeout(connection_->http, Connection::SliceMs / 1000.0, &Connection::keepWaiting,
                   connection_.get());
}

PrintSystem::~PrintSystem() = default;

std::optional<QString> PrintSystem::defaultPrinter() {
    cups_dest_t* dest = cupsGetNamedDest(connection_->http, nullptr, nullptr);
    connection_->checkAnswered();
    if (!dest)
        return std::nullopt;
    const QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

PrinterSettings PrintSystem::settings(const QString& printer) {
    // One request on this connection: cupsGetNamedDest and cupsCopyDestInfo would open
    // connections of their own, which wait for a minute.
    const QByteArray name = printer.toUtf8();
    ipp_t* response = nullptr;
    for (const char* kind : {"printers", "classes"}) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/%s/%s", kind, name.constData());
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const wanted[] = {"media-col-default", "printer-resolution-default"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, wanted);
        response = cupsDoRequest(connection_->http, request, "/");
        connection_->checkAnswered();
        if (response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
            printerKind_ = kind;
            break;
        }
        ippDelete(response);
        response = nullptr;
    }
    if (!response)
        throw Failure("The printer " + printer.toStdString() + " is no longer there: " + reason());

    PrinterSettings settings;
    if (ipp_t* media = ippGetCollection(
            ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0)) {
        const auto value = [media](const char* name) {
            return ippGetInteger(ippFindAttribute(media, name, IPP_TAG_INTEGER), 0);
        };
        ipp_t* size =
            ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        const int width = ippGetInteger(ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER), 0);
        const int length = ippGetInteger(ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER), 0);
        if (width > 0 && length > 0) {
            // Hundredths of millimetres.
            const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch);
            const QMarginsF margins(
                value("media-left-margin") / 100.0, value("media-top-margin") / 100.0,
                value("media-right-margin") / 100.0, value("media-bottom-margin") / 100.0);
            settings.layout =
                QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
        }
    }
    if (ipp_attribute_t* attribute =
            ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int vertical = 0;
        const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
        settings.resolution =
            units == IPP_RES_PER_CM ? static_cast<int>(std::lround(horizontal * 2.54)) : horizontal;
    }
    ippDelete(response);
    return settings;
}

void PrintSystem::submit(const QString& printer, const QString& pdfFile) {
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Cannot read the print file " + pdfFile.toStdString() + ": " +
                      file.errorString().toStdString());
    // One Print-Job request with the document in it, not Create-Job then Send-Document: a
    // hand-over cut short then leaves no job behind, where an empty one would hold the queue
    // until the scheduler's own time-out.
    const QByteArray name = printer.toUtf8();
    const QByteArray resource = "/" + printerKind_ + "/" + name;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "%s", resource.constData());
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    // The length is the whole body's: the request, then the document.
    http_status_t status = cupsSendRequest(connection_->http, request, resource.constData(),
                                           ippLength(request) + static_cast<size_t>(file.size()));
    QByteArray chunk(qsizetype{64} * 1024, Qt::Uninitialized);
    for (qint64 read = 0;
         status == HTTP_STATUS_CONTINUE && (read = file.read(chunk.data(), chunk.size())) > 0;)
        status =
            cupsWriteRequestData(connection_->http, chunk.constData(), static_cast<size_t>(read));
    const bool whole = status == HTTP_STATUS_CONTINUE && file.atEnd();
    ipp_t* response = whole ? cupsGetResponse(connection_->http, resource.constData()) : nullptr;
    ippDelete(request);
    const int job =
        response ? ippGetInteger(ippFindAttribute(response, "job-id", IPP_TAG_INTEGER), 0) : 0;
    const bool taken = response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && job > 0;
    ippDelete(response);
    connection_->checkAnswered();
    if (!taken)
        throw Failure("The printer " + printer.toStdString() +
                      " did not take the job: " + reason());
}

} // namespace pickora
