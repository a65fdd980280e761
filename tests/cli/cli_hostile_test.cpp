// SPDX-License-Identifier: MIT
// The command line against hostile surroundings: output that cannot be written, inputs that are
// devices, pipes or huge, and PDF targets whose temporary name is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "output/result_document.h"
#include "support/folder_test.h"

namespace {

namespace fs = std::filesystem;
using olvar::testing::Outcome;
using olvar::testing::readFile;
using olvar::testing::shellQuoted;

// Each test starts the built executable as a process of its own and judges it by its exit code and
// by what it wrote to its two output streams. The files a test needs are made in dir_.
class CliHostile : public olvar::testing::FolderTest {
  protected:
    CliHostile() : FolderTest("olvar-cli-hostile") {}

    // Standard output goes to stdoutTarget (a file of the test folder when empty).
    Outcome run(const std::vector<std::string>& arguments, std::string stdoutTarget = "") const {
        // The empty third argument is the environment prefix, which CliHostile leaves unused.
        return runProgram(OLVAR_CLI, arguments, "", std::move(stdoutTarget));
    }

    // The name is fixed, so a test can hold one such document at a time: the test that needs a
    // second one writes long.rtf itself, and the PDF test counts on finding result.rtf in its
    // folder.
    std::string document(const std::string& body) const {
        return write("result.rtf", olvar::resultDocument(body));
    }
};

// --- standard output that cannot be written -------------------------------------------------

TEST_F(CliHostile, EveryCommandFailsWhenItsOutputCannotBeWritten) {
    const std::string social = chart("Folk.oes", "OlvarWorks - Secondary Encounter", {"100,Elves"});
    const std::string result = document("Wolves\\par ");
    // Text far past the buffer of standard output, written in pieces of its own.
    std::string lines;
    // Each piece is 29 characters, so the body comes to 580,000 characters.
    for (int i = 0; i < 20000; ++i) lines += "Wolves of the long night\\par ";
    const std::string longResult = write("long.rtf", olvar::resultDocument(lines));
    // Short output such as that of --help can sit in a buffer until the final flush, while long
    // output meets the error midway. Both kinds are listed because a program that checks at one of
    // these points alone would miss the other.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--social", social, "roll", "social", "--times", "50"},
             {"dice", "3d6", "--times", "5000"},
             {"check", social},
             {"render", result},
             {"render", longResult},
             {"--help"}}) {
        // On Linux /dev/full opens normally and then refuses each write with ENOSPC, whose text is
        // the "No space left on device" expected below.
        const Outcome outcome = run(arguments, "/dev/full");
        EXPECT_EQ(outcome.exitCode, 1) << arguments.front();
        EXPECT_NE(outcome.err.find("cannot write the results to standard output: No space left "
                                   "on device"),
                  std::string::npos)
            << outcome.err;
    }
}

// --- render's input -------------------------------------------------------------------------

TEST_F(CliHostile, RenderRefusesDevicesPipesAndHugeFiles) {
    const fs::path fifo = dir_ / "pipe.rtf";
    // The pipe has no writer, so a plain blocking open for reading would wait for one and the test
    // would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The file starts as an RTF document does, so its size is what remains to refuse it for.
    const fs::path huge = dir_ / "huge.rtf";
    { std::ofstream(huge, std::ios::binary) << "{\\rtf1 "; }
    // 65 MB is 68,157,440 bytes, just past the 64 MB the message names.
    fs::resize_file(huge, 65u * 1024u * 1024u);  // sparse: no disk is used
    struct Case {
        std::string path;
        std::string why;
    };
    // /dev/zero has no end: a render that read its input to the end before judging it would not
    // come back.
    for (const Case& c : {Case{"/dev/zero", "a device or pipe"}, Case{fifo.string(), "pipe"},
                          Case{huge.string(), "larger than 64 MB"}}) {
        const Outcome outcome = run({"render", c.path});
        EXPECT_EQ(outcome.exitCode, 1) << c.path;
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("cannot read " + c.path + ": "), std::string::npos)
            << outcome.err;
        EXPECT_NE(outcome.err.find(c.why), std::string::npos) << outcome.err;
    }
}

// --- PDF ------------------------------------------------------------------------------------

TEST_F(CliHostile, PdfNeverWritesThroughAnExistingName) {
    if (!OLVAR_PDF_PRINTER) GTEST_SKIP() << "built without the PDF printer (no Qt)";
    const fs::path victim = dir_ / "victim.txt";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // command runs.
    std::ofstream(victim) << "keep me";
    const fs::path pdf = dir_ / "out.pdf";
    // The link takes the temporary name beside the target. A plain open of out.pdf.part for
    // writing would follow it and empty victim.txt.
    fs::create_symlink(victim, dir_ / "out.pdf.part");
    const Outcome outcome = run({"render", document("Wolves\\par "), "--pdf", pdf.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(readFile(victim), "keep me");
    // rfind with position 0 can match at the very start alone, so this asks whether the file
    // begins with %PDF.
    EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);
    // Nothing but the inputs, the result and the link that was there is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no set order, so they are sorted before the comparison.
    std::sort(names.begin(), names.end());
    // The names stdout and stderr are the captured streams of the run itself. A second temporary
    // file left behind would show up here as an extra name.
    EXPECT_EQ(names, (std::vector<std::string>{"out.pdf", "out.pdf.part", "result.rtf", "stderr",
                                               "stdout", "victim.txt"}));
}

TEST_F(CliHostile, APdfThatCannotBeMadeIsAFailureWithItsReason) {
    if (!OLVAR_PDF_PRINTER) GTEST_SKIP() << "built without the PDF printer (no Qt)";
    // The parent folder is missing and the command is expected to report that, not to create it.
    const fs::path pdf = dir_ / "no-such-folder" / "out.pdf";
    const Outcome outcome = run({"render", document("Wolves\\par "), "--pdf", pdf.string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("cannot write " + pdf.string() + ": "), std::string::npos)
        << outcome.err;
    EXPECT_FALSE(fs::exists(pdf));
}

// One paragraph over many pages: every word is printed, in order.
TEST_F(CliHostile, PdfOfOneLongParagraphHoldsEveryWord) {
    if (!OLVAR_PDF_PRINTER) GTEST_SKIP() << "built without the PDF printer (no Qt)";
    std::string body;
    constexpr int kWords = 30000;
    // The words are numbered from w1 to w30000, so each is distinct and a lost or misplaced one
    // can be told by its number.
    for (int i = 1; i <= kWords; ++i) body += "w" + std::to_string(i) + " ";
    const fs::path pdf = dir_ / "out.pdf";
    const Outcome outcome = run({"render", document(body + "\\par "), "--pdf", pdf.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const fs::path text = dir_ / "out.txt";
    ASSERT_EQ(
        std::system(
            ("pdftotext " + shellQuoted(pdf.string()) + " " + shellQuoted(text.string())).c_str()),
        0);
    std::istringstream words(readFile(text));
    int expected = 1;
    for (std::string word; words >> word;) {
        // Words other than the next expected one are passed over. If w5 were missing, expected
        // would stay at 5 to the end, and the message below would name w5 as the first gap.
        if (word == "w" + std::to_string(expected)) ++expected;
    }
    EXPECT_EQ(expected, kWords + 1) << "words missing from w" << expected;
}

// --- check: the same causes as the window's message boxes ----------------------------------

TEST_F(CliHostile, CheckNamesTheLineAndTheFix) {
    const std::string shifted =
        chart("Shore.oes", "OlvarWorks - Secondary Encounter",
              {"10,Reeds", "30,Samphire on the mudflats,food for 1d4 days", "40,Mud"});
    const std::string spoiling = chart("Wood.oev", "OlvarWorks - Secondary Encounter",
                                       {"10,Oaks", "20,{\\bin99999 }Wolves", "30,{\\b Bears"});
    const Outcome outcome = run({"check", shifted, spoiling});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find(shifted +
                               ":3: line 3 has 3 fields where a secondary row has 2: put a text "
                               "that holds a comma in double quotes\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find(spoiling + ":3: the text holds \\bin"), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find(spoiling + ":4: the text opens 1 group"), std::string::npos)
        << outcome.err;
    // The row count still goes to standard output for a chart that has errors.
    EXPECT_NE(outcome.out.find(spoiling + ": 3 rows"), std::string::npos) << outcome.out;
}

// check --odds tells why a chart failed as check does, not only the loader's message.
TEST_F(CliHostile, CheckOddsGivesTheReasonLineOfCheck) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 201; ++i) rows.push_back(std::to_string(i) + ",row " + std::to_string(i));
    const std::string tooLong = chart("Long.oes", "OlvarWorks - Secondary Encounter", rows);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"check", tooLong}, {"check", "--odds", tooLong}}) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.exitCode, 1) << command[1];
        EXPECT_NE(outcome.err.find(tooLong + ":202: more than 200 rows"), std::string::npos)
            << command[1] << outcome.err;
    }
}

// Under a file-size limit the write fails and is told; the program is not ended by SIGXFSZ.
TEST_F(CliHostile, AFileSizeLimitIsAFailedWrite) {
    // The limit is set inside the shell command, so it binds that shell and the program it starts,
    // not the test process.
    const std::string command =
        "ulimit -f 1; " + shellQuoted(OLVAR_CLI) + " --charts " + shellQuoted(OLVAR_SAMPLES_DIR) +
        " generate --times 200 --seed 1 > " + shellQuoted((dir_ / "out.txt").string()) + " 2> " +
        shellQuoted((dir_ / "err.txt").string());
    const int status = std::system(("sh -c " + shellQuoted(command)).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // A shell reports a child ended by a signal with a status above 128, so exactly 1 means the
    // program met the error itself and returned.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(readFile(dir_ / "err.txt").find("File too large"), std::string::npos)
        << readFile(dir_ / "err.txt");
}

}  // namespace
