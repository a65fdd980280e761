// SPDX-License-Identifier: MIT
// What the command line writes, read back by the readers a user takes it to: pandoc for RTF and
// Markdown, a JSON parser for the log's export.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/folder_test.h"
#include "support/pandoc.h"

namespace {

namespace fs = std::filesystem;
using olvar::testing::Outcome;
using olvar::testing::pandocInstalled;
using olvar::testing::pandocRead;

// The lines that hold text, without their blanks at either end.
std::vector<std::string> textLines(const std::string& text) {
    // Pandoc puts empty lines between paragraphs and the program need not, so texts from the two
    // can be compared only after such lines are dropped.
    std::vector<std::string> out;
    for (std::string line : olvar::testing::lines(text)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        // The loop above has already cut the end, so a line of blanks is empty by now and gives
        // npos. A line "  a \r" has become "  a", first is 2, and "a" is kept.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) out.push_back(line.substr(first));
    }
    return out;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Tests the program from outside: run starts it with the given words and hands back its exit code,
// output and error text, and charts supplies the options that name the chart files. Most tests run
// the same command twice, plain and in another format, and take the plain output as the expected
// text.
class CliOutput : public olvar::testing::FolderTest {
  protected:
    CliOutput() : FolderTest("olvar-cli-output") {}

    // Does not look at the exit code; a test that relies on success has to check it.
    Outcome run(const std::vector<std::string>& arguments) const {
        return runProgram(OLVAR_CLI, arguments);
    }

    // The main chart's one row always wins (and gets a size); the secondary charts each have one
    // row.
    std::vector<std::string> charts(const std::string& mainText) const {
        // The list alternates option and value, ready to stand before a command. mainText goes
        // into its row as it is, after the last comma. Only spring gets a weather chart, which
        // suffices because spring is the season when --season is not given.
        return {"--main",
                chart("Trail.oen", "OlvarWorks - Encounter", {"30000,30000," + mainText}),
                "--social",
                chart("Folk.oes", "OlvarWorks - Secondary Encounter", {"1000,Elves"}),
                "--veg",
                chart("Wood.oev", "OlvarWorks - Secondary Encounter", {"1000,Oaks"}),
                "--water",
                chart("Wet.oew", "OlvarWorks - Secondary Encounter", {"1000,Brook"}),
                "--terrain",
                chart("Land.oet", "OlvarWorks - Secondary Encounter", {"1000,Hills"}),
                "--spring",
                chart("Spring.oem", "OlvarWorks - Weather", {"Mild,Damp,Grey,Rain,Breeze"})};
    }
};

// "\fs17" followed by "12 orcs" would read as the size 1712 and the text " orcs".
TEST_F(CliOutput, AChartTextBeginningWithDigitsKeepsThem) {
    const std::string text = "12 orcs from the hills";
    // Both runs use the same seed, so the size in brackets comes out the same and the outputs can
    // be compared whole.
    const Outcome plain = run(with(charts(text), {"--seed", "1", "roll", "main"}));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // rfind with position 0 can match only at the very start, so this is a test for the beginning
    // of the output. The size itself is left open.
    EXPECT_EQ(plain.out.rfind(text + " (size ", 0), 0u) << plain.out;
    const Outcome rtf = run(with(charts(text), {"--seed", "1", "roll", "main", "--rtf"}));
    ASSERT_EQ(rtf.exitCode, 0) << rtf.err;
    const fs::path saved = dir_ / "roll.rtf";
    // Written in binary, so that the bytes the program printed reach the file unchanged.
    std::ofstream(saved, std::ios::binary) << rtf.out;
    EXPECT_EQ(run({"render", saved.string()}).out, plain.out);
    // Stands after the check with the program's own render command, which therefore runs on
    // machines without pandoc too.
    if (!pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    // The program ends its output with a newline that the text from pandocRead lacks, so one is
    // added before comparing.
    EXPECT_EQ(pandocRead(rtf.out, "rtf") + "\n", plain.out);
}

// A document whose text is many times the pieces render writes it in: all of it, once, in order.
TEST_F(CliOutput, ALongDocumentRendersWhole) {
    const std::vector<std::string> command{"--seed", "5", "generate", "--times", "4000"};
    const Outcome plain = run(with(charts("12 orcs"), command));
    const Outcome rtf = run(with(with(charts("12 orcs"), command), {"--rtf"}));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(rtf.exitCode, 0) << rtf.err;
    // Guards the test itself: 4 * 64 * 1024 is 262144 bytes, and a shorter text would no longer
    // show that a long document survives being written in pieces. If results become shorter, raise
    // the 4000.
    ASSERT_GT(plain.out.size(), std::size_t{4} * 64 * 1024);
    const fs::path saved = dir_ / "long.rtf";
    std::ofstream(saved, std::ios::binary) << rtf.out;
    const Outcome rendered = run({"render", saved.string()});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    // Compares inside EXPECT_TRUE because EXPECT_EQ would print both texts, each more than 256
    // KiB, on failure. The two sizes already tell whether something was lost or repeated.
    EXPECT_TRUE(rendered.out == plain.out)
        << rendered.out.size() << " bytes rendered, " << plain.out.size() << " expected";
}

TEST_F(CliOutput, CheckOddsShowsTheTextWithItsDigits) {
    const std::string main = chart("Trail.oen", "OlvarWorks - Encounter", {"50,50,12 orcs"});
    const Outcome text = run({"check", "--odds", main});
    // The two blanks before and the newline after pin the text at both ends, so lost digits or
    // anything added behind the text would fail.
    EXPECT_NE(text.out.find("  12 orcs\n"), std::string::npos) << text.out;
    const Outcome json = run({"check", "--odds", "--format", "json", main});
    // Output that is not JSON makes parse throw, which GoogleTest reports as a failure of this
    // test.
    EXPECT_EQ(nlohmann::json::parse(json.out)["charts"][0]["rows"][0]["text"], "12 orcs");
}

// Several results with --rtf are one document: a reader shows all of them, as the plain text.
TEST_F(CliOutput, SeveralResultsAreOneRtfDocument) {
    // Every command begins with --seed and its value, which puts the command's name at index 2,
    // where the failure messages below pick it up. Keep that order in new rows.
    const std::vector<std::vector<std::string>> commands{
        {"--seed", "3", "generate", "--times", "3"},
        {"--seed", "3", "roll", "main", "--times", "3"},
        {"--seed", "3", "roll", "weather", "--times", "2"},
        {"--seed", "3", "dice", "d20", "--times", "4"},
        {"--seed", "3", "dice", "3d6"}};
    for (const std::vector<std::string>& command : commands) {
        const Outcome plain = run(with(charts("12 orcs"), command));
        const Outcome rtf = run(with(with(charts("12 orcs"), command), {"--rtf"}));
        ASSERT_EQ(plain.exitCode, 0) << command[2] << plain.err;
        ASSERT_EQ(rtf.exitCode, 0) << command[2] << rtf.err;
        // One opening group in the whole output rules out several documents in a row, and the next
        // check rules out anything printed before it.
        EXPECT_EQ(count(rtf.out, "{\\rtf1"), 1u) << rtf.out;
        EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u) << rtf.out;
        const fs::path saved = dir_ / "results.rtf";
        std::ofstream(saved, std::ios::binary) << rtf.out;
        EXPECT_EQ(run({"render", saved.string()}).out, plain.out) << command[2];
        // A plain condition instead of GTEST_SKIP, which would leave the test at the first command
        // and never try the others.
        if (pandocInstalled()) {
            EXPECT_EQ(textLines(pandocRead(rtf.out, "rtf")), textLines(plain.out)) << command[2];
        }
    }
}

// journey --markdown is the shared Markdown of the journey's document: chart texts that look like
// markup stay text, the document's bold and italic and line breaks stay, and a weather change's
// items stand on lines of their own.
TEST_F(CliOutput, JourneyMarkdownReadsBackAsTheJourneysText) {
    // Each piece could be taken for markup by some reader: tags, a strikethrough, an entity, and a
    // "1)" that would open a numbered list because \line puts it at the start of a line. \b, \i
    // and \line are meant as formatting and must survive as such.
    const std::string hostile =
        "<script>alert(1)</script> <b>x</b> ~~gone~~ &amp; \\b Bold\\b0  \\i it\\i0 \\line 1) next";
    const std::vector<std::string> journey{"--seed", "5",      "journey", "--days",
                                           "1",      "--plan", "moving 4"};
    const Outcome markdown = run(with(charts(hostile), with(journey, {"--markdown"})));
    ASSERT_EQ(markdown.exitCode, 0) << markdown.err;
    const Outcome plain = run(with(charts(hostile), journey));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // These two look at the raw Markdown, so the formatting is checked even where pandoc is
    // missing.
    EXPECT_NE(markdown.out.find("**Bold**"), std::string::npos) << markdown.out;
    EXPECT_NE(markdown.out.find("*it*"), std::string::npos) << markdown.out;
    if (!pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    // Read back, the Markdown must give the plain run's lines: an unescaped tag or entity would
    // change or vanish here.
    EXPECT_EQ(textLines(pandocRead(markdown.out, "commonmark")), textLines(plain.out))
        << markdown.out;
    // Plain text cannot show whether a word became bold or a list item, so the same Markdown is
    // also turned into HTML and its tags are examined. Escaped text appears there as &lt;script
    // and does not match. "<script" and "<ol" are left open so that a tag with attributes is found
    // as well.
    const std::string html = pandocRead(markdown.out, "commonmark", "html");
    EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<del>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<ol"), std::string::npos) << html;
    EXPECT_NE(html.find("<strong>Bold</strong>"), std::string::npos) << html;
    EXPECT_NE(html.find("<em>it</em>"), std::string::npos) << html;
    EXPECT_NE(html.find("<br />"), std::string::npos) << html;
}

TEST_F(CliOutput, JourneyMarkdownGivesAWeatherChangeItemByItem) {
    // With "!C" as the main chart's text the journey reports a weather change, whose values come
    // from the one row of the spring chart: Mild, Damp, Grey, Rain, Breeze, in the order of the
    // labels below.
    const Outcome markdown = run(with(charts("!C"), {"--seed", "5", "journey", "--days", "1",
                                                     "--plan", "moving 4", "--markdown"}));
    ASSERT_EQ(markdown.exitCode, 0) << markdown.err;
    if (!pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    const std::vector<std::string> read = textLines(pandocRead(markdown.out, "commonmark"));
    // Each item must equal a whole line. Items run together in one paragraph, as in "Temperature:
    // Mild Humidity: Damp", would match none of them.
    for (const char* item : {"Temperature: Mild", "Humidity: Damp", "Cloud: Grey",
                             "Precipitation: Rain", "Wind: Breeze"})
        EXPECT_NE(std::find(read.begin(), read.end(), item), read.end()) << item << "\n"
                                                                         << markdown.out;
}

// The session log stores the result as it was printed, and its exports read back so.
TEST_F(CliOutput, TheLogStoresAndExportsTheTextWithItsDigits) {
    const std::string log = (dir_ / "log.sqlite").string();
    // The log lies in the test's own folder, and --record is what puts this roll into it.
    const Outcome rolled = run(with(charts("12 orcs"), {"--log", log, "--record", "roll", "main"}));
    ASSERT_EQ(rolled.exitCode, 0) << rolled.err;
    ASSERT_EQ(rolled.out.rfind("12 orcs (size ", 0), 0u) << rolled.out;
    // Cuts the final newline, which the log does not store. The assertion above has shown that the
    // output is not empty, so size() - 1 cannot wrap around.
    const std::string printed = rolled.out.substr(0, rolled.out.size() - 1);
    const Outcome json = run({"--log", log, "log", "export", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json entries = nlohmann::json::parse(json.out);
    // Has to end the test when it fails, since entries is const and reading element 0 of an empty
    // const array is undefined.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["text"], printed);
    if (!pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    // The rtf field of an entry is a complete document by itself, so pandoc can read it without
    // the rest of the export.
    EXPECT_EQ(pandocRead(entries[0]["rtf"].get<std::string>(), "rtf"), printed);
    const Outcome rtf = run({"--log", log, "log", "export", "--format", "rtf"});
    // Compares only the last line, which leaves the export free to write other lines before the
    // entry.
    EXPECT_EQ(textLines(pandocRead(rtf.out, "rtf")).back(), printed) << rtf.out;
    const Outcome markdown = run({"--log", log, "log", "export", "--format", "markdown"});
    EXPECT_EQ(textLines(pandocRead(markdown.out, "commonmark")).back(), printed);
}

}  // namespace
