// SPDX-License-Identifier: MIT
// The parser, --help and the manual page all come from one table of options: these tests fail
// when one of them says something about an option that the table does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/option_table.h"
#include "support/command_outcome.h"

namespace olvar::cli {
namespace {

constexpr std::array kCommands{
    Command::Generate, Command::Roll,    Command::Dice,     Command::Check,  Command::Render,
    Command::Log,      Command::Journey, Command::Campaign, Command::Import, Command::Export};

// A command line each command takes whole, so that an option added to it fails, if at all, for
// the option's sake.
const std::map<Command, std::vector<std::string>> kWellFormed{
    {Command::Generate, {"generate"}},
    {Command::Roll, {"roll", "main"}},
    {Command::Dice, {"dice", "d6"}},
    {Command::Check, {"check", "--odds", "a.oen"}},
    {Command::Render, {"render", "a.rtf", "--pdf", "a.pdf"}},
    {Command::Log, {"log", "list"}},
    {Command::Journey, {"journey", "--days", "1", "--plan", "still 8"}},
    {Command::Campaign, {"campaign", "show", "c.txt"}},
    {Command::Import, {"import", "s.csv", "--as", "main"}},
    {Command::Export, {"export", "a.oen", "--to", "csv"}},
};

// A value each valued option takes.
const std::map<std::string, std::string> kValues{
    {"--charts", "dir"},      {"--main", "m.oen"},       {"--social", "s.oes"},
    {"--veg", "v.oev"},       {"--water", "w.oew"},      {"--terrain", "t.oet"},
    {"--monsters", "m.oem"},  {"--animals", "a.oem"},    {"--spring", "sp.oem"},
    {"--summer", "su.oem"},   {"--autumn", "au.oem"},    {"--winter", "wi.oem"},
    {"--hours", "3"},         {"--season", "winter"},    {"--seed", "7"},
    {"--log", "l.sqlite"},    {"--campaign", "c.txt"},   {"--times", "2"},
    {"--as", "main"},         {"--format", "text"},      {"--pdf", "b.pdf"},
    {"--paper", "a4"},        {"--session", "1"},        {"--kind", "dice"},
    {"--search", "wolves"},   {"--since", "2026-01-01"}, {"--limit", "5"},
    {"--days", "2"},          {"--plan", "moving 4"},    {"--start", "07:00"},
    {"--persistence", "0.3"}, {"--daily", "veg"},        {"--calendar", "thirty"},
    {"--date", "1492-03-01"}, {"--latitude", "10"},      {"--reroll", "1492-03-02"},
    {"--table", "2"},         {"--name", "Wolves"},      {"--to", "markdown"},
    {"--out", "o.txt"},
};

// Whether an option of the name belongs to the command.
bool someOptionOfTheName(std::string_view name, Command command) {
    return std::any_of(optionTable().begin(), optionTable().end(), [&](const OptionSpec& o) {
        return o.name == name && o.commands.has(command);
    });
}

// Whether the text holds a line that lists the option as the help does: "  --times N ...".
bool listsOption(const std::string& text, const OptionSpec& option) {
    std::string head = "  " + std::string(option.name);
    if (option.takesValue()) head += " " + std::string(option.value);
    for (const std::string& line : testing::lines(text))
        if (line.rfind(head, 0) == 0 && (line.size() == head.size() || line[head.size()] == ' '))
            return true;
    return false;
}

TEST(OptionTable, TheGeneralHelpListsEveryOption) {
    const std::string help = helpText(Command::None);
    for (const OptionSpec& option : optionTable())
        EXPECT_TRUE(listsOption(help, option)) << option.name << " is missing from:\n" << help;
}

TEST(OptionTable, EachCommandsHelpListsTheOptionsOfThatCommandAlone) {
    for (const Command command : kCommands) {
        const std::string help = helpText(command);
        for (const OptionSpec& option : optionTable()) {
            // An option of the same name but of other commands may be listed for this one.
            const bool sameNameHere = someOptionOfTheName(option.name, command);
            if (option.commands.has(command)) {
                EXPECT_TRUE(listsOption(help, option))
                    << commandName(command) << " --help lacks " << option.name << ":\n"
                    << help;
            } else if (!sameNameHere) {
                EXPECT_FALSE(listsOption(help, option))
                    << commandName(command) << " --help lists " << option.name << ":\n"
                    << help;
            }
        }
    }
}

// Each option the table gives a command is read on that command's line, and given to a command
// no option of its name belongs to it is refused as not belonging there, naming where it does.
TEST(OptionTable, TheParserTakesEachOptionWhereTheTableSays) {
    for (const OptionSpec& option : optionTable()) {
        const auto value = kValues.find(std::string(option.name));
        if (option.takesValue() && value == kValues.end()) {
            ADD_FAILURE() << "no value here to give " << option.name;
            continue;
        }
        for (const auto& [command, line] : kWellFormed) {
            std::vector<std::string> arguments = line;
            arguments.emplace_back(option.name);
            if (option.takesValue()) arguments.push_back(value->second);
            const std::string error = parseArguments(arguments).error;
            SCOPED_TRACE(::testing::PrintToString(arguments));
            if (option.commands.has(command)) {
                EXPECT_NE(error, misplacedOption(option.name));
                EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
                EXPECT_EQ(error.find("value"), std::string::npos) << error;
            } else if (!someOptionOfTheName(option.name, command)) {
                EXPECT_EQ(error, misplacedOption(option.name));
                for (const std::string& place : option.places())
                    EXPECT_NE(error.find(place), std::string::npos) << error;
            }
        }
    }
}

// The parser reads an option's value before it knows the command: the options of one name must
// agree on whether they take one.
TEST(OptionTable, OptionsOfOneNameAgreeOnTakingAValue) {
    for (const OptionSpec& option : optionTable())
        EXPECT_EQ(option.takesValue(), findOption(option.name)->takesValue()) << option.name;
}

TEST(OptionTable, TheWellFormedLinesAreWellFormed) {
    for (const auto& [command, line] : kWellFormed) {
        const ParseOutcome outcome = parseArguments(line);
        EXPECT_EQ(outcome.error, "") << ::testing::PrintToString(line);
        EXPECT_EQ(outcome.options.command, command);
    }
}

// The manual page the build made, as man shows it: groff reads it without a warning, and its
// OPTIONS section lists every option of the table with its value.
TEST(OptionTable, TheManualPageListsEveryOption) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "option_table_manual";
    std::filesystem::create_directories(dir);
    const testing::Outcome lint =
        testing::runCommand(dir, "groff", {"-man", "-Tascii", "-ww", "-z", OLVAR_CLI_MANUAL_PAGE});
    if (lint.exitCode == 127) GTEST_SKIP() << "groff is not installed (apt install groff-base)";
    EXPECT_EQ(lint.exitCode, 0);
    EXPECT_EQ(lint.err, "");
    const testing::Outcome shown = testing::runCommand(
        dir, "groff", {"-man", "-Tascii", "-P-c", "-P-b", "-P-u", OLVAR_CLI_MANUAL_PAGE});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const auto from = shown.out.find("\nOPTIONS\n");
    const auto to = shown.out.find("\nEXIT STATUS\n");
    ASSERT_NE(from, std::string::npos) << shown.out;
    ASSERT_NE(to, std::string::npos) << shown.out;
    const std::vector<std::string> section = testing::lines(shown.out.substr(from, to - from));
    for (const OptionSpec& option : optionTable()) {
        std::string head = "       " + std::string(option.name);
        if (option.takesValue()) head += " " + std::string(option.value);
        const auto listed =
            std::count_if(section.begin(), section.end(), [&](const std::string& l) {
                return l.rfind(head, 0) == 0 && (l.size() == head.size() || l[head.size()] == ' ');
            });
        const auto entries = std::count_if(
            optionTable().begin(), optionTable().end(),
            [&](const OptionSpec& o) { return o.name == option.name && o.value == option.value; });
        EXPECT_EQ(listed, entries) << head << " in:\n" << shown.out.substr(from, to - from);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace olvar::cli
