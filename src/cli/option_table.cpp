// SPDX-License-Identifier: MIT
#include "cli/option_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/cli_options.h"
#include "cli/whole_number.h"
#include "common/ascii_case.h"
#include "log/log_entry.h"
#include "log/log_time.h"

namespace olvar::cli {

namespace {

using enum Command;

// Holds the command line's options as one table and the small functions that read their values.
// Each row ties a name to the commands that take it, its help and a reader; findOption picks the
// row for a name and command, and the row's reader then stores the value in the OptionParse it is
// given. A reader returns an empty text on success and the usage error otherwise. The rest turns
// rows and command sets into wording such as "generate, roll and dice" for help and error
// messages.
constexpr std::array<std::string_view, kSeasonCount + 1> kSeasonWords{"", "spring", "summer",
                                                                      "autumn", "winter"};

using Value = const std::string&;

// The position in kSeasonWords is the Season value, so both must keep the same order: "Autumn" is
// lowered, found at index 3 and cast to Season 3. The search starts at index 1, which keeps an
// empty value from matching the blank entry at 0.
std::string readSeason(OptionParse& parse, std::string_view, Value value) {
    const auto found = std::find(kSeasonWords.begin() + 1, kSeasonWords.end(), asciiLowered(value));
    if (found == kSeasonWords.end())
        return "--season takes spring, summer, autumn or winter, not '" + value + "'";
    parse.options.season = static_cast<Season>(found - kSeasonWords.begin());
    // Records that the season was asked for, which the season value alone cannot show when it
    // equals the default.
    parse.options.seasonGiven = true;
    return {};
}

// The 32-bit unsigned type sets the range that the message spells out, so the two have to change
// together.
std::string readSeed(OptionParse& parse, std::string_view, Value value) {
    const auto seed = wholeNumber<std::uint32_t>(value);
    if (!seed) return "--seed takes a whole number from 0 to 4294967295, not '" + value + "'";
    parse.options.seed = *seed;
    return {};
}

// The emptiness test comes first because the number may be dereferenced only when parsing gave
// one. A value of 0 parses but is refused by the second test.
std::string readTimes(OptionParse& parse, std::string_view, Value value) {
    const auto times = wholeNumber<int>(value);
    if (!times || *times < 1)
        return "--times takes a whole number of 1 or more, not '" + value + "'";
    parse.options.times = *times;
    return {};
}

// The words are matched exactly, so "Main" is an error, unlike a season's name. Auto cannot be
// asked for: it is what remains when the option is not given, and "auto" is refused like any other
// word.
std::string readCheckKind(OptionParse& parse, std::string_view, Value value) {
    if (value == "main")
        parse.options.check.as = CheckKind::Main;
    else if (value == "secondary")
        parse.options.check.as = CheckKind::Secondary;
    else if (value == "weather")
        parse.options.check.as = CheckKind::Weather;
    else
        return "--as takes main, secondary or weather, not '" + value + "'";
    return {};
}

// An empty value, as a quoted but unset shell variable gives, ends in a usage error and leaves the
// field untouched.
std::string readPdf(OptionParse& parse, std::string_view, Value value) {
    if (value.empty()) return "--pdf needs a file name";
    parse.options.render.pdf = value;
    return {};
}

// The lowered text is what gets stored, so "A4" arrives as "a4" and later code can compare against
// the two lower-case names. The error quotes the value as it was typed.
std::string readPaper(OptionParse& parse, std::string_view, Value value) {
    const std::string paper = asciiLowered(value);
    if (paper != "a4" && paper != "letter")
        return "--paper takes a4 or letter, not '" + value + "'";
    parse.options.render.paper = paper;
    return {};
}

std::string readLogFile(OptionParse& parse, std::string_view, Value value) {
    if (value.empty()) return "--log needs a file name";
    parse.options.logFile = value;
    return {};
}

// Just the form of the number is checked here, not whether the log has such a session.
std::string readLogSession(OptionParse& parse, std::string_view, Value value) {
    const auto session = wholeNumber<std::int64_t>(value);
    if (!session) return "--session takes a session number, not '" + value + "'";
    parse.options.log.session = *session;
    return {};
}

// Accepts exactly the entries of log::kKinds, case included. The message and the help of --kind
// list the kinds by hand, so a new kind has to be added to both.
std::string readLogKind(OptionParse& parse, std::string_view, Value value) {
    if (std::find(std::begin(log::kKinds), std::end(log::kKinds), value) == std::end(log::kKinds))
        return "--kind takes generate, main, social, vegetation, water, terrain, weather, dice or "
               "journey, not '" +
               value + "'";
    parse.options.log.kind = value;
    return {};
}

// The parsed time serves as a check and is then dropped. The options keep the text as typed, so
// whoever uses it has to parse it again.
std::string readLogSince(OptionParse& parse, std::string_view, Value value) {
    if (!log::parseLocalTime(value))
        return "--since takes a date as YYYY-MM-DD or YYYY-MM-DD HH:MM, not '" + value + "'";
    parse.options.log.since = value;
    return {};
}

// Unlike --times, 0 is allowed here and stands for no limit, so just negative numbers are refused
// after parsing.
std::string readLogLimit(OptionParse& parse, std::string_view, Value value) {
    const auto limit = wholeNumber<int>(value);
    if (!limit || *limit < 0)
        return "--limit takes a number of entries (0 for all), not '" + value + "'";
    parse.options.log.limit = *limit;
    return {};
}

// The slot is a template argument because OptionReader is a plain function pointer and cannot
// carry a captured slot; each slot gets a function of its own. The value is stored unchecked, so a
// bad path is not noticed here.
template <ChartSlot Slot>
std::string readSlotFile(OptionParse& parse, std::string_view, Value value) {
    parse.options.slotFiles[Slot] = value;
    return {};
}

// Works like readSlotFile, with the season as the index.
template <Season Of>
std::string readSeasonFile(OptionParse& parse, std::string_view, Value value) {
    parse.options.seasonFiles[Of] = value;
    return {};
}

// One reader serves several journey rows, so it passes the option's name on for readJourneyOption
// to tell them apart.
std::string readJourney(OptionParse& parse, std::string_view name, Value value) {
    return readJourneyOption(parse.options.journey, name, value);
}

// Shared by the campaign command's own options and by --campaign and --advance, which belong to
// generate and journey too.
std::string readCampaign(OptionParse& parse, std::string_view name, Value value) {
    return readCampaignOption(parse.options.campaign, name, value);
}

// Serves the import and export rows, including their own --as and --format, which are separate
// from the rows of the same names for check and log.
std::string readInterchange(OptionParse& parse, std::string_view name, Value value) {
    return readInterchangeOption(parse.options.interchange, name, value);
}

// The value to set is a template argument so that two options can drive one field: --still writes
// true and --moving writes false to the same flag, and whichever is read last decides.
template <bool CliOptions::*Flag, bool To>
std::string setFlag(OptionParse& parse, std::string_view, Value) {
    parse.options.*Flag = To;
    return {};
}

// Reaches strings that are direct members of CliOptions. A C++ member pointer cannot name a field
// inside a nested struct, which is why log.search, for one, has a reader of its own.
template <std::string CliOptions::*Field>
std::string readText(OptionParse& parse, std::string_view, Value value) {
    parse.options.*Field = value;
    return {};
}

// Keeps the text without parsing it, so a value that is no number causes no error at this point.
std::string readHours(OptionParse& parse, std::string_view, Value value) {
    parse.options.hours = value;
    return {};
}

std::string readOdds(OptionParse& parse, std::string_view, Value) {
    parse.options.check.odds = true;
    return {};
}

std::string readLogSearch(OptionParse& parse, std::string_view, Value value) {
    parse.options.log.search = value;
    return {};
}

std::string readByCampaignDate(OptionParse& parse, std::string_view, Value) {
    parse.options.log.byCampaignDate = true;
    return {};
}

// The value goes to the parse state instead of the options, and unchecked. The row is shared by
// check --odds and log export, which accept different formats: csv belongs to the first and rtf to
// the second.
std::string readFormat(OptionParse& parse, std::string_view, Value value) {
    parse.format = value;
    return {};
}

// "a, b and c"
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last item is joined with " and ", the others with a comma. For three items, i = 1
        // gives ", " and i = 2 gives " and "; two items give "a and b", one stands alone, and an
        // empty list gives an empty text.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

constexpr CommandSet kEvery = kEveryCommand;
// Adds import and export to the usual set. OptionSpec::everyCommand() is still true for it,
// because that test asks whether the set contains kEveryCommand, not whether the two are equal.
constexpr CommandSet kAll{Generate, Roll,    Dice,     Check,  Render,
                          Log,      Journey, Campaign, Import, Export};

// The row order is the help's order, and it also decides which row findOption gives when no
// command is named. A name may appear in several rows, as --as and --format do, but their command
// sets must not overlap, or the later row would not be found for the shared command. An empty
// second field makes the option a flag without a value. The optional last field replaces the
// command names in messages when the option needs a narrower place, such as "render --pdf".
const std::array kOptions{
    // Chart choice and output, read by every command.
    OptionSpec{
        "--charts", "DIR", kEvery,
        "the charts in DIR by kind: the one *.oen (main), *.oes (social), *.oev (vegetation), "
        "*.oew (water), *.oet (terrain), \"Universal Monsters.oem\", \"Universal Animals.oem\", "
        "Spring.oem, Summer.oem, Autumn.oem, Winter.oem (several *.oen files are an error)",
        readText<&CliOptions::chartsDir>},
    OptionSpec{"--main", "F", kEvery, "the main chart, over what --charts found",
               readSlotFile<kMainSlot>},
    OptionSpec{"--social", "F", kEvery, "the social chart, over what --charts found",
               readSlotFile<kSocialSlot>},
    OptionSpec{"--veg", "F", kEvery, "the vegetation chart, over what --charts found",
               readSlotFile<kVegetationSlot>},
    OptionSpec{"--water", "F", kEvery, "the water chart, over what --charts found",
               readSlotFile<kWaterSlot>},
    OptionSpec{"--terrain", "F", kEvery, "the terrain chart, over what --charts found",
               readSlotFile<kTerrainSlot>},
    OptionSpec{"--monsters", "F", kEvery, "the universal monsters chart, over what --charts found",
               readSlotFile<kMonstersSlot>},
    OptionSpec{"--animals", "F", kEvery, "the universal animals chart, over what --charts found",
               readSlotFile<kAnimalsSlot>},
    OptionSpec{"--spring", "F", kEvery, "the spring weather chart, over what --charts found",
               readSeasonFile<kSpring>},
    OptionSpec{"--summer", "F", kEvery, "the summer weather chart, over what --charts found",
               readSeasonFile<kSummer>},
    OptionSpec{"--autumn", "F", kEvery, "the autumn weather chart, over what --charts found",
               readSeasonFile<kAutumn>},
    OptionSpec{"--winter", "F", kEvery, "the winter weather chart, over what --charts found",
               readSeasonFile<kWinter>},
    OptionSpec{"--still", "", kEvery, "the party rests (default --moving)",
               setFlag<&CliOptions::still, true>},
    OptionSpec{"--moving", "", kEvery, "the party travels", setFlag<&CliOptions::still, false>},
    OptionSpec{
        "--hours", "H", kEvery,
        "the hours text, read as the window reads its hours box (default 4, or 2 with --still)",
        readHours},
    OptionSpec{"--season", "S", kEvery, "spring, summer, autumn or winter (default spring)",
               readSeason},
    OptionSpec{
        "--seed", "N", kEvery,
        "repeatable results: the same charts, options and seed (0 to 4294967295) give the same "
        "output on every machine; without it every run differs",
        readSeed},
    OptionSpec{
        "--rtf", "", kEvery,
        "write the RTF document instead of its plain text (one document holding every result "
        "of the run)",
        setFlag<&CliOptions::rtf, true>},
    OptionSpec{"--help", "", kAll, "this help, or a command's with the command",
               setFlag<&CliOptions::help, true>},
    OptionSpec{"--version", "", kAll, "the version and the licence",
               setFlag<&CliOptions::version, true>},
    OptionSpec{
        "--log", "FILE", kEvery,
        "the session log to read or write instead of $XDG_DATA_HOME/Olvar Encounters/log.sqlite "
        "($XDG_DATA_HOME defaulting to ~/.local/share), the window's log",
        readLogFile},

    // The options of some commands.
    OptionSpec{"--record",
               "",
               {Generate, Roll, Dice, Journey},
               "append each result to the session log",
               setFlag<&CliOptions::record, true>},
    OptionSpec{
        "--campaign",
        "FILE",
        {Generate, Roll, Journey},
        "a heading with the campaign's date and time span above the result, the season of its "
        "date unless --season is given, its pinned weather",
        readCampaign},
    OptionSpec{
        "--advance",
        "",
        {Generate, Journey},
        "with --campaign, move the campaign's clock on by the stretch's hours or to the journey's "
        "end",
        readCampaign},
    OptionSpec{"--times",
               "N",
               {Generate, Roll, Dice},
               "how many results, 1 or more (default 1)",
               readTimes},
    OptionSpec{
        "--as",
        "KIND",
        {Check},
        "main, secondary or weather: the kind of every file, instead of the one its extension "
        "and header tell",
        readCheckKind},
    OptionSpec{"--odds",
               "",
               {Check},
               "each row's chances and every hazard instead of the load check",
               readOdds},
    OptionSpec{
        "--format",
        "F",
        {Check, Log},
        "text (default), markdown, csv or json for check --odds; text (default), rtf, markdown "
        "or json for log export",
        readFormat,
        "check --odds and log export"},
    OptionSpec{"--pdf", "OUT.pdf", {Render}, "print the document to a PDF file", readPdf},
    OptionSpec{"--paper",
               "P",
               {Render},
               "a4 or letter (default the locale's paper)",
               readPaper,
               "render --pdf"},
    OptionSpec{"--session", "N", {Log}, "the entries of session N", readLogSession},
    OptionSpec{
        "--kind",
        "K",
        {Log},
        "the entries of kind K: generate, main, social, vegetation, water, terrain, weather, "
        "dice or journey",
        readLogKind},
    OptionSpec{"--search",
               "WORDS",
               {Log},
               "the entries holding every word, at the start of a word or inside one",
               readLogSearch},
    OptionSpec{"--since",
               "DATE",
               {Log},
               "the entries from DATE on: YYYY-MM-DD or YYYY-MM-DD HH:MM, local time",
               readLogSince},
    OptionSpec{"--limit",
               "N",
               {Log},
               "the newest N entries (default 500, 0 for all)",
               readLogLimit,
               "log list"},
    OptionSpec{"--by-campaign-date",
               "",
               {Log},
               "the entries stamped with a campaign's date, the latest campaign moment first; "
               "list gives that date and time in place of the time the entry was logged",
               readByCampaignDate,
               "log list and log export"},
    OptionSpec{"--days",
               "N",
               {Journey, Campaign},
               "the days of the journey, and of a campaign forecast, 1 to 365",
               readJourney,
               "journey"},
    OptionSpec{
        "--plan",
        "PLAN",
        {Journey},
        "each day's segments, such as \"moving 4, moving 4, still 16\", together at most 24 hours",
        readJourney},
    OptionSpec{
        "--start", "HH:MM", {Journey}, "the time each day begins (default 06:00)", readJourney},
    OptionSpec{"--persistence",
               "P",
               {Journey, Campaign},
               "the chance, 0 to 1, that a weather item keeps the day before's text (default 0.5); "
               "campaign forecast takes it too",
               readJourney,
               "journey"},
    OptionSpec{"--daily",
               "CHARTS",
               {Journey},
               "social, veg, water and terrain, separated by commas: rolled once a day",
               readJourney},
    OptionSpec{"--markdown", "", {Journey}, "write Markdown instead of plain text", readJourney},
    OptionSpec{"--calendar",
               "C",
               {Campaign},
               "campaign new: gregorian (default), thirty or a calendar file",
               readCampaign},
    OptionSpec{"--date",
               "D",
               {Campaign},
               "campaign new: the clock's first day; campaign show: the day shown (YEAR-MONTH-DAY)",
               readCampaign},
    OptionSpec{"--latitude",
               "L",
               {Campaign},
               "campaign new: the daylight's latitude in degrees, -90 to 90 (default 45)",
               readCampaign},
    OptionSpec{"--reroll",
               "DATE",
               {Campaign},
               "campaign forecast: roll that pinned day again",
               readCampaign},

    // import and export.
    OptionSpec{
        "--as",
        "KIND",
        {Import, Export},
        "main, social, vegetation, water, terrain, monsters, animals or weather: the chart's kind",
        readInterchange},
    OptionSpec{"--format",
               "F",
               {Import},
               "foundry, csv, markdown or text, instead of the one the source tells",
               readInterchange},
    OptionSpec{"--table",
               "N|NAME",
               {Import},
               "one of several tables, by number, name or block id",
               readInterchange},
    OptionSpec{"--name", "NAME", {Import}, "the chart's name", readInterchange},
    OptionSpec{"--to", "F", {Export}, "foundry, csv or markdown", readInterchange},
    OptionSpec{"--out",
               "FILE",
               {Import, Export},
               "write to FILE instead of standard output; export: a folder takes one file a table "
               "or a chart",
               readInterchange},
};

}  // namespace

// There is no default label, so a compiler that checks switches over enums can point out a command
// added without a name. None yields an empty text, and the results are literals that the caller
// must not free.
const char* commandName(Command command) {
    switch (command) {
        case Generate:
            return "generate";
        case Roll:
            return "roll";
        case Dice:
            return "dice";
        case Check:
            return "check";
        case Render:
            return "render";
        case Log:
            return "log";
        case Journey:
            return "journey";
        case Campaign:
            return "campaign";
        case Import:
            return "import";
        case Export:
            return "export";
        case None:
            break;
    }
    return "";
}

std::string CommandSet::names() const {
    std::vector<std::string> names;
    // Walks the enum by number, which relies on Generate being the first real command and Export
    // the last, without gaps. A command placed after Export would be left out, here and in
    // places(). The names come out in enum order, whatever order the set was written in.
    for (int c = static_cast<int>(Generate); c <= static_cast<int>(Export); ++c)
        if (has(static_cast<Command>(c))) names.emplace_back(commandName(static_cast<Command>(c)));
    return listed(names);
}

// Gives the places as separate items, so that misplacedOption can merge those of several rows
// without repeating one. The row's own wording wins over its command set when it is present.
std::vector<std::string> OptionSpec::places() const {
    std::vector<std::string> out;
    if (where.empty()) {
        for (int c = static_cast<int>(Generate); c <= static_cast<int>(Export); ++c)
            if (commands.has(static_cast<Command>(c)))
                out.emplace_back(commandName(static_cast<Command>(c)));
        return out;
    }
    constexpr std::string_view kAnd = " and ";
    // Splits at each " and ". For "log list and log export" the first cut is at 8, giving "log
    // list"; 13 characters are then dropped, and the rest has no further cut, so it is added whole
    // and the function returns. That return is the loop's one way out. A comma would not split, so
    // the wording in the table has to use " and ".
    for (std::string_view rest = where;;) {
        const auto cut = rest.find(kAnd);
        out.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        rest.remove_prefix(cut + kAnd.size());
    }
}

std::string OptionSpec::appliesTo() const {
    return listed(places());
}

// Speaks for this row alone, as in "--paper applies to render --pdf only". For a name with several
// rows, misplacedOption covers them together.
std::string OptionSpec::misplaced() const {
    return std::string(name) + " applies to " + appliesTo() + " only";
}

// The span points into the table itself, which lasts as long as the program, so callers may keep
// it but own nothing.
std::span<const OptionSpec> optionTable() {
    return kOptions;
}

// For "--as" with Import, the check row is passed over because its set lacks Import, and the later
// row is returned; with None, the check row comes back as the first of that name. The pointer
// refers to the table and is null when nothing matches, so it needs a test before use.
const OptionSpec* findOption(std::string_view name, Command command) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptionSpec& o) {
        return o.name == name && (command == None || o.commands.has(command));
    });
    return found == kOptions.end() ? nullptr : &*found;
}

// The name has to be one from the table, since an unknown one would leave the list of places empty
// and the sentence without its middle.
std::string misplacedOption(std::string_view name) {
    std::vector<std::string> places;
    // Gathers places in table order and skips repeats. For "--format" the first row gives "check
    // --odds" and "log export" and the import row adds "import", so the text reads "--format
    // applies to check --odds, log export and import only". The strings can be moved because
    // places() returns a fresh vector each time.
    for (const OptionSpec& option : kOptions)
        if (option.name == name)
            for (std::string& place : option.places())
                if (std::find(places.begin(), places.end(), place) == places.end())
                    places.push_back(std::move(place));
    return std::string(name) + " applies to " + listed(places) + " only";
}

}  // namespace olvar::cli
