// SPDX-License-Identifier: MIT
#include "cli/help_text.h"

#include "cli/campaign_options.h"
#include "cli/command_table.h"
#include "cli/interchange_commands.h"
#include "cli/option_table.h"

namespace olvar::cli {

namespace {

// Builds the texts of --help, --version and the usage hint. Usage lines and option lists are
// generated from the tables of commands and options and wrapped to one width, while the
// descriptions between them are literals broken by hand. helpText puts the parts together: usage,
// description and options for one command, or the list of all commands and options when none is
// named. A new form or option therefore appears by itself, but a changed default or rule must also
// be changed in the literals; the 500 here, for one, is LogOptions' limit.
constexpr const char* kLogHelp =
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

// The closing empty line sets the text off from the options that follow. The other descriptions
// end the same way.
constexpr const char* kJourneyHelp =
    "Rolls a journey of N days (1 to 365). Every day begins at the start time (default 06:00)\n"
    "and follows the plan: segments such as \"moving 4, moving 4, still 16\", together at most\n"
    "24 hours, each rolled as generate rolls a stretch and timed in clock time. Each day has a\n"
    "weather report of the season; from day 2 on each of its items keeps the day before's text\n"
    "with the chance P (0 to 1, default 0.5) and is otherwise rolled afresh. --daily rolls\n"
    "those secondary charts once a day. The seed is shown in the document; --seed N replays a\n"
    "journey. --markdown writes Markdown instead of plain text. Needs the main and the four\n"
    "secondary charts.\n\n";

}  // namespace

// Gives a single line without a closing line break, unlike the other texts here, so the caller has
// to end it.
std::string usageHint() {
    std::string names;
    for (const CommandForm& form : commandTable()) {
        const std::string name = commandName(form.command);
        // Only the last name written is compared, which suffices because a command's forms stand
        // together. With "generate|roll" the part after the bar is "roll"; with a single name
        // rfind finds no bar, and npos + 1 wraps to 0, so the whole text is compared.
        if (names.empty() || names.substr(names.rfind('|') + 1) != name)
            names += (names.empty() ? "" : "|") + name;
    }
    return "Usage: olvar-encounters-cli [OPTIONS] " + names +
           " ... (olvar-encounters-cli --help for more)";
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

// The longest line the wrapping makes, line break not counted. The descriptions written as
// literals do not pass through it.
constexpr std::size_t kWidth = 94;

// The words of text laid out after line, a line being broken before a word that would pass the
// width, each next line starting at column.
std::string wrapped(std::string line, std::string_view text, std::size_t column) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        // Only blanks separate words. A line break inside the text would count as part of a word
        // and upset the measuring.
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // A line may be exactly as long as the width: after 90 characters a word of 3 still fits
        // (90 + 1 + 3 = 94) and one of 4 moves to the next line. A line that does not reach past
        // column is never broken, so a word too long for any line stands alone and runs over
        // instead of looping or leaving an empty line.
        if (line.size() > column && line.size() + 1 + word.size() > kWidth) {
            out += line + '\n';
            line.assign(column, ' ');
        } else if (line.size() > column) {
            // A line padded exactly to column gets no further blank, so the first word begins
            // right at the column.
            line += ' ';
        }
        line += word;
        start = end + 1;
    }
    // The last line is closed too, so the result ends in a line break even for an empty text.
    return out + line + '\n';
}

// "[OPTIONS] generate [--times N]"
std::string formText(const CommandForm& form) {
    std::string text = plainUsage(form.before);
    // Without this test a form with nothing before its name would begin with a blank.
    if (!text.empty()) text += ' ';
    return text + plainUsage(form.usage);
}

// "Usage: olvar-encounters-cli ..." and a line for each further form of the command.
std::string usageLines(Command command) {
    // Four more than the seven characters of "Usage: ", so continued lines are indented past the
    // program's name, which begins at the same place in every form.
    constexpr std::size_t kContinued = 11;
    std::string out;
    for (const CommandForm& form : commandTable())
        if (form.command == command)
            out +=
                wrapped(out.empty() ? "Usage: olvar-encounters-cli" : "       olvar-encounters-cli",
                        formText(form), kContinued);
    return out;
}

// The general help's list of commands: each form, then its line of summary from the column.
std::string commandList() {
    // Continued usage lines are indented by two more than the two blanks a form begins with.
    constexpr std::size_t kUsageContinued = 4;
    constexpr std::size_t kSummaryColumn = 39;
    std::string out = "Commands:\n";
    for (const CommandForm& form : commandTable()) {
        std::string usage = wrapped("  ", plainUsage(form.usage), kUsageContinued);
        // The closing line break is taken off so that the summary can follow on the usage's last
        // line.
        usage.pop_back();
        const auto lastStart = usage.rfind('\n') + 1;  // 0 when the usage is one line
        std::string last = usage.substr(lastStart);
        // What stays in usage is the lines before the last, each with its line break, or nothing.
        usage.erase(lastStart);
        // At least one blank must remain before the summary. "  generate [--times N]" has 22
        // characters and shares its line; "  dice open|high|low|dN|XdN [--times N]" has 39, so it
        // gets a line of its own and the summary starts on the next.
        if (last.size() + 1 > kSummaryColumn) {
            usage += last + '\n';
            last.clear();
        }
        // Pads to the column exactly, which is what makes wrapped start the summary there without
        // adding a blank.
        last.resize(kSummaryColumn, ' ');
        out += usage + wrapped(last, form.summary, kSummaryColumn);
    }
    return out;
}

// One option as the help lists it: its name and value, then its help from the help's column,
// led by the commands it belongs to when withCommands is set.
std::string optionHelp(const OptionSpec& option, bool withCommands) {
    constexpr std::size_t kHelpColumn = 21;
    std::string out;
    std::string line = "  " + std::string(option.name);
    if (option.takesValue()) line += " " + std::string(option.value);
    // Name and value may take up to 20 characters beside the help; from 21 on they stand on their
    // own line and the help begins below them.
    if (line.size() + 1 > kHelpColumn) {
        out += line + '\n';
        line.clear();
    }
    line.resize(kHelpColumn, ' ');
    std::string text;
    // Only the general help asks for the commands. In one command's help the heading already names
    // it.
    if (withCommands && !option.everyCommand()) text = option.appliesTo() + ": ";
    text += option.help;
    return out + wrapped(line, text, kHelpColumn);
}

// "Options of check:" and the options that check takes and not every command does; nothing for
// a command without such options.
std::string commandOptions(Command command) {
    // An option shared by every command is left out only when the command is in kEveryCommand,
    // since its help then prints the shared options separately. Import and export get no such
    // section, so a shared option they do take has to be listed here.
    std::string lines;
    for (const OptionSpec& option : optionTable())
        if (option.commands.has(command) && !(option.everyCommand() && kEveryCommand.has(command)))
            lines += optionHelp(option, false);
    // Returning early avoids a heading with nothing under it.
    if (lines.empty()) return lines;
    return std::string("Options of ") + commandName(command) + ":\n" + lines;
}

std::string everyCommandOptions() {
    // The two exceptions are written out by hand and must agree with kEveryCommand and with the
    // test in helpText.
    std::string out = "Options of every command but import and export:\n";
    for (const OptionSpec& option : optionTable())
        if (option.everyCommand()) out += optionHelp(option, false);
    return out;
}

}  // namespace

namespace {

// What a command's help says between its usage lines and its options.
std::string description(Command command) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a command is added.
    switch (command) {
        case Command::Generate:
            return "Generates the timed encounter list of one stretch of travel or rest, N "
                   "times (default 1),\nthe lists separated by one empty line. Needs the "
                   "main and the four secondary charts.\n\n";
        case Command::Roll:
            return "Rolls on one chart as its roll button does, label included, one result "
                   "a line;\nweather reports are separated by an empty line. main is one "
                   "roll on the main chart\nwithout a label, an empty line where it gives "
                   "no encounter.\n\n";
        case Command::Dice:
            return "Rolls the dice bar's dice, one number a line: open-ended percentile dice "
                   "(open both ends,\nhigh end or low end), one die of N faces, or the sum of "
                   "X dice of N faces (whole N of 2\nor more).\n\n";
        // The extensions and the header line named here describe how the kind is told apart, so a
        // change to that rule has to be made in this text as well.
        case Command::Check:
            return "Loads each chart file as the window would and prints \"FILE: N rows\" or "
                   "\"FILE: failed\".\nThe kind comes from the extension: .oen main; .oes .oev "
                   ".oew .oet secondary; .oem weather\nwhen its first line begins with "
                   "\"OlvarWorks - Weather\", else secondary. Every message the\nwindow would "
                   "show goes to the error stream, then the line and the reason of a problem.\n"
                   "Exit status 1 when a file failed to load.\n\n"
                   "With --odds, loads the charts of the chart options, then each file over "
                   "them, so that links\nresolve, and writes the exact chance of every row of "
                   "each file for fair dice (main charts\nmoving and still), the main chart's "
                   "chance of an encounter per roll, the expected encounters\nof a stretch and "
                   "the chance of the 25-entry warning, and every hazard with its line: rows\nno "
                   "roll chooses, links to empty slots or seasons, unknown link letters, endless "
                   "loops,\ntexts that end in a control word, leave braces open, hold \\bin "
                   "or leave bold, italic or\nunderline on. Exit status 1 when a file failed to "
                   "load or has a warning.\n\n";
        case Command::Render:
            return "Writes the plain text of an RTF document as the result view reads it, or "
                   "prints it to\na PDF file as the window's Print does, titled with the "
                   "document's file name, on the\nlocale's paper (Letter in the United States "
                   "and Canada, else A4) or the one --paper\nnames.\n\n";
        case Command::Log:
            return kLogHelp;
        case Command::Journey:
            return kJourneyHelp;
        case Command::Campaign:
            return campaignHelp();
        case Command::Import:
            // The line break added here and for export gives the empty line that the other
            // descriptions carry in their own text.
            return importHelp() + '\n';
        case Command::Export:
            return exportHelp() + '\n';
        // helpText handles None before it asks for a description, so this case only completes the
        // switch.
        case Command::None:
            break;
    }
    return {};
}

}  // namespace

// Chooses between three layouts. Import and export leave out the shared options, any other command
// shows its own options and then the shared ones, and None gives the general help.
std::string helpText(Command command) {
    if (command == Command::Import || command == Command::Export)
        return usageLines(command) + description(command) + commandOptions(command);
    if (command != Command::None)
        return usageLines(command) + description(command) + commandOptions(command) + '\n' +
               everyCommandOptions();
    // Here each option that is not shared appears once, led by the commands that take it, instead
    // of being repeated under each command.
    std::string options = "Options of the commands:\n";
    for (const OptionSpec& option : optionTable())
        if (!option.everyCommand()) options += optionHelp(option, true);
    // The exit codes described at the end are kExitOk, kExitFailed and kExitUsage, and must be
    // kept in step with them.
    return "Usage: olvar-encounters-cli [OPTIONS] COMMAND [ARGUMENTS]\n"
           "Random encounters, weather and dice from Olvar Encounters chart files.\n\n" +
           commandList() + '\n' + everyCommandOptions() + '\n' + options +
           "\nResults go to standard output, messages to standard error. Exit status: 0 all "
           "well,\n1 a needed chart failed to load or is missing, a check failed, a file could "
           "not be\nread or written or the dice bar gave a message instead of a result, 2 a "
           "usage error.\n";
}

}  // namespace olvar::cli
