// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The signals of a Unix session and terminal: each writes a byte to a socket, and the main
// thread ends the event loops when it reads one.

#include "shell/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace pickora {

namespace {

// The socket the handler writes to and the main thread reads, -1 until the first object
// opens it. It is never closed: a handler a signal started just before the handlers were
// put back may hold the write end's number still, and a closed number soon names another
// file, which would get the byte. The process's end closes it.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
int readEnd = -1;
bool receivedSignal = false;
const int Handled[] = {SIGTERM, SIGINT, SIGHUP};
// What each signal did before: restored at the end. Empty when it was ignored at start
// (nohup): such a signal is left ignored.
struct sigaction previous[std::size(Handled)];
bool installed[std::size(Handled)] = {};

void onSignal(int) {
    const int savedErrno = errno; // the code the signal interrupted may be about to read it
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        // Never blocks: a full socket already holds the news.
        [[maybe_unused]] const auto ignored = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool openSocket() {
    if (readEnd >= 0)
        return true;
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return false;
    for (const int fd : ends) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    readEnd = ends[1];
    writeEnd.store(ends[0]);
    return true;
}

// Empties the socket: the bytes of signals that came while no object watched it, as well
// as those the notifier announces.
void drainSocket() {
    char bytes[256];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    if (!openSocket())
        return;
    drainSocket();
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        drainSocket();
        receivedSignal = true;
        // exit, not quit: quit asks the windows to close, and the main window puts a close
        // off while a print job is open; exit ends every event loop, a message box's too.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        struct sigaction now = {};
        if (::sigaction(Handled[i], nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        installed[i] = ::sigaction(Handled[i], &action, &previous[i]) == 0;
    }
}

bool TerminationSignals::received() {
    return receivedSignal;
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        if (installed[i])
            ::sigaction(Handled[i], &previous[i], nullptr);
        installed[i] = false;
    }
    delete notifier_;
}

} // namespace pickora
