// SPDX-License-Identifier: MIT
// import and export through the command line: the chart to standard output or a file, the
// report on standard error, and the exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "charts/chart_parser.h"
#include "support/folder_test.h"

namespace olvar::testing {
namespace {

namespace fs = std::filesystem;

// Runs the command-line program on small files in a test folder and checks what a caller can
// observe. Each test writes its sources, passes their paths through cli and looks at the Outcome:
// the chart on standard output or in a file, the report or error on standard error, and the exit
// code. Code 0 is success, 1 a source that cannot be imported or loaded, and 2 a wrong command
// line.
class InterchangeCli : public FolderTest {
  protected:
    InterchangeCli() : FolderTest("olvar-interchange-cli") {}

    Outcome cli(const std::vector<std::string>& arguments) const {
        return runProgram(OLVAR_CLI, arguments);
    }
};

TEST_F(InterchangeCli, ImportWritesTheChartAndReportsTheOdds) {
    const std::string source = write("signs.txt", "d4 Signs\n1 Smoke\n2-4 Tracks\n");
    const Outcome run = cli({"import", source, "--as", "social"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One face of four is 25% and three are 75%, so the limits, each the highest roll of its row,
    // are 25 and 100.
    EXPECT_EQ(run.out,
              "OlvarWorks - Secondary Encounter chart: Social/Culture, Signs\r\n"
              "25,\"Smoke\"\r\n100,\"Tracks\"\r\n");
    EXPECT_NE(run.err.find("read as text"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("source 2-4: 75%; chart 26-100: 75%"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Largest difference: 0%"), std::string::npos) << run.err;
}

TEST_F(InterchangeCli, ImportToAFileThatLoads) {
    const std::string source =
        write("t.csv", "dice: 1d100,Still,Text\n1-10,1-5,Wolves\n11-100,6-100,No encounter\n");
    const std::string chart = (dir_ / "out.oen").string();
    const Outcome run = cli({"import", source, "--as", "main", "--out", chart});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    ChartRecord record;
    ASSERT_FALSE(parseEncounterChart(readFile(chart), true, record).failure);
    // No encounter is not stored as a row: it is what rolls above the last limits mean, here above
    // 10 moving and above 5 still.
    ASSERT_EQ(record.rows.size(), 1U);
    EXPECT_EQ(record.rows[0].limit, 10);
    EXPECT_EQ(record.rows[0].stillLimit, 5);
}

TEST_F(InterchangeCli, WhatCannotBeReadIsNamedWithItsPlace) {
    // The results array meets a closing brace where an element or its bracket is due, so the
    // parser can give the byte where it stopped.
    const std::string bad = write("bad.json", "{\"name\": \"x\", \"results\": [}");
    const Outcome run = cli({"import", bad, "--as", "terrain"});
    EXPECT_EQ(run.exitCode, 1);
    // rfind from position 0 can match only at the start, so the message has to open with the path
    // and the place.
    EXPECT_EQ(run.err.rfind(bad + ":byte ", 0), 0U) << run.err;
    EXPECT_NE(run.err.find("not valid JSON"), std::string::npos);
    EXPECT_TRUE(run.out.empty());

    std::string many;
    // Each line is well formed by itself; the error has to name the number of entries.
    for (int i = 1; i <= 250; ++i) many += std::to_string(i) + " Entry\n";
    const Outcome big = cli({"import", write("big.txt", many), "--as", "social"});
    EXPECT_EQ(big.exitCode, 1);
    EXPECT_NE(big.err.find("250 entries"), std::string::npos) << big.err;
}

TEST_F(InterchangeCli, UsageErrorsExitWithTwo) {
    const std::string source = write("s.txt", "1 A\n");
    // In order: no kind, an unknown kind, an unknown format, no source, no target, an unknown
    // target, an unknown option. Only the first list spells out its type, from which the type of
    // the others is deduced.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"import", source},
          {"import", source, "--as", "dragons"},
          {"import", source, "--as", "social", "--format", "xml"},
          {"import", "--as", "social"},
          {"export", source},
          {"export", source, "--to", "pdf"},
          {"import", source, "--bogus", "1"}}) {
        const Outcome run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back() << run.err;
    }
    // Asking for help is no usage error: the text goes to standard output and the code is 0.
    const Outcome help = cli({"import", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: olvar-encounters-cli import SOURCE --as KIND"),
              std::string::npos);
}

TEST_F(InterchangeCli, ExportARegionToAFolder) {
    const std::string main = write("R.oen", "OlvarWorks - Encounter\r\n10,5,!S\r\n20,8,Wolves\r\n");
    const std::string social =
        write("R.oes", "OlvarWorks - Secondary Encounter\r\n50,Pilgrims\r\n100,Monks\r\n");
    const fs::path out = dir_ / "tables";
    const Outcome run =
        cli({"export", main, social, "--to", "foundry", "--out", out.string() + "/"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json moving = nlohmann::json::parse(readFile(out / "R Moving.json"));
    const nlohmann::json still = nlohmann::json::parse(readFile(out / "R Still.json"));
    const nlohmann::json table = nlohmann::json::parse(readFile(out / "R Social-Culture.json"));
    // Both charts are in one export, so the !S row must point at the id given to the social table.
    EXPECT_EQ(moving["results"][0]["documentId"], table["_id"]);
    // The last still limit is 8, so the closing result covers 9 to 100.
    EXPECT_EQ(still["results"].back()["range"], nlohmann::json({9, 100}));
    EXPECT_EQ(table["results"][1]["text"], "Monks");

    // Several CSV charts need a folder; a chart that does not load is named with its line.
    EXPECT_EQ(cli({"export", main, social, "--to", "csv"}).exitCode, 2);
    const std::string broken = write("B.oes", "OlvarWorks - Secondary Encounter\r\nten,Wolves\r\n");
    const Outcome failed = cli({"export", broken, "--to", "csv"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err.rfind(broken + ":line 2: ", 0), 0U) << failed.err;
}

}  // namespace
}  // namespace olvar::testing
