// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

namespace pickora {

// Ends the program as a close does when the session asks it to (SIGTERM, SIGHUP) or Ctrl+C
// in a terminal (SIGINT): the signal only writes a byte to a socket, and every event loop
// ends once the main one reads it, so every destructor runs and a print file is removed. A
// print job ends the step it is in first: a page, or a wait for the print system (at most
// its answer time). Does nothing where there are no such signals.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether the program was asked to end: a print job under way is abandoned.
    static bool received();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace pickora
