// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/TerminationSignals.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace pickora {

#ifdef Q_OS_UNIX
namespace {

// The socket the handler writes to, -1 while there is none: a signal that comes while the
// socket is being closed, on any thread, finds it gone rather than writes to a closed number.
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

} // namespace
#endif

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
#ifdef Q_OS_UNIX
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    readEnd = ends[1];
    writeEnd.store(ends[0]);
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const auto ignored = ::read(readEnd, &byte, 1);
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
#endif
}

bool TerminationSignals::received() {
#ifdef Q_OS_UNIX
    return receivedSignal;
#else
    return false;
#endif
}

TerminationSignals::~TerminationSignals() {
#ifdef Q_OS_UNIX
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        if (installed[i])
            ::sigaction(Handled[i], &previous[i], nullptr);
        installed[i] = false;
    }
    delete notifier_;
    const int fd = writeEnd.exchange(-1);
    ::close(fd);
    ::close(readEnd);
    readEnd = -1;
#endif
}

} // namespace pickora
