// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/common/PrintFixture.h"

#include <QFile>
#include <QProcess>

#include <cups/cups.h>

// While alive, the program's print system is the private scheduler seen through a relay that
// holds each of its answers a few seconds: a scheduler that answers slowly but surely (busy, or
// far away). On tcp the relay listens on a port of 127.0.0.1; relayOptions are
// scripts/fixtures/slow-relay.py's (--connections N, --close, --drop).
class SlowScheduler {
public:
    explicit SlowScheduler(double holdSeconds = 3, bool tcp = false,
                           const QStringList& relayOptions = {}) {
        const QString socket = printfixture::cupsDir() + QStringLiteral("/slow.sock");
        relay_.start(QStringLiteral("python3"),
                     QStringList{qEnvironmentVariable("PICKORA_SLOW_RELAY"),
                                 tcp ? QStringLiteral("tcp") : socket,
                                 printfixture::cupsDir() + QStringLiteral("/cups.sock"),
                                 QString::number(holdSeconds)} +
                         relayOptions);
        while (!relay_.canReadLine() && relay_.waitForReadyRead(10000)) {
        }
        const QList<QByteArray> said = relay_.readLine().trimmed().split(' ');
        if (said.size() == 2 && said[0] == "ready")
            server_ = said[1];
        if (ready())
            cupsSetServer(server_.constData());
    }
    ~SlowScheduler() {
        cupsSetServer(nullptr); // back to CUPS_SERVER
        relay_.kill();
        relay_.waitForFinished();
    }
    SlowScheduler(const SlowScheduler&) = delete;
    SlowScheduler& operator=(const SlowScheduler&) = delete;

    bool ready() const { return !server_.isEmpty(); }
    // The socket's path, or the address and port on tcp.
    QByteArray server() const { return server_; }

private:
    QProcess relay_;
    QByteArray server_;
};
