#pragma once
// Runs the kvarsel-cli program and collects what it printed.
#include <QProcess>

#include <gtest/gtest.h>

struct CliRun {
    int Status;
    QByteArray Out, Err;
};

inline CliRun RunBinary(const QStringList& args)
{
    QProcess p;
    p.start(KVARSEL_CLI_PATH, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
