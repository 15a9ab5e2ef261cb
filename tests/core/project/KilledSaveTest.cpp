// Saves killed at random moments: the target always holds one whole version, and a killed save
// leaves at most one temporary file behind, which the next save of the target takes over.
#include "KilledSavePlans.h"
#include "ProjectFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class KilledSave : public testing::Test {
protected:
    ScratchDir Refs;
    ScratchDir Dir;
    std::string Target = Dir.path("plan.skv");
    FileBytes Versions[2];
    std::chrono::microseconds SaveTime{};

    void SetUp() override
    {
        for (int v = 0; v < 2; ++v) {
            const auto start = std::chrono::steady_clock::now();
            SaveKilledSavePlan(Refs.path(v == 0 ? "old.skv" : "new.skv"), v);
            SaveTime = std::max(SaveTime, std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start));
            Versions[v] = ReadAll(Refs.path(v == 0 ? "old.skv" : "new.skv"));
        }
    }

    // Starts the child on the target and returns its id once it is about to save.
    pid_t StartChild() const
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(KILLED_SAVE_CHILD, KILLED_SAVE_CHILD, Target.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char ready = 0;
        const bool started = ::read(fds[0], &ready, 1) == 1;
        ::close(fds[0]);
        return started ? pid : -1;
    }
};

TEST_F(KilledSave, TargetHoldsOneWholeVersionAfterEveryKill)
{
    SaveKilledSavePlan(Target, 0);
    std::mt19937 random(20261215);
    // Kills spread over about three saves, so they fall in every stage of one.
    std::uniform_int_distribution<long> delay(0, std::max<long>(1000, 3 * SaveTime.count()));
    int killedMidSave = 0;
    for (int kill = 1; kill <= 60; ++kill) {
        const pid_t child = StartChild();
        ASSERT_GT(child, 0);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;

        const FileBytes bytes = ReadAll(Target);
        EXPECT_TRUE(bytes == Versions[0] || bytes == Versions[1])
            << "kill " << kill << " left " << bytes.size() << " bytes";
        QStringList files = Dir.files();
        ASSERT_TRUE(files.removeOne("plan.skv")) << "kill " << kill;
        EXPECT_LE(files.size(), 1) << "kill " << kill << ": " << files.join(' ').toStdString();
        killedMidSave += files.empty() ? 0 : 1;
    }
    EXPECT_GT(killedMidSave, 0) << "no kill fell inside a save";
}

TEST_F(KilledSave, NextSaveTakesOverTheLeftover)
{
    WriteAll(Dir.path(".plan.skv.tmp"), FileBytes(5000, 0xAB));
    SaveKilledSavePlan(Target, 1);
    EXPECT_EQ(Dir.files(), QStringList{"plan.skv"});
    EXPECT_EQ(ReadAll(Target), Versions[1]);
}

} // namespace
