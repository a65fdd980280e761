// SPDX-License-Identifier: MIT
// A window killed outright the moment a result has been shown: the result is in the log.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "log/session_log.h"
#include "support/folder_test.h"

namespace {

// Takes the first full line on the child's standard output as the sign that a result has been
// shown, then kills the child and reads the log from this process.
TEST(WindowKilled, AResultShownIsInTheLogAfterAKillNine) {
    const olvar::testing::FreshFolder folder("olvar-window-kill");
    const std::string logPath = folder.file("log.sqlite");

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(OLVAR_LOGGING_WINDOW_CHILD, OLVAR_LOGGING_WINDOW_CHILD, logPath.c_str(), nullptr);
        // Reached only when execl fails. It skips the test program's exit handlers, and the parent
        // then reads end of file.
        _exit(127);
    }
    // While the parent held this write end, read would never report the end of a child that died
    // early.
    close(fds[1]);
    std::string shown;
    char buffer[256];
    while (shown.find('\n') == std::string::npos) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        ASSERT_GT(got, 0) << "the window ended without showing a result";
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    // SIGKILL can't be caught, so nothing the child does on closing can still write the entry.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fds[0]);
    // Fails if the child had already ended by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto opened = olvar::log::SessionLog::open(logPath);
    ASSERT_NE(opened.log, nullptr) << opened.notice;
    const auto entries = opened.log->entries(olvar::log::LogFilter{});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "terrain");
    EXPECT_EQ(entries[0].plainText + "\n", shown);
    EXPECT_NE(shown.find("Rocky hills under a grey sky"), std::string::npos) << shown;
}

}  // namespace
