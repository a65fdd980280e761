// SPDX-License-Identifier: MIT
#include "cli/help_text.h"

#include "cli/campaign_options.h"
#include "cli/interchange_commands.h"
#include "cli/option_table.h"

namespace olvar::cli {

namespace {

constexpr const char* kLogHelp =
    "Usage: olvar-encounters-cli [--log FILE] log list [--limit N] [SELECTION]\n"
    "       olvar-encounters-cli [--log FILE] log show ID...\n"
    "       olvar-encounters-cli [--log FILE] log export [--format F] [SELECTION | ID...]\n"
    "       olvar-encounters-cli [--log FILE] log check\n"
    "The session log keeps every result the window shows and every dice-bar roll, and the\n"
    "results of generate, roll, dice and journey given --record. list writes one line an\n"
    "entry (id, time, kind, first line), newest first and grouped by session: the newest\n"
    "N (default 500, 0 for all), with a word on the error stream when there are more; show\n"
    "writes entries with the parameters that produced them; export writes the entries as one\n"
    "document with a heading each, F being text (default), rtf, markdown or json; check\n"
    "reads the whole file through SQLite's integrity check and sets a damaged log aside.\n"
    "SELECTION is any of --session, --kind, --search and --since. The log is the file --log\n"
    "names, else $XDG_DATA_HOME/Olvar Encounters/log.sqlite ($XDG_DATA_HOME defaults to\n"
    "~/.local/share), the window's own log.\n\n";

constexpr const char* kJourneyHelp =
    "Usage: olvar-encounters-cli [OPTIONS] journey --days N --plan PLAN [--start HH:MM]\n"
    "       [--persistence P] [--daily social,veg,water,terrain] [--markdown]\n"
    "Rolls a journey of N days (1 to 365). Every day begins at the start time (default 06:00)\n"
    "and follows the plan: segments such as \"moving 4, moving 4, still 16\", together at most\n"
    "24 hours, each rolled as generate rolls a stretch and timed in clock time. Each day has a\n"
    "weather report of the season; from day 2 on each of its items keeps the day before's text\n"
    "with the chance P (0 to 1, default 0.5) and is otherwise rolled afresh. --daily rolls\n"
    "those secondary charts once a day. The seed is shown in the document; --seed N replays a\n"
    "journey. --markdown writes Markdown instead of plain text. Needs the main and the four\n"
    "secondary charts.\n\n";

}  // namespace

const char* usageHint() {
    return "Usage: olvar-encounters-cli [OPTIONS] "
           "generate|roll|dice|check|render|log|journey|import|export|campaign ... "
           "(olvar-encounters-cli --help for more)";
}

std::string versionText() {
    return std::string("olvar-encounters-cli (Olvar Encounters) ") + OLVAR_VERSION +
           "\n"
           "Copyright (c) The Olvar Encounters authors\n"
           "Licence: MIT, the sample charts included. This is free software: you may use, "
           "copy,\nmodify and share it, and it comes with no warranty "
           "(see /usr/share/doc/olvar-encounters/copyright).\n";
}

namespace {

// One option as the help lists it: its name and value, then its help from the help's column,
// led by the commands it belongs to when withCommands is set.
std::string optionHelp(const OptionSpec& option, bool withCommands) {
    constexpr std::size_t kWidth = 94;
    constexpr std::size_t kHelpColumn = 21;
    std::string out;
    std::string line = "  " + std::string(option.name);
    if (option.takesValue()) line += " " + std::string(option.value);
    if (line.size() + 1 > kHelpColumn) {
        out += line + '\n';
        line.clear();
    }
    line.resize(kHelpColumn, ' ');
    std::string text;
    if (withCommands && !option.everyCommand()) text = option.appliesTo() + ": ";
    text += option.help;
    // The words laid out from the help's column, as many a line as the width takes.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = std::string_view(text).substr(start, end - start);
        if (line.size() > kHelpColumn && line.size() + 1 + word.size() > kWidth) {
            out += line + '\n';
            line.assign(kHelpColumn, ' ');
        } else if (line.size() > kHelpColumn) {
            line += ' ';
        }
        line += word;
        start = end + 1;
    }
    return out + line + '\n';
}

// "Options of check:" and the options that check takes and not every command does; nothing for
// a command without such options.
std::string commandOptions(Command command) {
    std::string lines;
    for (const OptionSpec& option : optionTable())
        if (option.commands.has(command) && !option.everyCommand())
            lines += optionHelp(option, false);
    if (lines.empty()) return lines;
    return std::string("Options of ") + commandName(command) + ":\n" + lines;
}

std::string everyCommandOptions() {
    std::string out = "Options of every command but import and export:\n";
    for (const OptionSpec& option : optionTable())
        if (option.everyCommand()) out += optionHelp(option, false);
    return out;
}

}  // namespace

std::string helpText(Command command) {
    switch (command) {
        case Command::Generate:
            return "Usage: olvar-encounters-cli [OPTIONS] generate [--times N]\n"
                   "Generates the timed encounter list of one stretch of travel or rest, N "
                   "times (default 1),\nthe lists separated by one empty line. Needs the "
                   "main and the four secondary charts.\n\n" +
                   commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Roll:
            return "Usage: olvar-encounters-cli [OPTIONS] roll "
                   "main|social|veg|water|terrain|weather [--times N]\n"
                   "Rolls on one chart as its roll button does, label included, one result "
                   "a line;\nweather reports are separated by an empty line. main is one "
                   "roll on the main chart\nwithout a label, an empty line where it gives "
                   "no encounter.\n\n" +
                   commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Dice:
            return "Usage: olvar-encounters-cli [--seed N] dice open|high|low|dN|XdN [--times N]\n"
                   "Rolls the dice bar's dice, one number a line: open-ended percentile dice "
                   "(open both ends,\nhigh end or low end), one die of N faces, or the sum of "
                   "X dice of N faces (whole N of 2\nor more).\n\n" +
                   commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Check:
            return "Usage: olvar-encounters-cli check [--as main|secondary|weather] FILE...\n"
                   "Loads each chart file as the window would and prints \"FILE: N rows\" or "
                   "\"FILE: failed\".\nThe kind comes from the extension: .oen main; .oes .oev "
                   ".oew .oet secondary; .oem weather\nwhen its first line begins with "
                   "\"OlvarWorks - Weather\", else secondary. Every message the\nwindow would "
                   "show goes to the error stream, then the line and the reason of a problem.\n"
                   "Exit status 1 when a file failed to load.\n\n"
                   "Usage: olvar-encounters-cli [OPTIONS] check --odds [--format "
                   "text|markdown|csv|json] FILE...\n"
                   "Loads the charts of the chart options, then each file over them, so that "
                   "links resolve,\nand writes the exact chance of every row of each file for "
                   "fair dice (main charts moving\nand still), the main chart's chance of an "
                   "encounter per roll, the expected encounters of\na stretch and the chance of "
                   "the 25-entry warning, and every hazard with its line: rows\nno roll "
                   "chooses, links to empty slots or seasons, unknown link letters, endless "
                   "loops,\ntexts that end in a control word, leave braces open, hold \\bin "
                   "or leave bold, italic or\nunderline on. Exit status 1 when a file failed to "
                   "load or has a warning.\n\n" +
                   commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Render:
            return "Usage: olvar-encounters-cli render FILE.rtf [--pdf OUT.pdf [--paper "
                   "a4|letter]]\n"
                   "Writes the plain text of an RTF document as the result view reads it, or "
                   "prints it to\na PDF file as the window's Print does, titled with the "
                   "document's file name, on the\nlocale's paper (Letter in the United States "
                   "and Canada, else A4) or the one --paper\nnames.\n\n" +
                   commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Log:
            return kLogHelp + commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Journey:
            return kJourneyHelp + commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Campaign:
            return campaignHelp() + commandOptions(command) + '\n' + everyCommandOptions();
        case Command::Import:
            return importHelp() + '\n' + commandOptions(command);
        case Command::Export:
            return exportHelp() + '\n' + commandOptions(command);
        case Command::None:
            break;
    }
    std::string options = "Options of the commands:\n";
    for (const OptionSpec& option : optionTable())
        if (!option.everyCommand()) options += optionHelp(option, true);
    return std::string(
               "Usage: olvar-encounters-cli [OPTIONS] COMMAND [ARGUMENTS]\n"
               "Random encounters, weather and dice from Olvar Encounters chart files.\n\n"
               "Commands:\n"
               "  generate [--times N]                 timed encounter lists\n"
               "  roll main|social|veg|water|terrain|weather [--times N]\n"
               "                                       single-chart rolls\n"
               "  dice open|high|low|dN|XdN [--times N] dice-bar rolls\n"
               "  check [--as KIND] FILE...            load chart files and report problems\n"
               "  check --odds [--format F] FILE...    each row's chances and every hazard\n"
               "  render FILE.rtf [--pdf OUT.pdf]      a result document as text or PDF\n"
               "                 [--paper a4|letter]\n"
               "  log list|show|export|check ...       the session log\n"
               "  import SOURCE --as KIND [...]        a chart from another tool's table\n"
               "  export CHART... --to FORMAT [...]    charts as Foundry, Markdown or CSV tables\n"
               "  journey --days N --plan PLAN [...]   days of travel and camp with their "
               "weather\n"
               "  campaign new|show|advance|forecast FILE ...\n"
               "                                       a campaign's calendar, clock and "
               "forecast\n\n") +
           everyCommandOptions() + '\n' + options +
           "\nResults go to standard output, messages to standard error. Exit status: 0 all "
           "well,\n1 a needed chart failed to load or is missing, a check failed, a file could "
           "not be\nread or written or the dice bar gave a message instead of a result, 2 a "
           "usage error.\n";
}

}  // namespace olvar::cli
