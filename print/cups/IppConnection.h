// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Failure.h"

#include <QElapsedTimer>
#include <QString>

#include <cups/cups.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QFile;

namespace pickora {

// libcups's own objects, freed however the scope is left.
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// Asks the user for the password of a print server that wants one (the server's address, the
// user's name); nothing when the user would not give it. The password lives only as long as
// the request that asked for it.
using PasswordPrompt =
    std::function<std::optional<std::string>(const QString& server, const QString& user)>;

// One connection to the print system, on which requests are sent and their answers read while
// the program keeps answering its user: every wait calls whileWaiting every tenth of a second,
// and a print system silent for the answer time is reported as not answering. A scheduler that
// asks who is printing is answered as libcups would (the local user's peer credentials on a
// local socket, else a password that the prompt asks the user for, once); one that asks for
// encryption gets it; a connection that the scheduler closed between requests is opened again.
// A request is never sent twice where the scheduler may have acted on it: one that changes
// something there (a job) goes out again only when it could not have reached the scheduler
// whole.
// Left deaf, on the program's one thread: opening a connection while the scheduler does not
// take it, up to the answer time; a host name's look-up, until the resolver answers; asking a
// refusing address for its reason, up to a second for each address; an encryption handshake
// with a server that stays silent, up to 10 s (the handshake's own wait); a Kerberos ticket's
// request.
class IppConnection {
public:
    // The request changed, or may have changed, something at the print system, and the
    // connection broke before its answer came whole: it must not be sent again.
    class AnswerLost : public Failure {
    public:
        using Failure::Failure;
    };

    // Connects to the print system that libcups names (CUPS_SERVER, client.conf).
    IppConnection(double answerSeconds, std::function<bool()> whileWaiting,
                  PasswordPrompt askPassword);
    ~IppConnection();
    IppConnection(const IppConnection&) = delete;
    IppConnection& operator=(const IppConnection&) = delete;

    // Sends the request, followed by the document when given, and returns the answer. Throws
    // Failure naming why there is none, AnswerLost where the request may have been acted on.
    Ipp exchange(ipp_t* request, const char* resource, QFile* document = nullptr);

    // The host and port, or the local socket's path, as the failures name it.
    const std::string& address() const { return address_; }
    // "The print system at <address> …", with the system's own words for %2.
    Failure systemFailure(const QString& message, std::string_view why = {}) const;

private:
    struct HttpCloser {
        void operator()(http_t* http) const { httpClose(http); }
    };
    struct AddressesDeleter {
        void operator()(http_addrlist_t* addresses) const { httpAddrFreeList(addresses); }
    };
    // The program answers its user after each slice of a wait.
    static constexpr qint64 SliceMs = 100;

    static int keepWaiting(http_t* http, void* self);
    static const char* password(const char* prompt, http_t* http, const char* method,
                                const char* resource, void* self);
    void startRequest();
    void checkAnswered() const;
    Failure unreachable(std::string_view why) const;
    Failure lost() const;
    void connect();
    bool usable() const;
    bool send(ipp_t* request, const char* resource, QFile* document);
    http_status_t awaitStatus();
    Ipp readAnswer();
    void authenticate(const char* resource);

    std::string host_; // a host name or a local socket's path
    int port_ = 0;
    http_encryption_t encryption_ = HTTP_ENCRYPTION_IF_REQUESTED;
    std::string address_;
    std::unique_ptr<http_addrlist_t, AddressesDeleter> addresses_;
    std::unique_ptr<http_t, HttpCloser> http_;
    std::string authorization_; // the proof of who is printing that the scheduler asked for
    PasswordPrompt askPassword_;
    std::string password_; // while a request is being answered, once the user gave it
    bool passwordAsked_ = false;
    bool passwordRefused_ = false; // the user would not give it
    qint64 answerMs_ = 0;
    std::function<bool()> whileWaiting_;
    QElapsedTimer clock_;
    qint64 silentSince_ = 0;
    time_t lastActivity_ = 0;
    bool timedOut_ = false;
    bool abandoned_ = false;
};

// "Cannot read the print file <file>: <why>".
Failure unreadablePrintFile(const QString& file, const QString& why);

} // namespace pickora
