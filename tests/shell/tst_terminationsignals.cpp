// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "shell/TerminationSignals.h"
#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QProcessEnvironment programEnvironment(const QString& temporary) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    return environment;
}

// Starts the real program offscreen with its temporary folder, inChild run in the child before
// it starts (to set up its signals); true once it is past start-up, into its event loop.
bool startProgram(QProcess& program, const QString& temporary,
                  const std::function<void()>& inChild = {}) {
    QProcessEnvironment environment = programEnvironment(temporary);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    if (inChild)
        program.setChildProcessModifier(inChild);
    program.start(qEnvironmentVariable("PICKORA_PROGRAM"), {});
    if (!program.waitForStarted())
        return false;
    QTest::qWait(1500);
    return program.state() == QProcess::Running;
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool cupsFixture(const QString& command) {
    return run(QStringLiteral("bash"), {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"), command,
                                        qEnvironmentVariable("PICKORA_CUPS_DIR")});
}

QString pendingJobs() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    lpstat.waitForFinished(10000);
    return QString::fromUtf8(lpstat.readAllStandardOutput()).trimmed();
}

// The files in a folder that the process has open (a file not yet named shows as the
// folder's "#inode (deleted)").
QStringList openFiles(qint64 pid, const QString& folder) {
    QStringList open;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds + QLatin1Char('/') + fd);
        if (target.startsWith(folder + QLatin1Char('/')))
            open << target;
    }
    return open;
}

// Whether the process has the file open for reading only: the hand-over reads it, the
// writer had it open for reading and writing.
bool readingFile(qint64 pid, const QString& file) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(fds + QLatin1Char('/') + fd).symLinkTarget() != file)
            continue;
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression flags(QStringLiteral(R"(flags:\s+([0-7]+))"));
        const auto match = flags.match(QString::fromLatin1(info.readAll()));
        if (match.hasMatch() && (match.captured(1).toInt(nullptr, 8) & 3) == 0)
            return true;
    }
    return false;
}

QStringList printFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("pickora-*")}, QDir::Files | QDir::Hidden);
}

// Sets a signal to its default for a test's length: one the test was started with ignored
// would be left ignored by the program, and raising it would test nothing.
class SignalAtDefault {
public:
    explicit SignalAtDefault(int signal)
        : signal_(signal) {
        ::sigaction(signal_, nullptr, &atStart_);
        ::signal(signal_, SIG_DFL);
    }
    ~SignalAtDefault() { ::sigaction(signal_, &atStart_, nullptr); }
    SignalAtDefault(const SignalAtDefault&) = delete;
    SignalAtDefault& operator=(const SignalAtDefault&) = delete;

private:
    int signal_;
    struct sigaction atStart_ = {};
};

// A thread whose calls of write() wait on their way into the kernel until the test lets each
// go on, through seccomp's notification of a filter on that thread alone: what a thread
// preempted there does, made certain.
class HeldWriter {
public:
    // Runs work on the thread once its writes are held.
    explicit HeldWriter(std::function<void()> work)
        : thread_([this, work = std::move(work)] { run(work); }) {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [this] { return listener_ != Starting; });
    }
    ~HeldWriter() {
        // A write still held fails once nobody listens, so the thread always ends.
        if (listener_ >= 0)
            ::close(listener_);
        if (thread_.joinable())
            thread_.join();
    }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    bool holding() const { return listener_ >= 0; }

    // Waits for the thread's next write; the number it writes to.
    std::optional<int> nextWrite() {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, 10000) != 1)
            return std::nullopt;
        seccomp_notif request{};
        if (::ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
            return std::nullopt;
        held_ = request.id;
        return static_cast<int>(request.data.args[0]);
    }

    // Lets the held write go on, and waits for the thread to end.
    void releaseAndFinish() {
        seccomp_notif_resp response{};
        response.id = held_;
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener_, SECCOMP_IOCTL_NOTIF_SEND, &response);
        thread_.join();
    }

private:
    static constexpr int Starting = -2;

    void run(const std::function<void()>& work) {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        int listener = -1;
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
            listener = static_cast<int>(::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER,
                                                  SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
        {
            const std::lock_guard lock(mutex_);
            listener_ = listener < 0 ? -1 : listener;
        }
        started_.notify_all();
        if (listener >= 0)
            work();
    }

    std::mutex mutex_;
    std::condition_variable started_;
    int listener_ = Starting;
    std::uint64_t held_ = 0;
    std::thread thread_;
};

} // namespace

// The real program, ended the ways a desktop session and a terminal end it: it closes as
// after Close (exit status 0, every destructor run), not killed by the signal.
class TestTerminationSignals : public WindowTestCase {
    Q_OBJECT
private slots:
    void signalEndsTheProgramNormally_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalEndsTheProgramNormally() {
        QFETCH(int, signal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess program;
        QVERIFY(startProgram(program, folder.path()));
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Started under nohup, a hang-up must not end the program: a signal ignored at start stays
    // ignored. The others still end it as a close does.
    void signalIgnoredAtStartStaysIgnored() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess program;
        QVERIFY(startProgram(program, folder.path(), [] { ::signal(SIGHUP, SIG_IGN); }));
        ::kill(static_cast<pid_t>(program.processId()), SIGHUP);
        QVERIFY(!program.waitForFinished(1500));
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The handler leaves errno as the interrupted code had it, also when its write fails (a
    // socket full of signals no event loop has read yet), and never blocks on that socket.
    void handlerKeepsErrno() {
        const SignalAtDefault atDefault(SIGTERM);
        const pickora::TerminationSignals endOnSignals;
        struct sigaction handler = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &handler), 0);
        QVERIFY(handler.sa_handler != SIG_DFL && handler.sa_handler != SIG_IGN);
        for (int i = 0; i < 100000; ++i) {
            errno = EDOM;
            ::raise(SIGTERM);
            QCOMPARE(errno, EDOM);
        }
    }

    // A signal whose handler has taken the socket's number but not yet written when the
    // handlers are put back: its byte goes to no file opened after that, which could be given
    // a number just closed.
    void handlerRunningAtTheEndWritesToNoOtherFile() {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' own writes on the held thread wait on the hold that waits on them.
        QSKIP("a thread's writes cannot be held under the sanitizers");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("opened-after")));
        const SignalAtDefault atDefault(SIGTERM);
        std::optional<pickora::TerminationSignals> endOnSignals(std::in_place);
        HeldWriter signalled([] { ::raise(SIGTERM); }); // the handler runs on that thread
        QVERIFY2(signalled.holding(), "this system cannot hold a thread's writes (seccomp)");
        const std::optional<int> handlersNumber = signalled.nextWrite();
        QVERIFY(handlersNumber);
        endOnSignals.reset();
        // New files take the lowest free numbers: open one until past the handler's.
        std::vector<int> opened;
        while (opened.size() < 4096 && (opened.empty() || opened.back() < *handlersNumber)) {
            const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            opened.push_back(fd);
        }
        signalled.releaseAndFinish();
        struct stat status = {};
        QCOMPARE(::stat(file.constData(), &status), 0);
        for (const int fd : opened)
            ::close(fd);
        QCOMPARE(status.st_size, off_t{0});
    }

    // A session ending while the print file is handed to a scheduler that does not answer:
    // the hand-over is given up at once, every event loop ends, the print file goes, and no
    // job is left to hold the queue. On the program's own window and print job, in this
    // process, so that the signal comes exactly during the hand-over.
    void signalDuringAStalledHandOverLeavesNothingBehind() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        QVERIFY(cupsFixture(QStringLiteral("start")));
        QVERIFY(cupsFixture(QStringLiteral("thaw")));
        const SignalAtDefault atDefault(SIGTERM);
        const pickora::TerminationSignals endOnSignals;
        Window w;
        w.edit("NumberEdit1")->setValue(48);
        w.edit("NumberEdit2")->setValue(3000);
        QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);

        // The scheduler stops answering once the job has begun; the signal comes once the
        // hand-over reads the file.
        bool frozen = false;
        QElapsedTimer sinceSignal;
        QTimer saboteur;
        connect(&saboteur, &QTimer::timeout, [&] {
            const qint64 self = QCoreApplication::applicationPid();
            if (!frozen && !openFiles(self, folder.path()).isEmpty()) {
                frozen = cupsFixture(QStringLiteral("freeze"));
            } else if (frozen && !sinceSignal.isValid() && !printFiles(folder.path()).isEmpty() &&
                       readingFile(self, folder.filePath(printFiles(folder.path()).value(0)))) {
                sinceSignal.start();
                ::raise(SIGTERM);
            }
        });
        saboteur.start(10);
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        const qint64 took = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;
        saboteur.stop();
        QVERIFY(cupsFixture(QStringLiteral("thaw")));
        QVERIFY(frozen);
        QVERIFY2(took >= 0, "the hand-over was not reached");
        qInfo("the print job ended %lld ms after the signal", took);
        QVERIFY(took < 1000);
        QVERIFY(pickora::TerminationSignals::received());
        QCOMPARE(printFiles(folder.path()), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(pendingJobs().isEmpty(), 10000);
        w.dialog.close();
    }
};

QTEST_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
