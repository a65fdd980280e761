// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_record.h"
#include "cli/campaign_options.h"
#include "cli/interchange_options.h"
#include "cli/journey_options.h"
#include "cli/option_table.h"

namespace olvar::cli {

// What `log` does.
enum class LogAction { List, Show, Export, Check };

// What `check --as` asks for; Auto tells the kind from the file's extension and header.
enum class CheckKind { Auto, Main, Secondary, Weather };

// What `check` reads besides its files.
struct CheckOptions {
    CheckKind as = CheckKind::Auto;  // --as
    bool odds = false;               // --odds
    std::string format = "text";     // --odds --format text|markdown|csv|json
};

// What `render` reads besides its document.
struct RenderOptions {
    std::string pdf;    // --pdf OUT.pdf
    std::string paper;  // --pdf --paper a4|letter; empty: the locale's
};

// What `log` reads: its action, the entries it names and the selection.
struct LogOptions {
    LogAction action = LogAction::List;
    std::vector<std::int64_t> ids;        // log show / export: ID...
    std::optional<std::int64_t> session;  // --session N
    std::string kind;                     // --kind K
    std::string search;                   // --search WORDS
    std::string since;                    // --since DATE, as typed and checked
    bool byCampaignDate = false;          // --by-campaign-date: list in the campaign's order
    std::string format = "text";          // --format text|rtf|markdown|json
    int limit = 500;                      // --limit N: log list's page, 0 for all
};

// Everything the command line says, checked for form but not yet for files: what every command
// reads (the chart choice, the output, the session log's file), then what each command reads of
// its own.
struct CliOptions {
    Command command = Command::None;
    bool help = false;     // --help: the general help, or the command's when a command is named
    bool version = false;  // --version: the version and the licence

    // Chart choice, shared by every command.
    std::string chartsDir;              // --charts DIR
    BySlot<std::string> slotFiles;      // --main ... --animals
    BySeason<std::string> seasonFiles;  // --spring ... --winter
    bool still = false;                 // --still / --moving
    std::optional<std::string> hours;   // --hours H, as typed
    Season season = kSpring;            // --season
    bool seasonGiven = false;           // --season was given (else a campaign's date decides)
    std::optional<std::uint64_t> seed;  // --seed N
    bool rtf = false;                   // --rtf
    std::string logFile;                // --log FILE, else the default log

    // The commands that roll: generate, roll and dice (and journey, for --record).
    int times = 1;        // --times N
    std::string target;   // roll: main|social|veg|water|terrain|weather; dice: open|...|XdN
    bool record = false;  // --record: append each result to the session log

    std::vector<std::string> files;  // check: FILE...; render: FILE.rtf (import, export: below)
    CheckOptions check;
    RenderOptions render;
    LogOptions log;
    JourneyOptions journey;          // journey: --days, --plan, ...
    CampaignOptions campaign;        // campaign, and --campaign on other commands
    InterchangeOptions interchange;  // import and export

    // The hours text the generators read: as given, else 2 when still and 4 when moving.
    std::string hoursText() const { return hours ? *hours : (still ? "2" : "4"); }
};

// A parsed command line, or the reason it could not be parsed (a usage error).
struct ParseOutcome {
    CliOptions options;
    std::string error;  // empty when the command line is well formed
};

// A command line being read: the options so far, and what is checked once the command is known.
struct OptionParse {
    CliOptions& options;
    std::optional<std::string> format;  // --format, whose values depend on the command
};

// Reads the arguments after the program name. Options may stand before or after the command;
// "--name=value" and "--name value" are the same; "--" ends the options.
ParseOutcome parseArguments(const std::vector<std::string>& arguments);

// The die a `dice` target names.
struct DiceTarget {
    enum class Kind { OpenBoth, OpenHigh, OpenLow, Die, SeveralDice } kind = Kind::Die;
    int count = 1;  // SeveralDice: how many
    int size = 0;   // Die, SeveralDice: the number of faces
};

// "open", "high", "low", "dN" or "XdN" with whole N >= 2 and whole X >= 1; nothing otherwise.
std::optional<DiceTarget> parseDiceTarget(const std::string& text);

}  // namespace olvar::cli
