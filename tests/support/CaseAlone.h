// Runs the current test case again in a fresh process of this test program, for a case whose
// process-wide state (the one connection to a sound server, what is said on standard error) must
// be its own. The fresh process knows it is the one to run the case by `aloneVariable` being set.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <gtest/gtest.h>

struct CaseAloneRun {
    bool started = false;
    bool endedInTime = false;  // else it was killed at the time-out
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray standardError;  // only when asked to keep it; otherwise it was passed on
};

inline CaseAloneRun runCaseAlone(const char *aloneVariable, std::chrono::milliseconds timeout,
                                 QProcessEnvironment environment, bool keepStandardError)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    environment.insert(aloneVariable, "1");
    QProcess self;
    self.setProcessEnvironment(environment);
    self.setStandardInputFile(QProcess::nullDevice());
    self.setProcessChannelMode(keepStandardError ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    self.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    CaseAloneRun run;
    run.started = self.waitForStarted(10000);
    if (!run.started)
        return run;
    run.endedInTime = self.waitForFinished(int(timeout.count()));
    if (!run.endedInTime) {
        self.kill();
        self.waitForFinished(5000);
    }
    run.exitStatus = self.exitStatus();
    run.exitCode = self.exitCode();
    if (keepStandardError)
        run.standardError = self.readAllStandardError();
    return run;
}
