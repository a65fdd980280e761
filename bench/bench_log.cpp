// SPDX-License-Identifier: MIT
// The session log at 100,000 entries: opening it (the check of the file and the first page of
// the list), a search, and the log window opening on it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>

#include "charts/chart_record.h"
#include "log/session_log.h"
#include "platform/qt_platform.h"
#include "session/session_recorder.h"
#include "window/tools/session_log/session_log_window.h"

namespace {

using namespace olvar;
namespace fs = std::filesystem;

// Keep this a multiple of kSessions: the division below is in whole numbers, and 100,000 / 200
// gives exactly 500 entries a session.
constexpr int kEntries = 100'000;
constexpr int kSessions = 200;

// The searches below depend on this list: "wolves" and "bridge" must stay in it, "tro" begins only
// "trolls", and "dragons" must stay out.
const char* const kWords[] = {"goblins", "wolves",  "bandits", "merchant", "rain",   "fog",
                              "bridge",  "ruins",   "ogre",    "pilgrims", "deer",   "hills",
                              "marsh",   "caravan", "knight",  "trolls",   "spring", "stream"};

// A log of kEntries generated entries in kSessions sessions, made once for the whole run.
const std::string& generatedLog() {
    // Built on the first call and only looked up afterwards. The benchmarks call this ahead of
    // their loops, so the long build is not in their times.
    static const std::string path = [] {
        // The process number in the name keeps two runs at the same time from writing to one file.
        const fs::path file = fs::temp_directory_path() /
                              ("olvar-bench-log-" + std::to_string(::getpid()) + ".sqlite");
        // A file left under the same name would add its entries to the new ones and spoil the
        // count.
        fs::remove(file);
        // The fixed seed gives the same words on every run, so times from different runs can be
        // compared.
        std::mt19937 random(15);
        std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
        for (int session = 0; session < kSessions; ++session) {
            // The log is opened anew for each pass and closed at its end, which is how the entries
            // come to lie in separate sessions.
            auto log = log::SessionLog::open(file.string()).log;
            std::vector<log::LogEntry> entries;
            for (int i = 0; i < kEntries / kSessions; ++i) {
                std::string body;
                for (int line = 0; line < 4; ++line) {
                    body += "\\b " + std::to_string(line) + ":" + std::to_string(10 + i % 50) +
                            "\\plain\\f2\\fs17  ";
                    // Four lines of six words make 24 draws from 18 words. A given word is missing
                    // from an entry with a chance of (17/18)^24, about 0.25, so it turns up in
                    // about three quarters of them.
                    for (int w = 0; w < 6; ++w) body += std::string(kWords[word(random)]) + " ";
                    body += "\\par ";
                }
                SessionResult result;
                result.body = body;
                result.parameters = {false, "4", "Spring", {}};
                entries.push_back(logEntryOf(result));
            }
            // The 500 entries of a session are handed over in one call instead of one at a time.
            log->appendAll(std::move(entries));
        }
        return file.string();
    }();
    return path;
}

log::LogFilter firstPage() {
    log::LogFilter filter;
    // The window's own limit, so that the list timed here is as long as the one the user gets.
    filter.limit = SessionLogWindow::kListLimit;
    return filter;
}

void BM_OpenAndListFirstPage(benchmark::State& state) {
    const std::string& path = generatedLog();
    for (auto _ : state) {
        // The log is opened inside the loop and closed at the end of each iteration, so both are
        // timed. BM_ListFirstPage keeps it open, and the difference is the cost of opening.
        auto opened = log::SessionLog::open(path);
        benchmark::DoNotOptimize(opened.log->list(firstPage()));
    }
}
BENCHMARK(BM_OpenAndListFirstPage)->Unit(benchmark::kMillisecond);

void BM_ListFirstPage(benchmark::State& state) {
    auto log = log::SessionLog::open(generatedLog()).log;
    for (auto _ : state) benchmark::DoNotOptimize(log->list(firstPage()));
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond);

// A common word (in about a quarter of the entries), two words, and a word in none.
void BM_Search(benchmark::State& state, const char* words) {
    auto log = log::SessionLog::open(generatedLog()).log;
    log::LogFilter filter = firstPage();
    filter.search = words;
    for (auto _ : state) benchmark::DoNotOptimize(log->list(filter));
}
BENCHMARK_CAPTURE(BM_Search, common_word, "wolves")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, two_words, "wolves bridge")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, prefix, "tro")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, no_match, "dragons")->Unit(benchmark::kMillisecond);

void BM_CountMatches(benchmark::State& state) {
    auto log = log::SessionLog::open(generatedLog()).log;
    // No page limit is set here, unlike in BM_Search, as the number of matches is wanted and not a
    // page of them.
    log::LogFilter filter;
    filter.search = "wolves";
    for (auto _ : state) benchmark::DoNotOptimize(log->count(filter));
}
BENCHMARK(BM_CountMatches)->Unit(benchmark::kMillisecond);

// The log window built and filled with its first page.
void BM_LogWindowOpens(benchmark::State& state) {
    // The window gets a plain pointer to the log, so the log must be declared first and outlive
    // it.
    auto log = log::SessionLog::open(generatedLog()).log;
    QtPlatform platform;
    for (auto _ : state) {
        SessionLogWindow window(log.get(), {platform, platform, platform, platform});
        benchmark::DoNotOptimize(window.tvwLog);
    }
}
BENCHMARK(BM_LogWindowOpens)->Unit(benchmark::kMillisecond);

// A word typed into the window's search box: the list and the count of the matches.
void BM_LogWindowSearch(benchmark::State& state) {
    auto log = log::SessionLog::open(generatedLog()).log;
    QtPlatform platform;
    SessionLogWindow window(log.get(), {platform, platform, platform, platform});
    for (auto _ : state) {
        window.txtLogSearch->setText(QStringLiteral("wolves"));
        // The box is emptied with the clock stopped. Without this the next setText would bring the
        // same text, the box would signal no change, and no search would run.
        state.PauseTiming();
        window.txtLogSearch->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LogWindowSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Widgets need a QApplication, so it must exist before any benchmark builds a window.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The logs opened by the benchmarks are closed by now. SQLite may leave -wal and -shm files
    // beside the database, and the error code keeps a missing one from throwing.
    fs::remove(generatedLog(), ignored);
    fs::remove(generatedLog() + "-wal", ignored);
    fs::remove(generatedLog() + "-shm", ignored);
    return 0;
}
