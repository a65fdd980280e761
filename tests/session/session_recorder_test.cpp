// SPDX-License-Identifier: MIT
// The recorder appends each result as its log entry and says when an append failed: once for a
// run of failures, again only after an append has succeeded in between.
#include "session/session_recorder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "log/log_fixture.h"

namespace olvar {
namespace {

using SessionRecorderTest = testing::LogFolder;

// Leaves the plain text unset, so the text found in the log entry has to come from the body. The
// long string of one letter has the length of a SHA-256 in hex.
SessionResult terrainResult(std::string text) {
    SessionResult result;
    result.kind = ResultKind::Terrain;
    result.body = "\\b Terrain: \\plain\\f2\\fs17 " + text;
    result.parameters = {true, "6", "Winter", {}};
    result.charts = {{"Terrain", "Hills", "/charts/Hills.oet", std::string(64, 'c')}};
    return result;
}

TEST_F(SessionRecorderTest, AnEntryHoldsTheResultAsItWasProduced) {
    auto log = openLog(path());
    SessionRecorder recorder(log.get());
    ASSERT_TRUE(recorder.record(terrainResult("Rocky hills")).appended);
    const log::LogEntry entry = log->entries(log::LogFilter{}).at(0);
    EXPECT_EQ(entry.kind, "terrain");
    EXPECT_EQ(entry.still, true);
    EXPECT_EQ(entry.hours, "6");
    EXPECT_EQ(entry.season, "Winter");
    EXPECT_EQ(entry.charts, (std::vector<log::ChartUse>{
                                {"Terrain", "Hills", "/charts/Hills.oet", std::string(64, 'c')}}));
    EXPECT_EQ(entry.plainText, "Terrain: Rocky hills");
}

// Having no log is not a failure: nothing is appended, but there is no message either.
TEST_F(SessionRecorderTest, WithoutALogNothingIsRecordedOrTold) {
    SessionRecorder recorder;
    const RecordOutcome recorded = recorder.record(terrainResult("Rocky hills"));
    EXPECT_FALSE(recorded.appended);
    EXPECT_EQ(recorded.failureToTell, "");
    EXPECT_FALSE(recorder.everFailed());
}

// A file-size limit stands in for a full disk.
TEST_F(SessionRecorderTest, AFailureIsToldOnceARun) {
    auto log = openLog(path());
    SessionRecorder recorder(log.get());
    ASSERT_TRUE(recorder.record(terrainResult("Rocky hills")).appended);
    // 200 KiB of text cannot fit under the 64 KiB limit set below, whatever the log file already
    // holds.
    const SessionResult large = terrainResult(std::string(200 << 10, 'h'));

    // By default this signal ends the process; ignored, it lets the write past the limit return an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    rlimit limited = saved;
    limited.rlim_cur = 64 << 10;
    // Fails twice in a row and expects a message for the first only. The limit holds for the whole
    // process, so it is lifted before the checks, which may themselves write output.
    const auto fullDisk = [&] {
        setrlimit(RLIMIT_FSIZE, &limited);
        const RecordOutcome first = recorder.record(large);
        const RecordOutcome second = recorder.record(large);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(first.appended);
        EXPECT_NE(first.failureToTell, "");
        EXPECT_FALSE(second.appended);
        EXPECT_EQ(second.failureToTell, "");
    };
    fullDisk();
    EXPECT_TRUE(recorder.everFailed());
    ASSERT_TRUE(recorder.record(terrainResult("Marsh")).appended);
    fullDisk();  // told again after the success between
    // The two small results are counted; the four large attempts left no entry.
    EXPECT_EQ(log->count({}), 2);
}

}  // namespace
}  // namespace olvar
