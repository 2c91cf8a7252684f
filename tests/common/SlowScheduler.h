// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/common/PrintFixture.h"

#include <QFile>
#include <QProcess>

#include <cups/cups.h>

// While alive, the program's print system is the private scheduler seen through a relay that
// holds each of its answers a few seconds: a scheduler that answers slowly but surely (busy, or
// far away).
class SlowScheduler {
public:
    explicit SlowScheduler(int holdSeconds = 3)
        : socket_(QFile::encodeName(printfixture::cupsDir() + QStringLiteral("/slow.sock"))) {
        relay_.start(QStringLiteral("python3"),
                     {qEnvironmentVariable("PICKORA_SLOW_RELAY"), QFile::decodeName(socket_),
                      printfixture::cupsDir() + QStringLiteral("/cups.sock"),
                      QString::number(holdSeconds)});
        ready_ = relay_.waitForReadyRead(10000) && relay_.readLine().trimmed() == "ready";
        if (ready_)
            cupsSetServer(socket_.constData());
    }
    ~SlowScheduler() {
        cupsSetServer(nullptr); // back to CUPS_SERVER
        relay_.kill();
        relay_.waitForFinished();
    }
    SlowScheduler(const SlowScheduler&) = delete;
    SlowScheduler& operator=(const SlowScheduler&) = delete;

    bool ready() const { return ready_; }

private:
    QByteArray socket_;
    QProcess relay_;
    bool ready_ = false;
};
