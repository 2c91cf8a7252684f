// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program, ended the ways a desktop session and a terminal end it: it closes as
// after Close (exit status 0, every destructor run), not killed by the signal.
class TestTerminationSignals : public QObject {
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("PICKORA_PROGRAM"), {});
        QVERIFY(program.waitForStarted());
        QTest::qWait(1500); // past start-up, into the event loop
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
