// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PrintSystem.h"

#include "print/PrintFailures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace pickora {

namespace {

std::string noAnswer() {
    return QCoreApplication::translate("pickora::PrintSystem", "The print system does not answer")
        .toStdString();
}

// libcups's own objects, freed however the scope is left.
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;
struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;
struct AddressesDeleter {
    void operator()(http_addrlist_t* addresses) const { httpAddrFreeList(addresses); }
};
using Addresses = std::unique_ptr<http_addrlist_t, AddressesDeleter>;

bool succeeded(ipp_t* response) {
    return ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// What the scheduler said with an answer's status.
std::string statusText(ipp_t* response) {
    const char* text =
        ippGetString(ippFindAttribute(response, "status-message", IPP_TAG_TEXT), 0, nullptr);
    return text && *text ? text : ippErrorString(ippGetStatusCode(response));
}

// A destination as the user names it, without its instance ("name/instance").
QByteArray withoutInstance(const QByteArray& destination) {
    const qsizetype slash = destination.indexOf('/');
    return slash < 0 ? destination : destination.first(slash);
}

// The destination a lpoptions file names as the default ("Default name[/instance] options").
QByteArray lpoptionsDefault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0)
            return withoutInstance(words[1]);
    }
    return {};
}

// The user's own default printer, found where libcups looks before it asks the scheduler:
// LPDEST, PRINTER (but not "lp"), the user's lpoptions, the system's lpoptions.
QByteArray userDefault() {
    QByteArray name = qgetenv("LPDEST");
    if (name.isEmpty()) {
        name = qgetenv("PRINTER");
        if (name == "lp")
            name.clear();
    }
    if (!name.isEmpty())
        return withoutInstance(name);
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        name = lpoptionsDefault(home + QStringLiteral("/.cups/lpoptions"));
    if (name.isEmpty())
        name =
            lpoptionsDefault(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) +
                             QStringLiteral("/lpoptions"));
    return name;
}

Failure unreadable(const QString& file, const QString& why) {
    //: %1 is the file's path, %2 the system's own reason.
    return Failure(withParts(
        QCoreApplication::translate("pickora::PrintSystem", "Cannot read the print file %1: %2"),
        {file.toStdString(), why.toStdString()}));
}

// Why no address took a connection. libcups says only that none did (EHOSTDOWN) when each
// refused, so each is asked again for its own reason (a second at most for an address that
// does not say at once).
std::string refusal(http_addrlist_t* addresses) {
    for (http_addrlist_t* address = addresses; address; address = address->next) {
        const int socket = ::socket(httpAddrFamily(&address->addr), SOCK_STREAM, 0);
        if (socket < 0)
            continue;
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
        int error = 0;
        if (::connect(socket, &address->addr.addr,
                      static_cast<socklen_t>(httpAddrLength(&address->addr))) != 0) {
            error = errno;
            pollfd connecting{socket, POLLOUT, 0};
            socklen_t size = sizeof error;
            if (error == EINPROGRESS && ::poll(&connecting, 1, 1000) == 1 &&
                ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
        ::close(socket);
        if (error != 0 && error != EINPROGRESS && error != EAGAIN)
            return std::strerror(error);
    }
    return std::strerror(EHOSTDOWN);
}

} // namespace

struct PrintSystem::Connection {
    // The program answers its user after each slice of a wait.
    static constexpr qint64 SliceMs = 100;
    // Rounds of a request that the scheduler answered by asking who is printing or for
    // encryption (libcups gives up after three tries of the same proof).
    static constexpr int Rounds = 4;

    std::string host; // a host name or a local socket's path
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    std::string address; // the host and port, or the local socket's path, for the failures
    Addresses addresses;
    Http http;
    std::string authorization; // the proof of who is printing that the scheduler asked for
    qint64 answerMs = 0;
    std::function<bool()> whileWaiting;
    QElapsedTimer clock;
    qint64 silentSince = 0;
    time_t lastActivity = 0;
    bool timedOut = false;
    bool abandoned = false;
    // A request is about to be sent: its silence starts now, whatever the last one waited.
    void startRequest() {
        silentSince = clock.elapsed();
        lastActivity = http ? httpGetActivity(http.get()) : 0;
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
    // Throws when the print system did not answer in time, or the job was abandoned meanwhile.
    void checkAnswered() {
        if (abandoned)
            throw Failure(printOutAbandoned());
        if (timedOut)
            throw Failure(noAnswer());
    }

    // "The print system at <address> …", with the system's own words where the message has
    // a second part.
    Failure systemFailure(const QString& message, std::string_view why = {}) const {
        return Failure(withParts(message, {address, why}));
    }
    Failure unreachable(std::string_view why) const {
        //: %1 is the print system's address, %2 the system's own reason.
        return systemFailure(
            QCoreApplication::translate("pickora::PrintSystem",
                                        "The print system at %1 cannot be reached: %2"),
            why);
    }

    // Opens a new connection within the answer time. libcups's connect (a host name's look-up,
    // the connection) calls nothing back, so the program cannot answer its user meanwhile: a
    // scheduler that does not take the connection leaves it deaf for up to the answer time.
    // A TLS handshake calls back, and answers the user as any wait does.
    void connect() {
        http.reset();
        startRequest();
        if (!addresses)
            addresses.reset(httpAddrGetList(host.c_str(), AF_UNSPEC, std::to_string(port).c_str()));
        if (!addresses) {
            const char* said = cupsLastErrorString();
            if (said && *said)
                throw unreachable(said);
            //: Stands for the reason after "cannot be reached:".
            throw unreachable(
                QCoreApplication::translate("pickora::PrintSystem", "unknown host").toStdString());
        }
        Http made(httpConnect2(host.c_str(), port, addresses.get(), AF_UNSPEC, encryption, 1, 0,
                               nullptr));
        if (!made)
            throw unreachable(std::strerror(errno));
        httpSetTimeout(made.get(), SliceMs / 1000.0, &Connection::keepWaiting, this);
        if (!authorization.empty())
            httpSetAuthString(made.get(), authorization.c_str(), nullptr);
        if (httpReconnect2(made.get(), static_cast<int>(answerMs), nullptr) != 0) {
            checkAnswered();
            const int error = httpError(made.get());
            if (error == ETIMEDOUT)
                throw Failure(noAnswer());
            const char* said = cupsLastErrorString();
            throw unreachable(error == EHOSTDOWN ? refusal(addresses.get())
                              : error            ? std::string(std::strerror(error))
                              : said && *said    ? std::string(said)
                                                 : noReasonGiven());
        }
        http = std::move(made);
    }

    // Whether the connection can take the next request: open at both ends, and not one that
    // libcups would connect again, calling nothing back, before it sends (after a refusal).
    bool usable() const {
        if (!http || httpGetFd(http.get()) < 0 || httpGetState(http.get()) != HTTP_STATE_WAITING)
            return false;
        const http_status_t status = httpGetStatus(http.get());
        if (status == HTTP_STATUS_ERROR || status >= HTTP_STATUS_BAD_REQUEST)
            return false;
        const char* field = httpGetField(http.get(), HTTP_FIELD_CONNECTION);
        if (field && qstricmp(field, "close") == 0)
            return false;
        char byte = 0;
        const ssize_t peeked = recv(httpGetFd(http.get()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // Sends a request and the document that follows it, if any. False when the connection
    // failed on the way; the scheduler may still have answered.
    bool send(ipp_t* request, const char* resource, QFile* document) {
        http_t* connection = http.get();
        httpClearFields(connection);
        httpSetField(connection, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(connection,
                      ippLength(request) + (document ? static_cast<size_t>(document->size()) : 0));
        httpSetField(connection, HTTP_FIELD_AUTHORIZATION, httpGetAuthString(connection));
        if (httpPost(connection, resource) != 0)
            return false;
        ippSetState(request, IPP_STATE_IDLE);
        for (ipp_state_t state = ippWrite(connection, request); state != IPP_STATE_DATA;
             state = ippWrite(connection, request)) {
            if (state == IPP_STATE_ERROR)
                return false;
        }
        if (!document)
            return true;
        document->seek(0);
        QByteArray chunk(qsizetype{64} * 1024, Qt::Uninitialized);
        qint64 read = 0;
        while ((read = document->read(chunk.data(), chunk.size())) > 0) {
            if (httpWrite2(connection, chunk.constData(), static_cast<size_t>(read)) != read)
                return false;
        }
        if (read < 0 || !document->atEnd())
            throw unreadable(document->fileName(), document->errorString());
        return true;
    }

    // The HTTP status of the answer to the request just sent.
    http_status_t awaitStatus() {
        http_status_t status = HTTP_STATUS_CONTINUE;
        do
            status = httpUpdate(http.get());
        while (status == HTTP_STATUS_CONTINUE && httpGetState(http.get()) != HTTP_STATE_WAITING);
        return status;
    }

    // The connection broke before the answer was whole.
    Failure lost() const {
        const int error = http ? httpError(http.get()) : 0;
        if (error == 0 || error == EPIPE)
            //: %1 is the print system's address.
            return systemFailure(QCoreApplication::translate(
                "pickora::PrintSystem",
                "The print system at %1 closed the connection without answering"));
        //: %1 is the print system's address, %2 the system's own reason.
        return systemFailure(
            QCoreApplication::translate("pickora::PrintSystem",
                                        "The connection to the print system at %1 failed: %2"),
            std::strerror(error));
    }

    // Sends a request, with a document when given, and reads its answer: as libcups does, a
    // scheduler that asks who is printing is told, one that asks for encryption gets it, and a
    // connection the scheduler closed since its last answer is opened again.
    Ipp exchange(ipp_t* request, const char* resource, QFile* document = nullptr) {
        bool retried = false;
        http_status_t lastRefusal = HTTP_STATUS_UNAUTHORIZED;
        for (int round = 0; round < Rounds; ++round) {
            const bool kept = usable();
            if (!kept)
                connect();
            startRequest();
            const bool sent = send(request, resource, document);
            // The answer's silence starts once the whole document is there.
            if (sent && document)
                startRequest();
            const http_status_t status = awaitStatus();
            checkAnswered();
            if (status == HTTP_STATUS_OK) {
                Ipp response(ippNew());
                ipp_state_t state = IPP_STATE_IDLE;
                do
                    state = ippRead(http.get(), response.get());
                while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
                checkAnswered();
                if (state == IPP_STATE_ERROR) {
                    const Failure failure = lost();
                    http.reset();
                    throw failure;
                }
                return response;
            }
            if (status == HTTP_STATUS_ERROR) {
                const Failure failure = lost();
                http.reset();
                // The scheduler may have closed the connection kept from the last request just
                // as this one went out: one more try, on a new connection.
                if (kept && !retried) {
                    retried = true;
                    continue;
                }
                throw failure;
            }
            httpFlush(http.get()); // the rest of the refusal
            checkAnswered();
            lastRefusal = status;
            if (status == HTTP_STATUS_UNAUTHORIZED) {
                if (cupsDoAuthentication(http.get(), "POST", resource) != 0)
                    //: %1 is the print system's address, %2 the user's name.
                    throw systemFailure(
                        QCoreApplication::translate(
                            "pickora::PrintSystem",
                            "The print system at %1 did not accept the user %2 as the "
                            "one printing"),
                        cupsUser());
                const char* proof = httpGetAuthString(http.get());
                authorization = proof ? proof : "";
            } else if (status == HTTP_STATUS_UPGRADE_REQUIRED) {
                encryption = HTTP_ENCRYPTION_REQUIRED;
            } else {
                //: %1 is the print system's address, %2 its own reason.
                throw systemFailure(
                    QCoreApplication::translate("pickora::PrintSystem",
                                                "The print system at %1 refused the request: %2"),
                    httpStatus(status));
            }
            // libcups connects again after either, as does this.
            http.reset();
        }
        //: %1 is the print system's address, %2 its own reason.
        throw systemFailure(
            QCoreApplication::translate("pickora::PrintSystem",
                                        "The print system at %1 kept refusing the request: %2"),
            httpStatus(lastRefusal));
    }
};

PrintSystem::PrintSystem(double answerSeconds, std::function<bool()> whileWaiting)
    : connection_(std::make_unique<Connection>()) {
    Connection& connection = *connection_;
    connection.answerMs = static_cast<qint64>(answerSeconds * 1000);
    connection.whileWaiting = std::move(whileWaiting);
    connection.clock.start();
    connection.host = cupsServer();
    connection.port = ippPort();
    connection.encryption = cupsEncryption();
    connection.address = connection.host.starts_with('/')
                             ? connection.host
                             : connection.host + ":" + std::to_string(connection.port);
    connection.connect();
}

PrintSystem::~PrintSystem() = default;

std::optional<QString> PrintSystem::defaultPrinter() {
    // Asked on this connection, not through cupsGetNamedDest, whose requests wait without
    // calling back; the user's own choice is read here as libcups reads it.
    const QByteArray chosen = userDefault();
    const Ipp request(
        ippNewRequest(chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES));
    if (!chosen.isEmpty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", chosen.constData());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const Ipp response = connection_->exchange(request.get(), "/");
    if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return std::nullopt;
    if (!succeeded(response.get()))
        //: %1 is the print system's address, %2 its own reason.
        throw connection_->systemFailure(
            QCoreApplication::translate("pickora::PrintSystem",
                                        "The print system at %1 did not name the default "
                                        "printer: %2"),
            statusText(response.get()));
    const char* name =
        ippGetString(ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME), 0, nullptr);
    if (name && *name)
        return QString::fromUtf8(name);
    if (!chosen.isEmpty())
        return QString::fromUtf8(chosen);
    return std::nullopt;
}

PrinterSettings PrintSystem::settings(const QString& printer) {
    const QByteArray name = printer.toUtf8();
    Ipp response;
    std::string notThere;
    for (const char* kind : {"printers", "classes"}) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/%s/%s", kind, name.constData());
        const Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const wanted[] = {"media-col-default", "printer-resolution-default"};
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, wanted);
        response = connection_->exchange(request.get(), "/");
        if (succeeded(response.get())) {
            printerKind_ = kind;
            break;
        }
        if (ippGetStatusCode(response.get()) != IPP_STATUS_ERROR_NOT_FOUND)
            //: %1 is the print system's address, %2 the printer's name, %3 the system's own
            //: reason.
            throw Failure(withParts(
                QCoreApplication::translate("pickora::PrintSystem",
                                            "The print system at %1 did not give the settings "
                                            "of the printer %2: %3"),
                {connection_->address, printer.toStdString(), statusText(response.get())}));
        notThere = statusText(response.get());
        response.reset();
    }
    if (!response)
        throw PrinterGone(printerGone(printer, notThere));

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
        throw unreadable(pdfFile, file.errorString());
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
    const Ipp response = connection_->exchange(request.get(), resource.constData(), &file);
    if (!succeeded(response.get()))
        throw Failure(jobNotTaken(printer, statusText(response.get())));
    if (ippGetInteger(ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0) <= 0)
        throw Failure(jobNotTaken(
            printer,
            //: Stands for the reason after "did not take the job:".
            QCoreApplication::translate("pickora::PrintSystem", "the answer gives it no number")
                .toStdString()));
}

} // namespace pickora
