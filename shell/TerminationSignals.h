// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

namespace pickora {

// Ends the program as a close does when the session asks it to (SIGTERM, SIGHUP) or Ctrl+C
// in a terminal (SIGINT): the signal only writes a byte to a socket, and the event loop
// quits once it reads it, so every destructor runs and a print file is removed. A job that
// is being handed over finishes that step first. Does nothing where there are no such
// signals.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace pickora
