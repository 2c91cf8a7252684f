// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/cups/IppConnection.h"

#include "print/PrintFailures.h"
#include "print/cups/PrintSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

// libcups keeps the last error of each thread until a call of its own sets another, and not
// every failing call sets one: the error is cleared before a call whose reason is read, so
// that an earlier failure's reason is never given for it. Exported by every libcups 2, though
// its header is libcups's own.
extern "C" void _cupsSetError(ipp_status_t status, const char* message, int localize); // NOLINT

namespace pickora {

namespace {

// A connection that broke, and what was done about it, for whoever must find out why
// (QT_LOGGING_RULES="pickora.print.connection.debug=true").
Q_LOGGING_CATEGORY(connectionLog, "pickora.print.connection", QtWarningMsg)

// Rounds of a request that the scheduler answered by asking who is printing or for encryption
// (libcups gives up after three tries of the same proof).
constexpr int Rounds = 4;

void clearCupsError() {
    _cupsSetError(IPP_STATUS_OK, nullptr, 0);
}

// The reason libcups gave for the call since clearCupsError(), if it gave one.
std::optional<std::string> cupsReason() {
    const char* said = cupsLastErrorString();
    if (cupsLastError() == IPP_STATUS_OK || !said || !*said)
        return std::nullopt;
    return std::string(said);
}

std::string noAnswer() {
    return pickora::PrintSystem::tr("The print system does not answer").toStdString();
}

// Requests that only ask: sent again, they change nothing at the scheduler.
bool onlyAsks(ipp_op_t operation) {
    switch (operation) {
    case IPP_OP_GET_PRINTER_ATTRIBUTES:
    case IPP_OP_GET_JOB_ATTRIBUTES:
    case IPP_OP_GET_JOBS:
    case IPP_OP_CUPS_GET_DEFAULT:
    case IPP_OP_CUPS_GET_PRINTERS:
    case IPP_OP_CUPS_GET_CLASSES:
        return true;
    default:
        return false;
    }
}

// Overwrites a secret before its memory is given back.
void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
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

// libcups's password callback is the thread's: ours only while a scheduler's demand is met.
class PasswordCallback {
public:
    PasswordCallback(cups_password_cb2_t callback, void* data) {
        cupsSetPasswordCB2(callback, data);
    }
    ~PasswordCallback() { cupsSetPasswordCB2(nullptr, nullptr); } // libcups's own again
    PasswordCallback(const PasswordCallback&) = delete;
    PasswordCallback& operator=(const PasswordCallback&) = delete;
};

} // namespace

Failure unreadablePrintFile(const QString& file, const QString& why) {
    //: %1 is the file's path, %2 the system's own reason.
    return Failure(withParts(pickora::PrintSystem::tr("Cannot read the print file %1: %2"),
                             {file.toStdString(), why.toStdString()}));
}

IppConnection::IppConnection(double answerSeconds, std::function<bool()> whileWaiting,
                             PasswordPrompt askPassword)
    : host_(cupsServer())
    , port_(ippPort())
    , encryption_(cupsEncryption())
    , askPassword_(std::move(askPassword))
    , answerMs_(static_cast<qint64>(answerSeconds * 1000))
    , whileWaiting_(std::move(whileWaiting)) {
    address_ = host_.starts_with('/') ? host_ : host_ + ":" + std::to_string(port_);
    clock_.start();
    connect();
}

IppConnection::~IppConnection() {
    wipe(authorization_);
    wipe(password_);
}

void IppConnection::startRequest() {
    silentSince_ = clock_.elapsed();
    lastActivity_ = http_ ? httpGetActivity(http_.get()) : 0;
}

// Each slice of silence from the print system ends here: wait on, letting the program answer
// its user, until the silence has lasted the whole answer time. Anything read or written on
// the connection since the last call (libcups marks it, to the second) ends the silence: a
// request made of several answers waits for each.
int IppConnection::keepWaiting(http_t* http, void* self) {
    auto& connection = *static_cast<IppConnection*>(self);
    const qint64 now = connection.clock_.elapsed();
    const time_t activity = httpGetActivity(http);
    if (activity != connection.lastActivity_) {
        connection.lastActivity_ = activity;
        connection.silentSince_ = now - SliceMs;
    }
    if (now - connection.silentSince_ >= connection.answerMs_) {
        connection.timedOut_ = true;
        return 0;
    }
    if (connection.whileWaiting_ && !connection.whileWaiting_()) {
        connection.abandoned_ = true;
        return 0;
    }
    return 1;
}

// Throws when the print system did not answer in time, or the job was abandoned meanwhile.
void IppConnection::checkAnswered() const {
    if (abandoned_)
        throw Failure(printOutAbandoned());
    if (timedOut_)
        throw Failure(noAnswer());
}

Failure IppConnection::systemFailure(const QString& message, std::string_view why) const {
    return Failure(withParts(message, {address_, why}));
}

Failure IppConnection::unreachable(std::string_view why) const {
    //: %1 is the print system's address, %2 the system's own reason.
    return systemFailure(pickora::PrintSystem::tr("The print system at %1 cannot be reached: %2"),
                         why);
}

// Opens a new connection within the answer time. libcups's connect (a host name's look-up,
// the connection) calls nothing back, so the program cannot answer its user meanwhile: a
// scheduler that does not take the connection leaves it deaf for up to the answer time, and an
// encryption handshake with a silent server for up to 10 s, the handshake's own wait.
void IppConnection::connect() {
    http_.reset();
    startRequest();
    if (!addresses_) {
        clearCupsError();
        addresses_.reset(httpAddrGetList(host_.c_str(), AF_UNSPEC, std::to_string(port_).c_str()));
    }
    if (!addresses_) {
        if (const auto why = cupsReason())
            throw unreachable(*why);
        //: %1 is the print system's address.
        throw Failure(
            withParts(pickora::PrintSystem::tr(
                          "The print system at %1 cannot be reached: no such host is known"),
                      {address_}));
    }
    errno = 0;
    std::unique_ptr<http_t, HttpCloser> made(httpConnect2(host_.c_str(), port_, addresses_.get(),
                                                          AF_UNSPEC, encryption_, 1, 0, nullptr));
    if (!made)
        throw unreachable(errno != 0 ? std::string(std::strerror(errno)) : noReasonGiven());
    httpSetTimeout(made.get(), SliceMs / 1000.0, &IppConnection::keepWaiting, this);
    if (!authorization_.empty())
        httpSetAuthString(made.get(), authorization_.c_str(), nullptr);
    clearCupsError();
    if (httpReconnect2(made.get(), static_cast<int>(answerMs_), nullptr) != 0) {
        checkAnswered();
        const int error = httpError(made.get());
        if (error == ETIMEDOUT)
            throw Failure(noAnswer());
        if (error == EHOSTDOWN)
            throw unreachable(refusal(addresses_.get()));
        // libcups's own words where it gave them for this call: a failed encryption handshake
        // says why in them, with only EIO for the system's.
        if (const auto why = cupsReason())
            throw unreachable(*why);
        throw unreachable(error ? std::string(std::strerror(error)) : noReasonGiven());
    }
    http_ = std::move(made);
}

// Whether the connection can take the next request: open at both ends, and not one that
// libcups would connect again, calling nothing back, before it sends (after a refusal).
bool IppConnection::usable() const {
    if (!http_ || httpGetFd(http_.get()) < 0 || httpGetState(http_.get()) != HTTP_STATE_WAITING)
        return false;
    const http_status_t status = httpGetStatus(http_.get());
    if (status == HTTP_STATUS_ERROR || status >= HTTP_STATUS_BAD_REQUEST)
        return false;
    const char* field = httpGetField(http_.get(), HTTP_FIELD_CONNECTION);
    if (field && qstricmp(field, "close") == 0)
        return false;
    char byte = 0;
    const ssize_t peeked = recv(httpGetFd(http_.get()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// Sends a request and the document that follows it, if any. True when the connection took
// every byte of it: from then on the scheduler may have read it whole and acted on it. False
// when the connection failed on the way, before the last byte: the scheduler cannot have
// had the whole request, though it may still have answered (a refusal it gave early).
bool IppConnection::send(ipp_t* request, const char* resource, QFile* document) {
    http_t* connection = http_.get();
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
        return httpFlushWrite(connection) >= 0;
    document->seek(0);
    QByteArray chunk(qsizetype{64} * 1024, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = document->read(chunk.data(), chunk.size())) > 0) {
        if (httpWrite2(connection, chunk.constData(), static_cast<size_t>(read)) != read)
            return false;
    }
    if (read < 0 || !document->atEnd())
        throw unreadablePrintFile(document->fileName(), document->errorString());
    return httpFlushWrite(connection) >= 0;
}

// The HTTP status of the answer to the request just sent.
http_status_t IppConnection::awaitStatus() {
    http_status_t status = HTTP_STATUS_CONTINUE;
    do
        status = httpUpdate(http_.get());
    while (status == HTTP_STATUS_CONTINUE && httpGetState(http_.get()) != HTTP_STATE_WAITING);
    return status;
}

// The connection broke before any answer came.
Failure IppConnection::lost() const {
    const int error = http_ ? httpError(http_.get()) : 0;
    if (error == 0 || error == EPIPE)
        //: %1 is the print system's address.
        return systemFailure(pickora::PrintSystem::tr(
            "The print system at %1 closed the connection without answering"));
    //: %1 is the print system's address, %2 the system's own reason.
    return systemFailure(
        pickora::PrintSystem::tr("The connection to the print system at %1 failed: %2"),
        std::strerror(error));
}

// The body of an answer whose status was OK; nothing when the connection broke in it.
Ipp IppConnection::readAnswer() {
    Ipp response(ippNew());
    ipp_state_t state = IPP_STATE_IDLE;
    do
        state = ippRead(http_.get(), response.get());
    while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    checkAnswered();
    if (state == IPP_STATE_ERROR)
        return {};
    return response;
}

// libcups's password callback, while a demand of the scheduler is met: the user is asked
// once in a request, and the password is kept for that request alone.
const char* IppConnection::password(const char*, http_t*, const char*, const char*, void* self) {
    auto& connection = *static_cast<IppConnection*>(self);
    if (connection.passwordAsked_ || !connection.askPassword_) {
        connection.passwordRefused_ = true;
        return nullptr;
    }
    connection.passwordAsked_ = true;
    std::optional<std::string> given = connection.askPassword_(
        QString::fromStdString(connection.address_), QString::fromUtf8(cupsUser()));
    if (!given) {
        connection.passwordRefused_ = true;
        return nullptr;
    }
    connection.password_ = std::move(*given);
    wipe(*given);
    return connection.password_.c_str();
}

// Meets the scheduler's demand that the user prove who is printing, or says why it cannot be.
void IppConnection::authenticate(const char* resource) {
    const std::string user = cupsUser();
    if (passwordAsked_ && !passwordRefused_)
        //: %1 is the print system's address, %2 the user's name.
        throw systemFailure(
            pickora::PrintSystem::tr("The print system at %1 did not accept the password of "
                                     "the user %2"),
            user);
    int done = -1;
    {
        const PasswordCallback ours(&IppConnection::password, this);
        done = cupsDoAuthentication(http_.get(), "POST", resource);
    }
    wipe(password_); // libcups has made its proof of it
    if (passwordRefused_)
        //: %1 is the print system's address, %2 the user's name.
        throw systemFailure(
            pickora::PrintSystem::tr("The print system at %1 asked for the password of the "
                                     "user %2, and none was given"),
            user);
    if (done != 0)
        //: %1 is the print system's address, %2 the user's name.
        throw systemFailure(
            pickora::PrintSystem::tr("The print system at %1 did not accept the user %2 as the "
                                     "one printing"),
            user);
    const char* proof = httpGetAuthString(http_.get());
    wipe(authorization_);
    authorization_ = proof ? proof : "";
}

// Sends a request, with a document when given, and reads its answer: as libcups does, a
// scheduler that asks who is printing is told, one that asks for encryption gets it, and a
// connection the scheduler closed since its last answer is opened again.
Ipp IppConnection::exchange(ipp_t* request, const char* resource, QFile* document) {
    const bool repeatable = onlyAsks(ippGetOperation(request));
    const auto answerLost = [this] {
        //: %1 is the print system's address.
        return AnswerLost(withParts(
            pickora::PrintSystem::tr("The connection to the print system at %1 broke before "
                                     "it confirmed the request"),
            {address_}));
    };
    const auto oneRequest = qScopeGuard([this] {
        passwordAsked_ = false;
        passwordRefused_ = false;
    });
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
        // Once the scheduler may have read the whole request, one that changes something is
        // not sent again: whatever broke, the scheduler may have done what it asked.
        const bool mayHaveActed = sent && !repeatable;
        if (status == HTTP_STATUS_OK) {
            Ipp response = readAnswer();
            if (response)
                return response;
            const int error = httpError(http_.get());
            qCDebug(connectionLog)
                << ippOpString(ippGetOperation(request)) << "answer broken off, connection"
                << (kept ? "kept" : "new") << "sent whole" << sent << "error" << error;
            http_.reset();
            if (mayHaveActed)
                throw answerLost();
            //: %1 is the print system's address, %2 the system's own reason.
            throw systemFailure(
                pickora::PrintSystem::tr("The print system at %1 broke off its answer: %2"),
                error ? std::string(std::strerror(error)) : noReasonGiven());
        }
        if (status == HTTP_STATUS_ERROR) {
            const Failure failure = lost();
            qCDebug(connectionLog)
                << ippOpString(ippGetOperation(request)) << "no answer, connection"
                << (kept ? "kept" : "new") << "sent whole" << sent << "error"
                << httpError(http_.get()) << "tried again before" << retried;
            http_.reset();
            if (mayHaveActed)
                throw answerLost();
            // The scheduler may have closed the connection kept from the last request just as
            // this one went out: one more try, on a new connection.
            if (kept && !retried) {
                retried = true;
                continue;
            }
            throw failure;
        }
        httpFlush(http_.get()); // the rest of the refusal
        checkAnswered();
        lastRefusal = status;
        if (status == HTTP_STATUS_UNAUTHORIZED) {
            authenticate(resource);
        } else if (status == HTTP_STATUS_UPGRADE_REQUIRED) {
            encryption_ = HTTP_ENCRYPTION_REQUIRED;
        } else {
            //: %1 is the print system's address, %2 its own reason.
            throw systemFailure(
                pickora::PrintSystem::tr("The print system at %1 refused the request: %2"),
                httpStatus(status));
        }
        // libcups connects again after either, as does this.
        http_.reset();
    }
    //: %1 is the print system's address, %2 its own reason.
    throw systemFailure(
        pickora::PrintSystem::tr("The print system at %1 kept refusing the request: %2"),
        httpStatus(lastRefusal));
}

} // namespace pickora
