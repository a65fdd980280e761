// SPDX-License-Identifier: MIT
// The parser's commands, every --help's usage lines and the manual's SYNOPSIS and COMMANDS all come
// from one table of commands: these tests fail when one of them says something the table does not.
#include "cli/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/manual_page.h"
#include "shown_manual.h"

namespace olvar::cli {
namespace {

using testing::squeezed;

// "[OPTIONS] generate [--times N]", as the help and the manual write a form after the program.
std::string written(const CommandForm& form) {
    // Both parts go through plainUsage and are joined by one space. Tests that compare whole forms
    // put the text cut from the help or the manual through squeezed too, so both sides have the
    // same spacing.
    return squeezed(plainUsage(form.before) + " " + plainUsage(form.usage));
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no space left, find gives npos and min turns it into the end of the text. The last
        // word is then cut there and start passes the end, which stops the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // Two spaces in a row give end equal to start, so "a  b" yields "a" and "b" with no empty
        // word between them.
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The forms a text gives, each led by the program's name.
std::vector<std::string> formsAfterTheProgram(const std::string& text) {
    // The trailing space is part of the match: the name followed directly by a line break or a
    // full stop does not begin a form.
    const std::string program = "olvar-encounters-cli ";
    std::vector<std::string> out;
    for (auto at = text.find(program); at != std::string::npos;) {
        // Each form runs from behind one occurrence of the name to the next one, and the last form
        // runs to the end of the text. Whatever stands before the first occurrence is dropped, and
        // a text without the name gives an empty list.
        const auto next = text.find(program, at + program.size());
        out.push_back(squeezed(text.substr(at + program.size(), next == std::string::npos
                                                                    ? std::string::npos
                                                                    : next - at - program.size())));
        at = next;
    }
    return out;
}

TEST(CommandTable, EachFormBeginsWithItsCommandAndNamesOnlyOptionsItTakes) {
    for (const CommandForm& form : commandTable()) {
        SCOPED_TRACE(std::string(form.usage));
        const std::vector<std::string> usage = words(plainUsage(form.usage));
        ASSERT_FALSE(usage.empty());
        EXPECT_EQ(usage.front(), commandName(form.command));
        const std::string entry(form.entry);
        // rfind from position 0 can match only at the very start, so this tests that the usage
        // begins with the entry.
        EXPECT_EQ(squeezed(plainUsage(form.usage)).rfind(entry, 0), 0U) << entry;
        for (std::string word : words(written(form))) {
            // Brackets and bars become spaces so that options written together come apart:
            // "[--rtf|--markdown]" turns into " --rtf --markdown ", which words splits in two. The
            // loop takes its word by value because it is changed here.
            for (char& c : word)
                if (c == '[' || c == ']' || c == '|') c = ' ';
            for (const std::string& part : words(word)) {
                if (part.rfind("--", 0) != 0) continue;
                // The command is passed along, so an option that exists but belongs to other
                // commands fails here as well.
                EXPECT_NE(findOption(part, form.command), nullptr)
                    << part << " is no option of " << commandName(form.command);
            }
        }
    }
}

TEST(CommandTable, TheParserTakesTheCommandsOfTheTableAndNoOther) {
    // The loop counts through the enum's values, so it relies on the commands lying without gaps
    // from Generate to Export. A command declared outside these bounds is not visited unless they
    // are moved.
    for (int c = static_cast<int>(Command::Generate); c <= static_cast<int>(Command::Export); ++c) {
        const auto command = static_cast<Command>(c);
        EXPECT_TRUE(std::any_of(commandTable().begin(), commandTable().end(),
                                [&](const CommandForm& form) { return form.command == command; }))
            << commandName(command) << " has no form";
        // With --help the line parses without the command's other arguments. The bare name would
        // not do for each command: journey alone is refused for lacking its options.
        const ParseOutcome parsed = parseArguments({commandName(command), "--help"});
        EXPECT_EQ(parsed.error, "") << commandName(command);
        EXPECT_EQ(parsed.options.command, command) << commandName(command);
    }
    // "Generate" shows that case matters, and "list" that a word which may follow log is no
    // command by itself.
    for (const std::string word : {"Generate", "fly", "list", "forecast"})
        EXPECT_EQ(parseArguments({word}).error, "unknown command '" + word + "'");
}

TEST(CommandTable, TheUsageHintNamesEveryCommand) {
    const std::string hint = usageHint();
    // The names stand behind the first "] " as one word joined by bars, so the cut ends at the
    // next space: "generate|roll|dice" is taken whole and then split at the bars.
    const auto from = hint.find("] ") + 2;
    std::string names = hint.substr(from, hint.find(' ', from) - from);
    std::replace(names.begin(), names.end(), '|', ' ');
    std::set<std::string> expected;
    for (const CommandForm& form : commandTable()) expected.insert(commandName(form.command));
    const std::vector<std::string> given = words(names);
    EXPECT_EQ(std::set<std::string>(given.begin(), given.end()), expected) << hint;
    // The sets above hide repeats. Once they are equal, a larger count here means that the hint
    // gives some name twice.
    EXPECT_EQ(given.size(), expected.size()) << hint;
}

// The general help's "Commands:" list: each form with its summary, and no line of its own.
TEST(CommandTable, TheGeneralHelpListsEveryFormWithItsSummary) {
    const std::string help = helpText(Command::None);
    const auto from = help.find("\nCommands:\n");
    ASSERT_NE(from, std::string::npos) << help;
    // 11 is the length of "\nCommands:\n", so the list starts on the line below the heading and
    // ends before the next blank line.
    const std::string list = help.substr(from + 11, help.find("\n\n", from) - from - 11);
    const std::string text = squeezed(list);
    std::size_t at = 0;
    for (const CommandForm& form : commandTable()) {
        const std::string line = squeezed(plainUsage(form.usage) + " " + std::string(form.summary));
        // Each search starts where the previous form was found, so a form listed ahead of its
        // predecessor in the table is not found.
        at = text.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " is not in order in:\n" << list;
        if (at == std::string::npos) return;
    }
    for (const std::string& line : testing::lines(list)) {
        // A form starts behind two spaces, at line[2], and a carried-on line is indented further.
        // The size test comes first because it guards that index.
        if (line.size() < 3 || line[2] == ' ') continue;  // a line carried on
        EXPECT_TRUE(std::any_of(commandTable().begin(), commandTable().end(),
                                [&](const CommandForm& form) {
                                    // The form, or the first line of a long one.
                                    const std::string usage = squeezed(plainUsage(form.usage));
                                    const std::string shown = squeezed(line);
                                    // A short form is followed by its summary, so the line begins
                                    // with the usage. A long form is broken off, so the usage
                                    // begins with the line. Either direction counts as a match.
                                    return shown.rfind(usage, 0) == 0 || usage.rfind(shown, 0) == 0;
                                }))
            << line << " is no form of the table";
    }
}

TEST(CommandTable, EachCommandsHelpGivesItsFormsAsItsUsage) {
    for (int c = static_cast<int>(Command::Generate); c <= static_cast<int>(Command::Export); ++c) {
        const auto command = static_cast<Command>(c);
        const std::string help = helpText(command);
        std::string usage;
        for (const std::string& line : testing::lines(help)) {
            // "Usage: " is seven characters and further usage lines are indented by seven spaces.
            // Stopping at the first other line keeps later mentions of the program, further down
            // the help, out of the comparison.
            if (line.rfind("Usage: ", 0) != 0 && line.rfind("       ", 0) != 0) break;
            usage += line + '\n';
        }
        std::vector<std::string> expected;
        for (const CommandForm& form : commandTable())
            if (form.command == command) expected.push_back(written(form));
        EXPECT_EQ(formsAfterTheProgram(usage), expected) << help;
    }
}

// The manual page the build made, read as man shows it.
class CommandManual : public ::testing::Test {
  protected:
    void SetUp() override {
        const testing::Outcome outcome = testing::shownManual(
            // A folder of each test's own: ctest runs these side by side.
            std::filesystem::path(::testing::TempDir()) /
                ("command_table_manual_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())),
            OLVAR_CLI_MANUAL_PAGE);
        // 127 is the status a shell gives for a command it cannot find. Any other failure is an
        // error, and after a skip or a fatal failure in SetUp googletest does not run the test
        // body, so the tests can rely on shown_.
        if (outcome.exitCode == 127) GTEST_SKIP() << "groff is not installed";
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        shown_ = outcome.out;
    }
    std::string shown_;
};

TEST_F(CommandManual, TheSynopsisIsEveryFormOfTheTableInItsOrder) {
    const std::string synopsis = testing::manualSection(shown_, "SYNOPSIS", "DESCRIPTION");
    ASSERT_FALSE(synopsis.empty()) << shown_;
    std::vector<std::string> expected;
    for (const CommandForm& form : commandTable()) expected.push_back(written(form));
    EXPECT_EQ(formsAfterTheProgram(synopsis), expected) << synopsis;
}

// Each entry of COMMANDS is headed by its forms, and every heading is forms of the table.
TEST_F(CommandManual, TheCommandsAreHeadedByTheFormsOfTheTable) {
    const std::string commands = testing::manualSection(shown_, "COMMANDS", "OPTIONS");
    ASSERT_FALSE(commands.empty()) << shown_;
    // A multiset ignores the order of the entries but counts repeats, so an entry headed twice
    // does not pass.
    std::multiset<std::string> headings;  // the runs of lines at the headings' indent
    std::string run;
    for (const std::string& line : testing::lines(commands)) {
        // A heading has exactly seven spaces before its text; deeper lines belong to the
        // description. The size test guards line[7].
        const bool heading = line.size() > 7 && line.rfind("       ", 0) == 0 && line[7] != ' ';
        // Neighbouring heading lines are joined into one run, so an entry with several forms, or a
        // form wrapped over two lines, becomes a single string. The added space keeps their words
        // apart.
        if (heading) run += line + ' ';
        if (!heading && !run.empty()) {
            headings.insert(squeezed(run));
            run.clear();
        }
    }
    // A run that reaches the end of the section has no later line to close it.
    if (!run.empty()) headings.insert(squeezed(run));
    std::multiset<std::string> expected;
    std::vector<std::string_view> entries;
    for (const CommandForm& form : commandTable())
        if (std::find(entries.begin(), entries.end(), form.entry) == entries.end())
            entries.push_back(form.entry);
    for (const std::string_view entry : entries) {
        std::string heading;
        // Forms that share an entry are joined in table order, as one heading, even if other forms
        // stand between them in the table.
        for (const CommandForm& form : commandTable())
            if (form.entry == entry) heading += plainUsage(form.usage) + ' ';
        expected.insert(squeezed(heading));
    }
    EXPECT_EQ(headings, expected) << commands;
}

// The page is made only from a template that has a place for every entry and for nothing else.
TEST(CommandManualTemplate, AnEntryMissingUnknownOrTwiceIsRefused) {
    std::vector<std::string> entries;
    for (const CommandForm& form : commandTable())
        if (std::find(entries.begin(), entries.end(), form.entry) == entries.end())
            entries.emplace_back(form.entry);
    // Builds a template with one place for each name given and returns the page made from it. An
    // empty page means refusal, with the reason in why.
    auto pageWith = [](const std::vector<std::string>& named, std::string& why) {
        std::string text = ".SH SYNOPSIS\n@SYNOPSIS@\n.SH COMMANDS\n";
        for (const std::string& entry : named) text += "@COMMAND " + entry + "@\nWhat it does.\n";
        return manualPage(text + ".SH OPTIONS\n@OPTIONS@\n", why);
    };
    std::string why;
    // The complete template must pass first, so that the refusals below come from the one change
    // each of them makes.
    EXPECT_NE(pageWith(entries, why), "") << why;

    std::vector<std::string> missing = entries;
    // Needs at least two different entries in the table; the message must then name the one taken
    // out.
    missing.erase(missing.begin() + 1);
    EXPECT_EQ(pageWith(missing, why), "");
    EXPECT_NE(why.find(entries[1]), std::string::npos) << why;

    std::vector<std::string> unknown = entries;
    unknown.emplace_back("fly");
    EXPECT_EQ(pageWith(unknown, why), "");
    EXPECT_NE(why.find("fly"), std::string::npos) << why;

    std::vector<std::string> twice = entries;
    twice.push_back(entries.front());
    EXPECT_EQ(pageWith(twice, why), "");
    EXPECT_NE(why.find("twice"), std::string::npos) << why;

    // Emptied so that the text looked for below can only come from this last call.
    why.clear();
    EXPECT_EQ(manualPage("@SYNOPSIS@\n", why), "");
    EXPECT_NE(why.find("@OPTIONS@"), std::string::npos) << why;
}

}  // namespace
}  // namespace olvar::cli
