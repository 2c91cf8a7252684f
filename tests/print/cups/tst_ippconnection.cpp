// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/cups/IppConnection.h"

#include <QTest>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>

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
    void initTestCase() { cupsSetServer("/nonexistent/pickora-cups.sock"); }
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
};

QTEST_GUILESS_MAIN(TestIppConnection)
#include "tst_ippconnection.moc"
