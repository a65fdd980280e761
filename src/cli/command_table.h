// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/option_table.h"

namespace olvar::cli {

// One way of calling a command, as its usage line writes it. In the usage, <WORD> is a value the
// user gives (set in italics by the manual); the rest is typed as it stands. The parser's command
// names, every --help's usage lines and the manual's SYNOPSIS and COMMANDS are all made from the
// table of these; the options each command takes come from the table of options.
struct CommandForm {
    Command command;
    // What stands before the command's name: "[<OPTIONS>]", "[--seed <N>]", or nothing.
    std::string_view before;
    // From the command's name on: "generate [--times <N>]".
    std::string_view usage;
    // The general help's line on it.
    std::string_view summary;
    // The manual's COMMANDS entry it heads, several forms heading one entry: "check --odds".
    std::string_view entry;
};

// Every form of every command, the forms of one command together, in the order of the help.
std::span<const CommandForm> commandTable();

// The command of the name as typed ("generate"); nothing for a word that names none.
std::optional<Command> commandNamed(std::string_view word);

// The usage as typed, its values' brackets dropped: "generate [--times N]".
std::string plainUsage(std::string_view usage);

}  // namespace olvar::cli
