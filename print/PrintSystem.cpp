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
#include <memory>

namespace pickora {

namespace {

const char* const NoAnswer = "The print system does not answer";

std::string reason() {
    const char* reason = cupsLastErrorString();
    return reason && *reason ? reason : "no reason given";
}

// libcups's own objects, freed however the scope is left.
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;
struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

} // namespace

struct PrintSystem::Connection {
    // libcups calls back after each slice of silence.
    static constexpr qint64 SliceMs = 100;

    http_t* http = nullptr;
    qint64 answerMs = 0;
    std::function<bool()> whileWaiting;
    bool abandoned = false;
    QElapsedTimer clock;
    qint64 silentSince = 0;
    time_t lastActivity = 0;
    bool timedOut = false;

    ~Connection() {
        if (http)
            httpClose(http);
    }
    // A request is about to be sent: its silence starts now, whatever the last one waited.
    void startRequest() {
        silentSince = clock.elapsed();
        lastActivity = httpGetActivity(http);
        timedOut = false;
    }
    // Each slice of silence from the print system ends here: wait on, letting the program
    // answer its user, until the silence has lasted the whole answer time. Anything read or
    // written on the connection since the last call (libcups marks it, to the second) ends
    // the silence: a request made of several answers waits for each.
    static int keepWaiting(http_t* http, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        const qint64 now = connection.clock.elapsed();
        const time_t activity = httpGetActivity(http);
        if (activity != connection.lastActivity) {
            connection.lastActivity = activity;
            connection.silentSince = now - SliceMs;
        }
        if (now - connection.silentSince >= connection.answerMs) {
            connection.timedOut = true;
            return 0;
        }
        if (connection.whileWaiting && !connection.whileWaiting()) {
            connection.abandoned = true;
            return 0;
        }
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
    // Sends a request's header and its IPP part; a document of documentLength bytes may
    // follow. libcups's own cupsSendRequest waits up to a second for the scheduler's
    // "100 Continue" and up to 30 s to connect again, deaf to the window all the while: here
    // no "100 Continue" is asked for, so every wait is one with the window answering, and a
    // connection the scheduler closed is opened again within the answer time.
    bool sendRequest(ipp_t* request, const char* resource, size_t documentLength) {
        startRequest();
        const char* connectionField = httpGetField(http, HTTP_FIELD_CONNECTION);
        if (httpGetState(http) != HTTP_STATE_WAITING ||
            (connectionField && qstricmp(connectionField, "close") == 0)) {
            httpClearFields(http);
            if (httpReconnect2(http, static_cast<int>(answerMs), nullptr) != 0)
                return false;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            httpClearFields(http);
            httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
            httpSetLength(http, ippLength(request) + documentLength);
            if (httpPost(http, resource) == 0)
                break;
            // The scheduler closed the connection after its last answer.
            if (attempt == 1 || httpReconnect2(http, static_cast<int>(answerMs), nullptr) != 0)
                return false;
        }
        ippSetState(request, IPP_STATE_IDLE);
        for (ipp_state_t state = ippWrite(http, request); state != IPP_STATE_DATA;
             state = ippWrite(http, request)) {
            if (state == IPP_STATE_ERROR)
                return false;
        }
        return true;
    }
    // Sends a request without a document and reads its answer.
    Ipp doRequest(ipp_t* request, const char* resource) {
        if (!sendRequest(request, resource, 0))
            return nullptr;
        return Ipp(cupsGetResponse(http, resource));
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
    // libcups finds the user's own default (lpoptions, LPDEST, PRINTER) before the system's.
    connection_->startRequest();
    const Dest dest(cupsGetNamedDest(connection_->http, nullptr, nullptr));
    connection_->checkAnswered();
    if (!dest)
        return std::nullopt;
    return QString::fromUtf8(dest->name);
}

PrinterSettings PrintSystem::settings(const QString& printer) {
    // One request on this connection: cupsGetNamedDest and cupsCopyDestInfo would open
    // connections of their own, which wait for a minute.
    const QByteArray name = printer.toUtf8();
    Ipp response;
    for (const char* kind : {"printers", "classes"}) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/%s/%s", kind, name.constData());
        const Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const wanted[] = {"media-col-default", "printer-resolution-default"};
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, wanted);
        response = connection_->doRequest(request.get(), "/");
        connection_->checkAnswered();
        if (response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
            printerKind_ = kind;
            break;
        }
        response.reset();
    }
    if (!response)
        throw Failure("The printer " + printer.toStdString() + " is no longer there: " + reason());

    PrinterSettings settings;
    if (ipp_t* media = ippGetCollection(
            ippFindAttribute(response.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0)) {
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
            ippFindAttribute(response.get(), "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int vertical = 0;
        const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
        settings.resolution =
            units == IPP_RES_PER_CM ? static_cast<int>(std::lround(horizontal * 2.54)) : horizontal;
    }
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
    const Ipp request(ippNewRequest(IPP_OP_PRINT_JOB));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    bool sent = connection_->sendRequest(request.get(), resource.constData(),
                                         static_cast<size_t>(file.size()));
    QByteArray chunk(qsizetype{64} * 1024, Qt::Uninitialized);
    for (qint64 read = 0; sent && (read = file.read(chunk.data(), chunk.size())) > 0;)
        sent = httpWrite2(connection_->http, chunk.constData(), static_cast<size_t>(read)) == read;
    const bool whole = sent && file.atEnd();
    // The answer's silence starts once the whole document is there.
    if (whole)
        connection_->startRequest();
    const Ipp response(whole ? cupsGetResponse(connection_->http, resource.constData()) : nullptr);
    const int job =
        response ? ippGetInteger(ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0)
                 : 0;
    const bool taken = response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && job > 0;
    connection_->checkAnswered();
    if (!taken)
        throw Failure("The printer " + printer.toStdString() +
                      " did not take the job: " + reason());
}

} // namespace pickora
