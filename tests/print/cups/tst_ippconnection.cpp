// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/cups/IppConnection.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// libcups's own last error, set as its calls set it.
extern "C" void _cupsSetError(ipp_status_t status, const char* message, int localize); // NOLINT

namespace {

// How the next libcups connect call fails, if it does. libcups does not give every failure a
// reason: a failure that leaves its last error and errno as they were is what these stand in
// for, and the reason a failure gave must be its own, never an earlier one's.
enum class Fault {
    None,
    LookUpWithoutReason,    // the address list is not made, no error set
    ConnectionNotMade,      // the connection's object is not made, errno left as it was
    ReconnectWithoutReason, // connecting fails, no error set, the connection's error 0
    ReconnectWithReason,    // connecting fails with libcups's own reason
};
Fault fault = Fault::None;

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name)); // NOLINT
}

} // namespace

Q_DECLARE_METATYPE(Fault)

// The program's calls of these reach the versions below (the executable's own definitions
// come before libcups's), which fail as told, else do what libcups does.
extern "C" {
http_addrlist_t* httpAddrGetList(const char* hostname, int family, const char* service) {
    if (fault == Fault::LookUpWithoutReason)
        return nullptr;
    static const auto libcups =
        real<http_addrlist_t* (*)(const char*, int, const char*)>("httpAddrGetList");
    return libcups(hostname, family, service);
}

http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel) {
    if (fault == Fault::ConnectionNotMade)
        return nullptr;
    static const auto libcups =
        real<http_t* (*)(const char*, int, http_addrlist_t*, int, http_encryption_t, int, int,
                         int*)>("httpConnect2");
    return libcups(host, port, addrlist, family, encryption, blocking, msec, cancel);
}

int httpReconnect2(http_t* http, int msec, int* cancel) {
    if (fault == Fault::ReconnectWithoutReason)
        return -1;
    if (fault == Fault::ReconnectWithReason) {
        _cupsSetError(IPP_STATUS_ERROR_CUPS_PKI, "the server's certificate is not trusted", 0);
        return -1;
    }
    static const auto libcups = real<int (*)(http_t*, int, int*)>("httpReconnect2");
    return libcups(http, msec, cancel);
}
}

// The reason a failed connection gives is the one its own call gave: an earlier failure's
// reason left in libcups, or errno left by an earlier system call, is never named for it.
class TestIppConnection : public QObject {
    Q_OBJECT
private slots:
    void init() {
        cupsSetServer("/nonexistent/pickora-cups.sock");
        cupsSetEncryption(HTTP_ENCRYPTION_IF_REQUESTED);
    }
    void cleanup() { fault = Fault::None; }

    void reasonIsTheFailuresOwn_data() {
        QTest::addColumn<Fault>("given");
        QTest::addColumn<QString>("expected");
        const QString address =
            QStringLiteral("The print system at /nonexistent/pickora-cups.sock");
        QTest::newRow("look-up without a reason")
            << Fault::LookUpWithoutReason << address + " cannot be reached: no such host is known";
        QTest::newRow("connection not made")
            << Fault::ConnectionNotMade << address + " cannot be reached: no reason given";
        QTest::newRow("connecting without a reason")
            << Fault::ReconnectWithoutReason << address + " cannot be reached: no reason given";
        QTest::newRow("connecting with libcups's reason")
            << Fault::ReconnectWithReason
            << address + " cannot be reached: the server's certificate is not trusted";
    }
    void reasonIsTheFailuresOwn() {
        QFETCH(Fault, given);
        QFETCH(QString, expected);
        // What an earlier failure left behind.
        _cupsSetError(IPP_STATUS_ERROR_INTERNAL, "an earlier failure", 0);
        fault = given;
        errno = EACCES;
        try {
            pickora::IppConnection connection(1.0, {}, {});
            QFAIL("connected");
        } catch (const pickora::Failure& failure) {
            QCOMPARE(QString::fromStdString(failure.message()), expected);
        }
    }

    // With no fault the same connection fails as the system says: nothing listens there.
    void realFailureNamesTheSystemsReason() {
        _cupsSetError(IPP_STATUS_ERROR_INTERNAL, "an earlier failure", 0);
        try {
            pickora::IppConnection connection(1.0, {}, {});
            QFAIL("connected");
        } catch (const pickora::Failure& failure) {
            const QString said = QString::fromStdString(failure.message());
            QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                     qPrintable(said));
        }
    }

    // A print server that must be spoken to encrypted but answers in plain HTTP: the handshake
    // fails, and the box gives libcups's words for why, not the bare "Input/output error"
    // that comes with them.
    void failedEncryptionNamesLibcupsReason() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        const auto closing = qScopeGuard([listener] { ::close(listener); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* named = reinterpret_cast<sockaddr*>(&address); // NOLINT
        QVERIFY(::bind(listener, named, size) == 0);
        QVERIFY(::listen(listener, 1) == 0);
        QVERIFY(::getsockname(listener, named, &size) == 0);
        const int port = ntohs(address.sin_port);
        // The server, in a process of its own: it takes the connection and answers in plain
        // text whatever it is sent.
        const pid_t server = ::fork();
        QVERIFY(server >= 0);
        if (server == 0) {
            const int client = ::accept(listener, nullptr, nullptr);
            const char answer[] = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
            [[maybe_unused]] const auto written = ::write(client, answer, sizeof answer - 1);
            ::_exit(0);
        }
        const auto ending = qScopeGuard([server] {
            ::kill(server, SIGKILL);
            ::waitpid(server, nullptr, 0);
        });
        cupsSetServer("127.0.0.1");
        ippSetPort(port);
        cupsSetEncryption(HTTP_ENCRYPTION_ALWAYS);
        const auto restoring = qScopeGuard([] { ippSetPort(IPP_PORT); });
        try {
            pickora::IppConnection connection(5.0, {}, {});
            QFAIL("connected");
        } catch (const pickora::Failure& failure) {
            const QString why = QString::fromUtf8(cupsLastErrorString());
            QVERIFY2(!why.isEmpty() && why != QString::fromLocal8Bit(std::strerror(EIO)),
                     qPrintable(why));
            QCOMPARE(QString::fromStdString(failure.message()),
                     QStringLiteral("The print system at 127.0.0.1:%1 cannot be reached: %2")
                         .arg(port)
                         .arg(why));
        }
    }
};

QTEST_GUILESS_MAIN(TestIppConnection)
#include "tst_ippconnection.moc"
