// SPDX-License-Identifier: MIT
#include "cli/command_table.h"

#include <algorithm>
#include <array>

namespace olvar::cli {

namespace {

using enum Command;

// Keeps each way of calling a command as one row of a compile-time table and answers lookups from
// it: a typed word is matched against the rows' commands, and a row's usage is turned from
// marked-up to plain text. The order of the rows is part of the contract. The help prints them as
// they stand, and usageHint compares a name only with the last one it wrote, so a command whose
// rows were split would be listed twice. The array's size follows from the rows, so adding a form
// means adding a row.
constexpr std::array kForms{
    CommandForm{Generate, "[<OPTIONS>]", "generate [--times <N>]", "timed encounter lists",
                "generate"},
    CommandForm{Roll, "[<OPTIONS>]", "roll main|social|veg|water|terrain|weather [--times <N>]",
                "single-chart rolls", "roll"},
    CommandForm{Dice, "[--seed <N>]", "dice open|high|low|d<N>|<X>d<N> [--times <N>]",
                "dice-bar rolls", "dice"},
    CommandForm{Check, "", "check [--as main|secondary|weather] <FILE>...",
                "load chart files and report problems", "check"},
    CommandForm{Check, "[<OPTIONS>]", "check --odds [--format text|markdown|csv|json] <FILE>...",
                "each row's chances and every hazard", "check --odds"},
    CommandForm{Render, "", "render <FILE.rtf> [--pdf <OUT.pdf> [--paper a4|letter]]",
                "a result document as text or PDF", "render"},
    CommandForm{Log, "[--log <FILE>]", "log list [--limit <N>] [<SELECTION>]",
                "the session log's entries, one a line", "log list"},
    CommandForm{Log, "[--log <FILE>]", "log show <ID>...",
                "entries with the parameters that produced them", "log show"},
    CommandForm{Log, "[--log <FILE>]", "log export [--format <F>] [<SELECTION> | <ID>...]",
                "entries as one document", "log export"},
    CommandForm{Log, "[--log <FILE>]", "log check", "the session log's integrity check",
                "log check"},
    CommandForm{Import, "",
                "import <SOURCE> --as <KIND> [--format foundry|csv|markdown|text] "
                "[--table <N|NAME>] [--name <NAME>] [--out <FILE>]",
                "a chart from another tool's table", "import"},
    CommandForm{Export, "",
                "export <CHART>... --to foundry|csv|markdown [--as <KIND>] "
                "[--out <FILE|DIR>]",
                "charts as Foundry, Markdown or CSV tables", "export"},
    CommandForm{Journey, "[<OPTIONS>]",
                "journey --days <N> --plan <PLAN> [--start <HH:MM>] [--persistence <P>] "
                "[--daily social,veg,water,terrain] [--markdown]",
                "days of travel and camp with their weather", "journey"},
    CommandForm{Campaign, "",
                "campaign new <FILE> [--calendar gregorian|thirty|<CALENDAR>] [--date <D>] "
                "[--latitude <L>]",
                "a new campaign: its calendar, clock and daylight", "campaign new"},
    CommandForm{Campaign, "", "campaign show <FILE> [--date <D>]",
                "the campaign's day: date, moons, daylight, weather", "campaign show"},
    CommandForm{Campaign, "", "campaign advance <FILE> 4h|1.5h|90m|2d|<HH:MM>",
                "the campaign's clock moved on", "campaign advance"},
    CommandForm{Campaign, "[<OPTIONS>]", "campaign forecast <FILE> --days <N> [--persistence <P>]",
                "the weather of the days ahead pinned", "campaign forecast"},
    CommandForm{Campaign, "[<OPTIONS>]", "campaign forecast <FILE> --reroll <D>",
                "a pinned day's weather rolled again", "campaign forecast"},
};

}  // namespace

std::span<const CommandForm> commandTable() {
    // The table has static storage and its texts are string literals, so the span and the views in
    // it stay valid as long as the program runs.
    return kForms;
}

// The whole word must match, case included: "Generate" or "gen" names no command.
std::optional<Command> commandNamed(std::string_view word) {
    const auto found = std::find_if(kForms.begin(), kForms.end(), [&](const CommandForm& form) {
        return word == commandName(form.command);
    });
    // The first row found is enough: the four rows of log, for example, all carry the same
    // Command. Command::None has no row, so it is never the answer.
    if (found == kForms.end()) return std::nullopt;
    return found->command;
}

// Drops each angle bracket by itself, without looking for pairs, so "d<N>|<X>d<N>" becomes
// "dN|XdN". Square brackets and bars stay, as they show what is optional and what is a choice. A
// usage therefore cannot hold an angle bracket that is to be printed.
std::string plainUsage(std::string_view usage) {
    std::string out;
    for (const char c : usage)
        if (c != '<' && c != '>') out += c;
    return out;
}

}  // namespace olvar::cli
