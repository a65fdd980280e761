// SPDX-License-Identifier: MIT
// The session log through the command line's executable: --record, log list/show/export, and a
// recording process killed outright.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif
#include <unistd.h>

#include "common/sha256.h"
#include "log/session_log.h"
#include "support/folder_test.h"

namespace {
// Zeroes pages from the one holding an entry's own text (not the search index's), so that
// reading that entry meets the damage.
void zeroPagesOfEntry(const std::string& file, const std::string& text, std::size_t pages) {
    // The whole file is read and its stream closed before the same file is opened again for
    // writing.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(text);
    // A fatal assertion returns from this helper alone, which is why it has to be void; the
    // calling test goes on with the failure recorded.
    ASSERT_NE(at, std::string::npos);
    // Opening for both reading and writing keeps the existing content; an output stream opened
    // with out alone would truncate the file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string zeros(4096 * pages, '\0');
    // Dividing and multiplying by 4096 rounds down to the start of a page: a match at 10000 gives
    // 2 * 4096 = 8192.
    out.seekp(static_cast<std::streamoff>(at / 4096 * 4096));
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

namespace fs = std::filesystem;
using olvar::testing::lines;
using olvar::testing::Outcome;
using olvar::testing::readFile;
using olvar::testing::shellQuoted;

// Starts the command line with these arguments, its standard output on a pipe and its
// messages in the file errorsTo.
pid_t start(const std::vector<std::string>& arguments, int& outFd, const fs::path& errorsTo) {
    // The caller gets the read end in outFd and has to close it, and has to wait for the returned
    // process. A failed pipe or fork gives -1.
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        // From here to _exit the code runs in the child. Standard output is pointed at the pipe
        // first; the two original descriptors are then surplus and are closed.
        dup2(fds[1], STDOUT_FILENO);
        freopen(errorsTo.c_str(), "w", stderr);
        close(fds[0]);
        close(fds[1]);
        // execv wants pointers to non-const char but leaves the strings unchanged. They point into
        // arguments, which stays alive until the program is replaced.
        std::vector<char*> argv{const_cast<char*>(OLVAR_CLI)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        execv(OLVAR_CLI, argv.data());
        // Reached when execv fails. _exit skips the exit handlers and stream buffers copied from
        // the test process, which must not run twice; 127 is the shell's status for a command not
        // found.
        _exit(127);
    }
    // As long as the parent held the write end, reading outFd would not reach end of file. Closing
    // it here also keeps a child started later from inheriting it.
    close(fds[1]);
    outFd = fds[0];
    return child;
}

// Tests record through the executable and then look at the log in two ways: through the log
// subcommands, and by opening the same file with SessionLog. Each run of the executable that
// records is a session of its own in the log.
class CliLog : public olvar::testing::FolderTest {
  protected:
    CliLog() : FolderTest("olvar-cli-log") {}

    void SetUp() override {
        FolderTest::SetUp();
        // The path holds a space, so it reaches the program whole only if it is quoted on the way.
        // No file exists there until something records.
        log_ = file("session log.sqlite");
    }

    // Runs the command line; environment is prefixed to the shell command ("HOME=/x").
    Outcome run(const std::vector<std::string>& arguments,
                const std::string& environment = "") const {
        // The prefix goes before the program in the shell command, so it can also be "cd folder
        // &&" or a command such as setpriv that starts the program as another user.
        return runProgram(OLVAR_CLI, arguments, environment);
    }
    // A command with the sample charts and the test's log.
    std::vector<std::string> withLog(std::vector<std::string> arguments) const {
        // The options go in front of the subcommand. The vector is a copy, so a caller can use its
        // own list again, with or without --record.
        arguments.insert(arguments.begin(), {"--charts", OLVAR_SAMPLES_DIR, "--log", log_});
        return arguments;
    }

    // Path of the log that withLog() passes to the executable and that tests also open directly.
    std::string log_;
};

TEST_F(CliLog, RecordedResultsAreListedNewestFirstBySession) {
    // The three runs make entries 1 and 2 (generate), 3 (weather), and 4 and 5 (dice), in sessions
    // 1, 2 and 3.
    const Outcome generated = run(withLog({"generate", "--record", "--times", "2", "--seed", "7"}));
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    ASSERT_EQ(run(withLog({"roll", "weather", "--season", "winter", "--record"})).exitCode, 0);
    const Outcome rolled = run(withLog({"dice", "3d6", "--times", "2", "--record", "--seed", "3"}));
    ASSERT_EQ(rolled.exitCode, 0) << rolled.err;

    const Outcome listed = run(withLog({"log", "list"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<std::string> rows = lines(listed.out);
    ASSERT_EQ(rows.size(), 5u) << listed.out;
    const std::vector<std::string> kinds{"dice", "dice", "weather", "generate", "generate"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 is entry 5 and row 4 is entry 1. The comparison takes in the tab after the number,
        // so a longer number that starts with the same digit would not pass.
        const std::string id = std::to_string(5 - i);
        EXPECT_EQ(rows[i].substr(0, id.size() + 1), id + "\t") << rows[i];
        EXPECT_NE(rows[i].find("\t" + kinds[i] + "\t"), std::string::npos) << rows[i];
    }
    // The dice lines name the roll and its parts; the second roll's total runs on.
    const std::vector<std::string> results = lines(rolled.out);
    EXPECT_NE(rows[1].find("3d6: "), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find(" = " + results[0]), std::string::npos) << rows[1];
    // rows[1] is entry 4, the first roll, and entry 5 is the second. With rolls of 9 and 12, entry
    // 5 would show "Result: 12  Total: 21".
    const int sum = std::stoi(results[0]) + std::stoi(results[1]);
    const Outcome last = run(withLog({"log", "show", "5"}));
    EXPECT_NE(last.out.find("Result: " + results[1] + "  Total: " + std::to_string(sum)),
              std::string::npos)
        << last.out;

    // Each run was a session of its own: the third holds the dice.
    const Outcome third = run(withLog({"log", "list", "--session", "3"}));
    EXPECT_EQ(lines(third.out).size(), 2u) << third.out;
    // The weather roll was the third result recorded, so the one line must start with id 3.
    const Outcome byKind = run(withLog({"log", "list", "--kind", "weather"}));
    ASSERT_EQ(lines(byKind.out).size(), 1u);
    EXPECT_EQ(lines(byKind.out)[0].substr(0, 2), "3\t");
    EXPECT_EQ(lines(run(withLog({"log", "list", "--search", "3d6"})).out).size(), 2u);
    EXPECT_EQ(lines(run(withLog({"log", "list", "--since", "2000-01-01"})).out).size(), 5u);
    // A date far ahead leaves out every entry; an empty list is simply no lines.
    EXPECT_EQ(lines(run(withLog({"log", "list", "--since", "2999-01-01"})).out).size(), 0u);
}

TEST_F(CliLog, ShowGivesTheResultAsPrintedWithItsParameters) {
    const Outcome rolled = run(withLog({"roll", "terrain", "--still", "--hours", "6", "--record"}));
    ASSERT_EQ(rolled.exitCode, 0) << rolled.err;
    const Outcome shown = run(withLog({"log", "show", "1"}));
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Movement: still  Hours: 6  Season: Spring"), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Terrain: Greywood Marches ("), std::string::npos) << shown.out;
    // This is the hash of the sample terrain chart's bytes, so any edit to that sample file means
    // this constant has to be changed too.
    EXPECT_NE(
        shown.out.find(") sha256 6ab309c192f906209d9644076dab605918ccaaa883fcec59210b3208d1c8d344"),
        std::string::npos)
        << shown.out;
    // The printed result follows the parameters after one blank line, byte for byte as the roll
    // gave it.
    EXPECT_NE(shown.out.find("\n\n" + rolled.out), std::string::npos) << shown.out;

    // Entry 1 exists and entry 9 does not; one missing number is enough to make the command fail.
    const Outcome missing = run(withLog({"log", "show", "1", "9"}));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("there is no entry 9"), std::string::npos) << missing.err;
}

// A pin and a note set in the window are read by the command line with the entry.
TEST_F(CliLog, APinAndANoteAreShownExportedAndFoundBySearch) {
    ASSERT_EQ(run(withLog({"roll", "terrain", "--record"})).exitCode, 0);
    ASSERT_EQ(run(withLog({"roll", "water", "--record"})).exitCode, 0);
    {
        // The inner scope closes the log before the command line opens it. setMarks answers with
        // an empty string when it has worked.
        olvar::log::OpenOutcome opened = olvar::log::SessionLog::open(log_);
        ASSERT_NE(opened.log, nullptr) << opened.notice;
        ASSERT_EQ(opened.log->setMarks(1, true, "the party fled"), "");
    }
    const Outcome shown = run(withLog({"log", "show", "1"}));
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\nPinned\nNote: the party fled\n"), std::string::npos) << shown.out;
    // Entry 2 has no marks, so its text must not have a note line at all.
    EXPECT_EQ(run(withLog({"log", "show", "2"})).out.find("Note:"), std::string::npos);

    const std::vector<std::string> found =
        lines(run(withLog({"log", "list", "--search", "fled"})).out);
    // The word "fled" stands in the note and not in the rolled result, so a hit shows that the
    // search covers notes.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].substr(0, 2), "1\t");
    const Outcome text = run(withLog({"log", "export", "1"}));
    EXPECT_NE(text.out.find("\nPinned\nNote: the party fled\n"), std::string::npos) << text.out;
}

TEST_F(CliLog, ExportWritesTheSelectionInEachFormat) {
    ASSERT_EQ(run(withLog({"dice", "d20", "--record", "--seed", "1"})).exitCode, 0);
    ASSERT_EQ(run(withLog({"roll", "water", "--record"})).exitCode, 0);

    const Outcome text = run(withLog({"log", "export", "--kind", "dice"}));
    // A match at position 0 means the export starts with entry 1, the dice roll; entry 2 is
    // filtered out by its kind.
    EXPECT_EQ(text.out.rfind("#1 ", 0), 0u) << text.out;
    EXPECT_EQ(text.out.find("#2 "), std::string::npos) << text.out;

    const Outcome rtf = run(withLog({"log", "export", "--format", "rtf"}));
    const fs::path rtfFile = dir_ / "export.rtf";
    // The exported RTF is fed back through render, which shows that it is a document the program
    // can read and gives plain text to search.
    std::ofstream(rtfFile, std::ios::binary) << rtf.out;
    const Outcome rendered = run({"render", rtfFile.string()});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    const std::size_t second = rendered.out.find("#2 ");
    const std::size_t first = rendered.out.find("#1 ");
    // Entry 2 must come before entry 1, as the export goes newest first. Both positions are
    // checked against npos first, since npos compares as the largest value.
    EXPECT_TRUE(second != std::string::npos && first != std::string::npos && second < first)
        << rendered.out;

    // Naming an id limits the export to that entry, so the water roll must be absent.
    const Outcome json = run(withLog({"log", "export", "--format", "json", "1"}));
    EXPECT_NE(json.out.find("\"rolled\": \"d20\""), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("\"kind\": \"water\""), std::string::npos) << json.out;

    const Outcome markdown = run(withLog({"log", "export", "--format", "markdown"}));
    EXPECT_EQ(markdown.out.rfind("## #2 ", 0), 0u) << markdown.out;
}

// A chart is read once when it is loaded: recording a hundred lists reads the main chart no
// more than printing them does.
#ifdef __linux__
TEST_F(CliLog, RecordingAHundredListsOpensTheMainChartOnce) {
    const fs::path charts = dir_ / "charts";
    // A private copy of the charts is watched, so that no other program reading the samples can
    // add to the count.
    fs::copy(OLVAR_SAMPLES_DIR, charts);
    const fs::path main = charts / "Greywood Marches.oen";
    // Non-blocking, so that the reading loop below ends when the queue is empty instead of waiting
    // for more events; close-on-exec, so that the started command does not inherit the descriptor.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Closes are watched as well: two opens in a row would be told as one.
    ASSERT_GE(inotify_add_watch(watch, main.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
    const Outcome generated = run({"--charts", charts.string(), "--log", log_, "generate",
                                   "--record", "--times", "100", "--seed", "5"});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    int opens = 0;
    // The buffer is read through inotify_event pointers, so it needs that type's alignment.
    alignas(inotify_event) char buffer[4096];
    // The command has ended by now, so its events are already queued. The outer loop stops on the
    // failed read that an empty queue gives.
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            // Records differ in length: a fixed head, then len bytes of name. Stepping by the head
            // alone could land inside a name.
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(opens, 1);
    olvar::log::OpenOutcome opened = olvar::log::SessionLog::open(log_);
    ASSERT_NE(opened.log, nullptr);
    // A hundred entries prove that the recording took place, so the single open is not the result
    // of work left undone.
    EXPECT_EQ(opened.log->count({}), 100);
}
#endif

// Every chart of an entry is named by the path it was loaded from, made absolute, with the hash
// of its file; the weather charts among them.
TEST_F(CliLog, EntriesNameTheirChartsAbsoluteWeatherChartsIncluded) {
    fs::copy_file(fs::path(OLVAR_SAMPLES_DIR) / "Winter.oem", dir_ / "Winter.oem");
    // The copy gets another file name, and the entry is expected to call the chart "awk", after
    // the file it was loaded from.
    fs::copy_file(fs::path(OLVAR_SAMPLES_DIR) / "Greywood Marches.oet", dir_ / "awk.oet");
    // Typed relative to the folder the command runs in.
    const Outcome rolled = run({"--winter", "./Winter.oem", "--terrain", "./awk.oet", "--log", log_,
                                "--season", "winter", "roll", "weather", "--record"},
                               "cd " + shellQuoted(dir_.string()) + " &&");
    ASSERT_EQ(rolled.exitCode, 0) << rolled.err;
    olvar::log::OpenOutcome opened = olvar::log::SessionLog::open(log_);
    ASSERT_NE(opened.log, nullptr);
    const std::vector<olvar::log::LogEntry> entries = opened.log->entries(olvar::log::LogFilter{});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "weather");
    // The expected hash is worked out from the copied file itself, so this test does not depend on
    // the samples' content.
    const auto named = [&](const std::string& file) {
        return olvar::sha256Hex(readFile(dir_ / file));
    };
    // Each chart is given as role, name, absolute path and hash. The typed "./awk.oet" must come
    // out as the test folder joined with awk.oet, with no "./" left in it.
    EXPECT_EQ(
        entries[0].charts,
        (std::vector<olvar::log::ChartUse>{
            {"Terrain", "awk", (dir_ / "awk.oet").string(), named("awk.oet")},
            {"Winter weather", "Winter", (dir_ / "Winter.oem").string(), named("Winter.oem")}}));
}

TEST_F(CliLog, ARecordedJourneyIsOneEntry) {
    // Three days of several stages each are rolled, yet the list must show one line, and that
    // entry must reach as far as day 3 and keep the seed.
    const Outcome journey = run(withLog(
        {"journey", "--days", "3", "--plan", "moving 4, still 8", "--seed", "11", "--record"}));
    ASSERT_EQ(journey.exitCode, 0) << journey.err;
    const std::vector<std::string> listed = lines(run(withLog({"log", "list"})).out);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].find("\tjourney\t"), std::string::npos) << listed[0];
    const Outcome shown = run(withLog({"log", "show", "1"}));
    EXPECT_NE(shown.out.find("Day 3"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("seed: 11"), std::string::npos) << shown.out;
}

TEST_F(CliLog, WithoutRecordNothingIsWritten) {
    ASSERT_EQ(run(withLog({"dice", "d6"})).exitCode, 0);
    // Passing --log alone must not create the file. Listing then fails with a message, which also
    // shows that reading does not quietly make an empty log.
    EXPECT_FALSE(fs::exists(log_));
    const Outcome listed = run(withLog({"log", "list"}));
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_NE(listed.err.find("there is no session log at " + log_), std::string::npos);
}

TEST_F(CliLog, TheDefaultLogFollowsXdgDataHomeThenHome) {
    const std::string data = (dir_ / "data").string();
    const std::string home = (dir_ / "home").string();
    // The folder "data" does not exist yet, so recording has to create the path down to the log.
    ASSERT_EQ(run({"dice", "d6", "--record"}, "XDG_DATA_HOME=" + shellQuoted(data)).exitCode, 0);
    EXPECT_TRUE(fs::exists(data + "/Olvar Encounters/log.sqlite"));
    // XDG_DATA_HOME is set but empty here, which has to count as not set, so the path under HOME
    // is used.
    ASSERT_EQ(run({"dice", "d8", "--record"}, "XDG_DATA_HOME= HOME=" + shellQuoted(home)).exitCode,
              0);
    EXPECT_TRUE(fs::exists(home + "/.local/share/Olvar Encounters/log.sqlite"));
    // Reading finds the default log by the same variable as recording did.
    const Outcome listed = run({"log", "list"}, "XDG_DATA_HOME=" + shellQuoted(data));
    EXPECT_NE(listed.out.find("d6: "), std::string::npos) << listed.out;
}

TEST_F(CliLog, ALogThatCannotBeWrittenIsToldAndTheResultStillPrinted) {
    // The trailing slash makes the path name a folder, so it could not be opened as a file even if
    // the missing folders were created.
    const Outcome rolled =
        run({"--log", (dir_ / "no such folder" / "x" / "log.sqlite").string() + "/", "dice", "d6",
             "--record"});
    EXPECT_EQ(rolled.exitCode, 1);
    // The roll is still printed; the exit code and the message carry the failure to record.
    EXPECT_EQ(lines(rolled.out).size(), 1u) << rolled.out;
    EXPECT_NE(rolled.err.find("session log"), std::string::npos) << rolled.err;
}

TEST_F(CliLog, MisusedOptionsAreUsageErrors) {
    // Among these are missing or unknown subcommands, bad values, and options given to a command
    // that does not take them, such as --limit for export.
    const std::vector<std::vector<std::string>> cases{
        {"check", "--record", "x.oen"},
        {"log"},
        {"log", "tail"},
        {"log", "show"},
        {"log", "show", "abc"},
        {"log", "list", "--kind", "dragons"},
        {"log", "list", "--since", "last week"},
        {"log", "list", "--format", "json"},
        {"log", "export", "--format", "pdf"},
        {"dice", "d6", "--kind", "dice"},
        {"log", "show", "1", "--search", "x"},
        {"log", "list", "--limit", "-1"},
        {"log", "export", "--limit", "5"},
        {"log", "check", "--kind", "dice"},
        {"generate", "--limit", "5"},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = run(withLog(arguments));
        // Usage errors exit with 2, apart from the 1 of a command that was understood but failed.
        // withLog() puts valid options in front, so the fault lies in the listed words.
        EXPECT_EQ(outcome.exitCode, 2) << arguments.back() << outcome.err;
    }
}

// Many results recorded by one command print as they would unrecorded, each in the log; the list
// gives a page of the newest and says how many there are, or all of them on asking.
TEST_F(CliLog, ManyRecordedResultsPrintAsUnrecordedAndListByThePage) {
    const std::vector<std::string> generate{"generate", "--times", "7000", "--seed", "11"};
    const Outcome plain = run(withLog(generate));
    // The same arguments and seed with --record added, so the two outputs can be compared byte for
    // byte.
    std::vector<std::string> recording = generate;
    recording.push_back("--record");
    const Outcome recorded = run(withLog(recording));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // 1u << 20 is 1,048,576 bytes.
    ASSERT_GT(recorded.out.size(), 1u << 20);  // beyond one commit's worth of output
    EXPECT_EQ(recorded.out, plain.out);

    const Outcome page = run(withLog({"log", "list"}));
    ASSERT_EQ(page.exitCode, 0) << page.err;
    const std::vector<std::string> rows = lines(page.out);
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows.front().substr(0, 5), "7000\t");
    // A page holds 500 entries, so it runs from 7000 down to 7000 - 500 + 1 = 6501.
    EXPECT_EQ(rows.back().substr(0, 5), "6501\t");
    // The count goes to standard error, which leaves the rows alone on standard output for a
    // program that reads them.
    EXPECT_NE(page.err.find("500 of 7000"), std::string::npos) << page.err;
    // A limit of 0 stands for no limit, and with nothing left out there is no remark on standard
    // error.
    const Outcome all = run(withLog({"log", "list", "--limit", "0"}));
    EXPECT_EQ(lines(all.out).size(), 7000u);
    EXPECT_EQ(all.err, "");
    EXPECT_EQ(lines(run(withLog({"log", "list", "--limit", "7"})).out).size(), 7u);

    // The last result printed is the last entry.
    const std::string last = recorded.out.substr(recorded.out.rfind("\n\n") + 2);
    // last is what follows the final blank line of the output, and it must be found in the entry
    // with the highest id.
    const Outcome shown = run(withLog({"log", "show", "7000"}));
    EXPECT_NE(shown.out.find(last), std::string::npos) << last;
}

TEST_F(CliLog, CheckSaysOkOfASoundLogAndSetsADamagedOneAside) {
    ASSERT_EQ(run(withLog({"generate", "--times", "200", "--record", "--seed", "2"})).exitCode, 0);
    const Outcome sound = run(withLog({"log", "check"}));
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.out, "ok\n");

    std::string bytes = readFile(log_);
    // A page of the entries' own rows, past the tables' first pages (which opening reads): the
    // one holding the last entry's document, which only the entry's own row holds.
    const std::size_t last = bytes.rfind("\\fonttbl");
    ASSERT_NE(last, std::string::npos);
    // The match has to lie beyond the first eight pages, or the damage could be met when the log
    // is opened and the check itself would not be tested.
    ASSERT_GT(last, 8u * 4096);
    // One page is replaced by as many bytes, so the file keeps its length and the other pages stay
    // where they were.
    bytes.replace(last / 4096 * 4096, 4096, std::string(4096, '\x33'));
    std::ofstream(log_, std::ios::binary | std::ios::trunc) << bytes;
    const Outcome damaged = run(withLog({"log", "check"}));
    EXPECT_EQ(damaged.exitCode, 1);
    // Only the start of the new name is compared, because what follows ".damaged-" is not fixed
    // here.
    EXPECT_NE(damaged.err.find("damaged; it has been set aside as " + log_ + ".damaged-"),
              std::string::npos)
        << damaged.err;
    EXPECT_FALSE(fs::exists(log_));
    bool aside = false;
    // The file must have been set aside whole: one with the new name and exactly the size of the
    // damaged log is looked for.
    for (const auto& file : fs::directory_iterator(dir_))
        aside = aside || (file.path().filename().string().find(".damaged-") != std::string::npos &&
                          fs::file_size(file.path()) == bytes.size());
    EXPECT_TRUE(aside);
}

// Two processes record into one log at once; neither loses an entry.
TEST_F(CliLog, TwoRecordingProcessesBothAppend) {
    int firstOut = -1;
    int secondOut = -1;
    const pid_t first =
        start(withLog({"dice", "d6", "--times", "150", "--record"}), firstOut, dir_ / "first.err");
    // The second process is started before anything is read from the first or waited for, so the
    // two can run at the same time.
    const pid_t second = start(withLog({"dice", "open", "--times", "150", "--record"}), secondOut,
                               dir_ / "second.err");
    char buffer[4096];
    for (const int fd : {firstOut, secondOut}) {
        // Reading to end of file empties the pipe, which would otherwise fill and block its
        // writer, and lasts until the process has closed its output.
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir_ / "first.err");
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir_ / "second.err");

    auto opened = olvar::log::SessionLog::open(log_);
    ASSERT_NE(opened.log, nullptr) << opened.notice;
    EXPECT_EQ(opened.log->count({}), 300);
    olvar::log::LogFilter session;
    // Each process has a session of its own, so the 300 entries must split evenly into sessions 1
    // and 2.
    for (std::int64_t n : {1, 2}) {
        session.session = n;
        EXPECT_EQ(opened.log->count(session), 150);
    }
}

// A program that holds the log open, as the window does, while command lines record into it
// and end: what it writes stays in the one log, for every program that reads it next.
TEST_F(CliLog, ALogHeldOpenKeepsItsEntriesWhileOthersRecordAndEnd) {
    // A log closed whole: no write-ahead log left, so that opening reads the file itself.
    ASSERT_EQ(run(withLog({"dice", "d6", "--record"})).exitCode, 0);
    // SQLite removes the write-ahead log when the last connection closes cleanly, so a missing
    // -wal file shows that nobody has the log open.
    ASSERT_FALSE(fs::exists(log_ + "-wal"));
    auto held = olvar::log::SessionLog::open(log_);
    ASSERT_NE(held.log, nullptr) << held.notice;
    // In each round another process opens the log, records and closes it before the held
    // connection appends. A closing process that took itself for the last user could remove the
    // write-ahead log the held one still writes to.
    for (const char* text : {"held one", "held two"}) {
        const Outcome recorded = run(withLog({"dice", "d8", "--record"}));
        ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
        olvar::log::LogEntry entry;
        entry.kind = "dice";
        entry.rtf = std::string("{\\rtf1 ") + text + "}";
        entry.plainText = text;
        ASSERT_TRUE(held.log->append(entry).ok());
    }
    const Outcome listed = run(withLog({"log", "list"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<std::string> rows = lines(listed.out);
    // One entry from before, two from command lines and two from the held log make five.
    ASSERT_EQ(rows.size(), 5u) << listed.out;
    // Newest session first: the second command line's, then the held log's.
    EXPECT_NE(rows[1].find("held two"), std::string::npos) << listed.out;
    // The held entries stand side by side although a command line recorded between them, because
    // the list is grouped by session before it goes by age.
    EXPECT_NE(rows[2].find("held one"), std::string::npos) << listed.out;
}

// A recording process killed outright, the moment its results have been printed: every result
// it printed is in the log.
TEST_F(CliLog, EveryPrintedResultSurvivesAKillNineRightAfter) {
    int out = -1;
    // A million rolls keep the process busy long past the twentieth line, so the kill finds it
    // still at work.
    const pid_t child = start(withLog({"dice", "d100", "--times", "1000000", "--record"}), out,
                              dir_ / "killed.err");
    ASSERT_GT(child, 0);
    std::string printed;
    char buffer[256];
    while (std::count(printed.begin(), printed.end(), '\n') < 20) {
        // The small buffer lets the loop notice the twentieth line soon after it is printed. A
        // read of 0 or less would mean that the process had ended or failed.
        const ssize_t got = read(out, buffer, sizeof buffer);
        ASSERT_GT(got, 0) << "the command ended early";
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    kill(child, SIGKILL);
    int status = 0;
    // The process is waited for before the log is opened, so it has certainly gone and holds no
    // lock on the file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the command finished before it was killed";

    // Only whole lines were certainly printed.
    std::vector<std::string> results = lines(printed.substr(0, printed.rfind('\n') + 1));
    auto opened = olvar::log::SessionLog::open(log_);
    ASSERT_NE(opened.log, nullptr) << opened.notice;
    // An empty notice means that opening after the kill had no damage or repair to tell of.
    EXPECT_EQ(opened.notice, "");
    std::vector<olvar::log::LogEntry> logged = opened.log->entries(olvar::log::LogFilter{});
    ASSERT_GE(logged.size(), results.size());
    // entries come newest first; the printed results are the oldest ones, in order.
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(logged[logged.size() - 1 - i].result, results[i]) << i;
}

// Run as root, permissions hold only for another user: the command runs as nobody then.
std::string asUserBoundByPermissions() {
    // An empty prefix leaves the command running as the present user. Root passes permission
    // checks, so for root setpriv switches to user and group 65534 and drops the extra groups as
    // well.
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

// Makes the smallest entry these tests need. The RTF is the same each time, so entries differ by
// their plain text, which is what the list line shows.
olvar::log::LogEntry plainEntry(const std::string& plain) {
    olvar::log::LogEntry entry;
    entry.kind = "generate";
    entry.rtf = "{\\rtf1 x}";
    entry.plainText = plain;
    return entry;
}

TEST_F(CliLog, ALogThatCannotBeReachedIsToldForEveryCommand) {
    const fs::path loop = dir_ / "loop.sqlite";
    // The link points to its own name, so following it ends in an error for any user, root
    // included.
    fs::create_symlink(loop.filename(), loop);
    const fs::path shut = dir_ / "shut";
    fs::create_directories(shut);
    fs::permissions(shut, fs::perms::owner_all);
    const std::string user = asUserBoundByPermissions();
    for (const std::string& file : {loop.string(), (shut / "log.sqlite").string()}) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"log", "list"},
              {"log", "show", "1"},
              {"log", "export"},
              {"--charts", OLVAR_SAMPLES_DIR, "generate", "--record", "--seed", "1"}}) {
            std::vector<std::string> arguments{"--log", file};
            arguments.insert(arguments.end(), command.begin(), command.end());
            const Outcome outcome = run(arguments, user);
            EXPECT_EQ(outcome.exitCode, 1) << file << ' ' << command.back() << outcome.err;
            EXPECT_NE(outcome.err.find(file), std::string::npos) << outcome.err;
            // The C++ runtime prints "terminate called" when an exception is not caught, so this
            // tells a reported failure from a crash.
            EXPECT_EQ(outcome.err.find("terminate"), std::string::npos) << outcome.err;
        }
    }
}

TEST_F(CliLog, ALogInAFolderThatCannotBeWrittenIsRead) {
    ASSERT_EQ(run(withLog({"roll", "terrain", "--record"})).exitCode, 0);
    ASSERT_EQ(run(withLog({"roll", "water", "--record"})).exitCode, 0);
    const fs::path folder = fs::path(log_).parent_path();
    const auto filesIn = [&folder] {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Taken after two runs, so the captured stdout and stderr files are already in the list and
    // the later runs need not create them in a closed folder.
    const std::vector<std::string> before = filesIn();
    // Everyone may read the log and no one may write it, so that the other user set below can
    // still open it.
    fs::permissions(log_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission no file can be created in the folder, so SQLite cannot put its -wal
    // and -shm files beside the log.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string user = asUserBoundByPermissions();
    const Outcome listed = run({"--log", log_, "log", "list"}, user);
    const Outcome exported = run({"--log", log_, "log", "export", "--format", "json"}, user);
    const Outcome shown = run({"--log", log_, "log", "show", "1"}, user);
    // Permissions come back before anything is checked, so that the folder can be cleaned up
    // whatever the outcome.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(lines(listed.out).size(), 2u) << listed.out;
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // Reading must leave no helper files behind.
    EXPECT_EQ(filesIn(), before);
}

// The line keeps its four tab-separated fields whatever a chart's text holds.
TEST_F(CliLog, ListWritesTabsNulAndBrokenUtf8AsEscapes) {
    {
        auto log = olvar::log::SessionLog::open(log_).log;
        ASSERT_NE(log, nullptr);
        // The length is given because the text holds a NUL, at which a plain C string would end.
        // The literal is split after \xff, since the d that follows would otherwise be read as
        // another hex digit.
        ASSERT_TRUE(log->append(plainEntry(std::string("a\tb\0c\xff"
                                                       "d\\e \xC3\xA9",
                                                       12)))
                        .ok());
    }
    const Outcome listed = run({"--log", log_, "log", "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<std::string> rows = lines(listed.out);
    ASSERT_EQ(rows.size(), 1u);
    // Three tabs separate four fields, so the tab inside the text must not appear as a real one.
    EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), '\t'), 3) << rows[0];
    // The tab becomes \t, the NUL \x00, the stray byte \xff and the backslash a double one, which
    // keeps the escapes unambiguous. The valid two-byte character passes unchanged.
    EXPECT_EQ(rows[0].substr(rows[0].rfind('\t') + 1), "a\\tb\\x00c\\xffd\\\\e \xC3\xA9");
}

TEST_F(CliLog, ExportOfAMissingEntrySaysSo) {
    ASSERT_EQ(run(withLog({"roll", "terrain", "--record"})).exitCode, 0);
    const Outcome exported = run(withLog({"log", "export", "1", "999999"}));
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.err.find("there is no entry 999999"), std::string::npos) << exported.err;
    // The entry that exists is still exported; the missing one shows in the exit code and the
    // message.
    EXPECT_NE(exported.out.find("Terrain"), std::string::npos) << exported.out;
}

// Pages lost in the middle of the file: the entries outside them are still listed and exported,
// and the damage is told.
TEST_F(CliLog, ADamagedLogGivesWhatCanStillBeRead) {
    {
        auto log = olvar::log::SessionLog::open(log_).log;
        ASSERT_NE(log, nullptr);
        std::vector<olvar::log::LogEntry> entries;
        // About 3,000 characters each spread the entries over many pages. The x right after the
        // number ends it, so "entry 20x" cannot match entry 200.
        for (int i = 0; i < 400; ++i)
            entries.push_back(plainEntry("entry " + std::to_string(i) + std::string(3000, 'x')));
        log->appendAll(std::move(entries));
    }
    // The log was closed at the end of the block above, so the entries are in the main file when
    // the pages are zeroed behind SQLite's back.
    zeroPagesOfEntry(log_, "entry 200x", 20);
    const Outcome listed = run({"--log", log_, "log", "list"});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_NE(listed.err.find("is damaged"), std::string::npos) << listed.err;
    const std::size_t count = lines(listed.out).size();
    // Twenty pages are 81,920 bytes, room for some 27 such texts, so far more than 300 of the 400
    // entries lie outside the damage while at least one must be lost.
    EXPECT_GT(count, 300u);
    EXPECT_LT(count, 400u);
    const Outcome exported = run({"--log", log_, "log", "export", "--format", "json"});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.out.find("entry 399"), std::string::npos);
    // What was written before the damage was met is not written again: each entry the list
    // gives, once, newest first.
    std::vector<std::int64_t> exportedIds;
    // The parse would throw on cut-off output, so the export has to close its JSON properly even
    // when it ends with a failure.
    for (const auto& entry : nlohmann::json::parse(exported.out))
        exportedIds.push_back(entry["id"].get<std::int64_t>());
    std::vector<std::int64_t> listedIds;
    // stoll reads the digits of the id and stops at the tab behind them.
    for (const std::string& row : lines(listed.out)) listedIds.push_back(std::stoll(row));
    std::vector<std::int64_t> sorted = exportedIds;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // Equal ids stand next to each other once sorted, so finding no equal neighbours means that no
    // entry was exported twice.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted, listedIds);
}

}  // namespace

namespace {

// Overwrites the page of the file that holds the last copy of text with bytes of fill.
void overwritePageOfLast(const std::string& file, const std::string& text, char fill) {
    std::string bytes = readFile(file);
    // The search runs from the end, unlike that of zeroPagesOfEntry, which takes the first match.
    const std::size_t at = bytes.rfind(text);
    ASSERT_NE(at, std::string::npos) << text;
    // A SQLite file is a whole number of pages, so replacing a full page leaves its length as it
    // was.
    bytes.replace(at / 4096 * 4096, 4096, std::string(4096, fill));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

// A log damaged where the checks of the file's structure at open see nothing: zeroed pages of old
// entries, or the page the next entries' charts go to. Recording sets the file aside whole, told
// once, and every result goes into a fresh log, each printed as without the log; what the old
// file holds stays readable.
TEST_F(CliLog, RecordingIntoADamagedLogKeepsEveryResult) {
    // what names the case in failure messages; spoil receives the path of a closed log and damages
    // it in place.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
    };
    const std::vector<Case> cases{
        {"old entries' pages zeroed",
         [](const std::string& file) { zeroPagesOfEntry(file, "entry 100x", 3); }},
        {"the page of the last charts overwritten",
         [](const std::string& file) {
             // Entries are appended in order, so marker-399 is the last chart path written, and
             // its page is where new ones would be added.
             overwritePageOfLast(file, "/charts/marker-399.oen", '\x33');
         }},
    };
    const std::vector<std::string> generate{"generate", "--times", "40", "--seed", "4"};
    // The reference run does not record, so damage to the log cannot touch its output.
    const Outcome plain = run(withLog(generate));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::vector<std::string> recording = generate;
    recording.push_back("--record");
    for (const Case& c : cases) {
        // Each case starts from an empty folder; a .damaged- file left by the case before would
        // otherwise be taken for this one's.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            auto log = olvar::log::SessionLog::open(log_).log;
            ASSERT_NE(log, nullptr);
            std::vector<olvar::log::LogEntry> entries;
            for (int i = 0; i < 400; ++i) {
                olvar::log::LogEntry entry =
                    plainEntry("entry " + std::to_string(i) + std::string(3000, 'x'));
                // Each entry names a chart of its own, so the path searched for by the second case
                // belongs to a single entry. The 64 letters have the length of a SHA-256 in hex.
                entry.charts = {{"Main", "Marker", "/charts/marker-" + std::to_string(i) + ".oen",
                                 std::string(64, 'a')}};
                entries.push_back(std::move(entry));
            }
            log->appendAll(std::move(entries));
        }
        c.spoil(log_);

        const Outcome recorded = run(withLog(recording));
        // Recording into a damaged log counts as success, since each result does end up in a log;
        // the move is reported on standard error alone.
        EXPECT_EQ(recorded.exitCode, 0) << c.what << ": " << recorded.err;
        EXPECT_EQ(recorded.out, plain.out) << c.what;
        const std::string told = "it has been set aside as " + log_ + ".damaged-";
        const std::size_t at = recorded.err.find(told);
        ASSERT_NE(at, std::string::npos) << c.what << ": " << recorded.err;
        // The search goes on behind the first report, so any later "set aside" counts as a second
        // telling.
        EXPECT_EQ(recorded.err.find("set aside", at + told.size()), std::string::npos)
            << c.what << ": told more than once: " << recorded.err;

        const Outcome fresh = run(withLog({"log", "list", "--limit", "0"}));
        EXPECT_EQ(fresh.exitCode, 0) << c.what << ": " << fresh.err;
        const std::vector<std::string> rows = lines(fresh.out);
        ASSERT_EQ(rows.size(), 40u) << c.what;
        // Forty rows ending in id 1 show that the new log started its own numbering and took in
        // every result of the run, including any met before the damage was noticed.
        EXPECT_EQ(rows.back().substr(0, 2), "1\t") << c.what;

        std::string aside;
        for (const auto& file : fs::directory_iterator(dir_))
            if (file.path().string().find(".damaged-") != std::string::npos &&
                !file.path().string().ends_with("-wal"))
                aside = file.path().string();
        // The old file is opened under its new name. Its exit code is not checked, because reading
        // may still meet the damage; what counts is that most entries, the newest among them, can
        // be listed.
        const Outcome old = run({"--log", aside, "log", "list", "--limit", "0"});
        EXPECT_GT(lines(old.out).size(), 300u) << c.what << ": " << old.err;
        EXPECT_NE(old.out.find("entry 399"), std::string::npos) << c.what;
    }
}
