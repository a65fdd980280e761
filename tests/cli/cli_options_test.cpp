// SPDX-License-Identifier: MIT
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace olvar::cli {
namespace {

// Runs the command line parser over three tables: argument lists that must parse, argument lists
// that must be refused, and dice words that must give a kind, a count and a size. Each table has a
// row struct, a PrintTo for failure messages, an empty fixture class and one test body that
// GoogleTest runs once per row. An accepted row carries a predicate, because each row looks at
// different fields of the options; a refused row carries a piece of the expected reason. The rows
// share no state, so their order does not matter to the results.
struct ParseCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    // The words as typed after the program's name, which is not among them.
    std::vector<std::string> arguments;
    std::function<bool(const CliOptions&)> holds;  // what the parsed options must show
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failure would show the row as a dump of its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepts, GivesTheOptions) {
    const ParseOutcome outcome = parseArguments(GetParam().arguments);
    // Comparing with "" instead of asking whether the reason is empty puts the parser's own reason
    // into the failure message. The assertion ends the test here, so the predicate is not asked
    // about the options of a refused line.
    ASSERT_EQ(outcome.error, "");
    // A failure says only that the predicate was false, not which of its joined conditions failed.
    EXPECT_TRUE(GetParam().holds(outcome.options));
}

// The generator at the end names each test after its row, as in
// Table/ParseAccepts.GivesTheOptions/GenerateDefaults, so one row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseAccepts,
    ::testing::Values(
        ParseCase{"GenerateDefaults",
                  {"generate"},
                  [](const CliOptions& o) {
                      // The default for the hours depends on the mode: "4" here, "2" once --still
                      // is given. The later of --still and --moving decides, so giving both in
                      // that order leads back to "4". Hours that are given come back as typed,
                      // "1.5 hours" included, so hoursText() is compared as text and not as a
                      // number.
                      return o.command == Command::Generate && o.times == 1 && !o.still &&
                             o.season == kSpring && !o.seed && !o.rtf && o.hoursText() == "4";
                  }},
        ParseCase{"StillHoursDefaultTwo",
                  {"--still", "generate"},
                  [](const CliOptions& o) { return o.still && o.hoursText() == "2"; }},
        ParseCase{"MovingAfterStillWins",
                  {"--still", "--moving", "generate"},
                  [](const CliOptions& o) { return !o.still && o.hoursText() == "4"; }},
        ParseCase{"HoursKeptAsTyped",
                  {"generate", "--hours", "1.5 hours"},
                  [](const CliOptions& o) { return o.hoursText() == "1.5 hours"; }},
        ParseCase{"OptionsAfterCommandAndEqualsForm",
                  {"generate", "--times=3", "--seed=42", "--season", "Winter", "--rtf"},
                  [](const CliOptions& o) {
                      // Both ways to give a value are mixed on purpose: --times=3 and --seed=42
                      // carry it in the same word, --season takes the next one. "Winter" with a
                      // capital must still give kWinter.
                      return o.times == 3 && o.seed == 42u && o.season == kWinter && o.rtf;
                  }},
        ParseCase{"ChartsAndEveryChartOption",
                  {"--charts", "dir", "--main",    "m.oen", "--social",   "s",  "--veg",     "v",
                   "--water",  "w",   "--terrain", "t",     "--monsters", "um", "--animals", "ua",
                   "--spring", "sp",  "--summer",  "su",    "--autumn",   "au", "--winter",  "wi",
                   "generate"},
                  [](const CliOptions& o) {
                      // Each option gets a different value, so two options that filled each
                      // other's slot would fail the row. The seasons have an array of their own,
                      // indexed by season, beside the one for the chart slots. All options stand
                      // before the command here, so the parser has to accept them without knowing
                      // the command yet.
                      return o.chartsDir == "dir" && o.slotFiles[kMainSlot] == "m.oen" &&
                             o.slotFiles[kSocialSlot] == "s" &&
                             o.slotFiles[kVegetationSlot] == "v" &&
                             o.slotFiles[kWaterSlot] == "w" && o.slotFiles[kTerrainSlot] == "t" &&
                             o.slotFiles[kMonstersSlot] == "um" &&
                             o.slotFiles[kAnimalsSlot] == "ua" && o.seasonFiles[kSpring] == "sp" &&
                             o.seasonFiles[kSummer] == "su" && o.seasonFiles[kAutumn] == "au" &&
                             o.seasonFiles[kWinter] == "wi";
                  }},
        ParseCase{"RollTarget",
                  {"roll", "weather", "--times", "2"},
                  [](const CliOptions& o) {
                      // The word after roll becomes the target, and --times counts for roll as it
                      // does for generate.
                      return o.command == Command::Roll && o.target == "weather" && o.times == 2;
                  }},
        ParseCase{
            "DiceTarget",
            {"dice", "3d6"},
            [](const CliOptions& o) { return o.command == Command::Dice && o.target == "3d6"; }},
        ParseCase{"CheckFilesAndKind",
                  {"check", "--as", "weather", "a.oem", "b.oem"},
                  [](const CliOptions& o) {
                      // "weather" is the value of --as and must not turn up among the files; the
                      // two remaining words do, in the order typed.
                      return o.check.as == CheckKind::Weather &&
                             o.files == std::vector<std::string>{"a.oem", "b.oem"};
                  }},
        ParseCase{"CheckOddsFormat",
                  {"check", "--odds", "--format=json", "a.oen"},
                  [](const CliOptions& o) { return o.check.odds && o.check.format == "json"; }},
        ParseCase{"CheckOddsDefaultsToText",
                  {"check", "a.oen", "--odds"},
                  [](const CliOptions& o) { return o.check.odds && o.check.format == "text"; }},
        ParseCase{
            "DoubleDashEndsOptions",
            {"check", "--", "--odd.oen"},
            [](const CliOptions& o) { return o.files == std::vector<std::string>{"--odd.oen"}; }},
        ParseCase{"RenderPdf",
                  {"render", "r.rtf", "--pdf", "out.pdf"},
                  [](const CliOptions& o) {
                      // The value of --pdf stays out of the files, so the first file is still the
                      // RTF to read. A second file would be refused, as the RenderTwoFiles row
                      // below shows.
                      return o.command == Command::Render && o.files.front() == "r.rtf" &&
                             o.render.pdf == "out.pdf";
                  }},
        ParseCase{"ImportOptionsStandBeforeOrAfterTheCommand",
                  {"--as", "social", "import", "s.csv", "--table=2", "--out", "o.oes"},
                  [](const CliOptions& o) {
                      // --as comes before the command it belongs to, so its meaning can be settled
                      // only once import has been seen: for check it fills check.as, for import
                      // interchange.kind. The source file likewise goes to interchange.files, not
                      // to the files that check and render use. Without --format the source stays
                      // unset.
                      return o.command == Command::Import &&
                             o.interchange.kind == interchange::ImportKind::Social &&
                             o.interchange.files == std::vector<std::string>{"s.csv"} &&
                             o.interchange.tableText() == "2" &&
                             o.interchange.outPath() == "o.oes" && !o.interchange.source;
                  }},
        ParseCase{"ImportFormatNamed",
                  {"import", "t.md", "--as", "weather", "--format", "markdown", "--name", "Sky"},
                  [](const CliOptions& o) {
                      // With import, --format names the format of the source file; with check
                      // --odds the same option names the format of the output and goes to
                      // check.format.
                      return o.interchange.kind == interchange::ImportKind::Weather &&
                             o.interchange.source == interchange::SourceFormat::Markdown &&
                             o.interchange.nameText() == "Sky";
                  }},
        ParseCase{"ExportChartsWithoutKind",
                  {"export", "a.oen", "b.oes", "--to", "markdown"},
                  [](const CliOptions& o) {
                      // Export may leave the kind open and take several files, whereas import is
                      // refused without --as. The empty kind is part of what this row checks.
                      return o.command == Command::Export &&
                             o.interchange.target == interchange::ExportFormat::Markdown &&
                             !o.interchange.kind &&
                             o.interchange.files == std::vector<std::string>{"a.oen", "b.oes"};
                  }},
        ParseCase{"HelpAlone",
                  {"--help"},
                  [](const CliOptions& o) { return o.help && o.command == Command::None; }},
        ParseCase{"HelpOfCommandSkipsItsChecks",
                  {"roll", "--help"},
                  [](const CliOptions& o) { return o.help && o.command == Command::Roll; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A command line that must be refused. The argument list may be empty, which is how the NoCommand
// row is written.
struct RejectCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string errorPart;  // a part of the reason given
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParseRejects, GivesTheReason) {
    const ParseOutcome outcome = parseArguments(GetParam().arguments);
    // Looks for a part of the reason, so the wording around it may change freely. A line that
    // parses has an empty reason, in which no non-empty part can be found, so wrong acceptance
    // fails here too. An empty errorPart would match everything and check nothing.
    EXPECT_NE(outcome.error.find(GetParam().errorPart), std::string::npos) << outcome.error;
}

// A short part such as "--times" proves only that the reason names the option: "--times needs a
// value" would satisfy it as well. Rows that care about the exact rule quote more of the sentence.
// The same words, generate --as main, stand twice for this reason, once with "--as" alone and once
// with the list of commands that take the option.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseRejects,
    ::testing::Values(
        RejectCase{"NoCommand", {}, "no command"},
        RejectCase{"UnknownCommand", {"fly"}, "unknown command 'fly'"},
        RejectCase{"UnknownOption", {"generate", "--fast"}, "unknown option --fast"},
        RejectCase{"MissingValue", {"generate", "--times"}, "--times needs a value"},
        RejectCase{"ValueOnFlag", {"generate", "--still=yes"}, "takes no value"},
        RejectCase{"TimesZero", {"generate", "--times", "0"}, "--times"},
        RejectCase{"TimesNotANumber", {"generate", "--times", "3x"}, "--times"},
        RejectCase{"TimesNegative", {"generate", "--times", "-2"}, "--times"},
        RejectCase{"SeedNotWhole", {"generate", "--seed", "1.5"}, "--seed"},
        RejectCase{"SeasonUnknown", {"generate", "--season", "monsoon"}, "monsoon"},
        RejectCase{"RollWithoutChart", {"roll"}, "roll takes"},
        RejectCase{"RollUnknownChart", {"roll", "sky"}, "'sky'"},
        RejectCase{"DiceSizeOne", {"dice", "d1"}, "'d1'"},
        RejectCase{"DiceNoCount", {"dice", "0d6"}, "'0d6'"},
        RejectCase{"DiceFraction", {"dice", "d6.5"}, "'d6.5'"},
        RejectCase{"DiceWord", {"dice", "many"}, "'many'"},
        RejectCase{"GenerateExtraWord", {"generate", "now"}, "generate takes no argument"},
        RejectCase{"CheckWithoutFile", {"check"}, "at least one"},
        RejectCase{"CheckKindUnknown", {"check", "--as", "music", "a.oen"}, "--as"},
        RejectCase{"AsOutsideCheck", {"generate", "--as", "main"}, "--as"},
        RejectCase{"PdfOutsideRender", {"generate", "--pdf", "x.pdf"}, "--pdf"},
        RejectCase{"OddsOutsideCheck", {"generate", "--odds"}, "--odds"},
        RejectCase{"FormatNoOdds",
                   {"check", "--format", "csv", "a"},
                   "--format applies to check --odds, log export and import only"},
        RejectCase{"FormatUnknown", {"check", "--odds", "--format", "x"}, "'x'"},
        RejectCase{"TimesOnCheck", {"check", "a.oen", "--times", "2"}, "--times"},
        RejectCase{"RenderTwoFiles", {"render", "a.rtf", "b.rtf"}, "one RTF file"},
        RejectCase{"ImportWithoutSource", {"import", "--as", "main"}, "one source file"},
        RejectCase{"ImportWithoutKind", {"import", "s.csv"}, "import needs --as"},
        RejectCase{"ImportKindGivenTwice",
                   {"import", "s.csv", "--as", "main", "--as=social"},
                   "option --as given twice"},
        RejectCase{"ImportKindUnknown", {"import", "s.csv", "--as", "secondary"}, "'secondary'"},
        RejectCase{
            "ImportFormatUnknown", {"import", "s.csv", "--as", "main", "--format", "xml"}, "'xml'"},
        RejectCase{"ExportWithoutTarget", {"export", "a.oen"}, "export needs --to"},
        RejectCase{"ExportTargetUnknown", {"export", "a.oen", "--to", "pdf"}, "'pdf'"},
        RejectCase{"ExportTakesNoSourceFormat",
                   {"export", "a.oen", "--to", "csv", "--format", "csv"},
                   "--format applies to"},
        RejectCase{"ChartChoiceOnImport",
                   {"import", "s.csv", "--as", "main", "--seed", "1"},
                   "--seed applies to generate"},
        RejectCase{
            "ExportOptionElsewhere", {"generate", "--to", "csv"}, "--to applies to export only"},
        RejectCase{"KindOfEveryTakerNamed",
                   {"generate", "--as", "main"},
                   "--as applies to check, import and export only"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dice word and what it must be read as. Words that must be refused, such as d1 or 0d6, stand in
// the table above, where they go through the whole parser.
struct DiceCase {
    const char* text;
    // Tells apart words that roll the same die: "d20" alone is a Die, "1d20" is SeveralDice with a
    // count of one.
    DiceTarget::Kind kind;
    // Stays 1 where the word gives no count, for the open rolls as well as for a single die.
    int count;
    // The number after the d, or 0 for the open rolls, whose words give no size.
    int size;
};

void PrintTo(const DiceCase& c, std::ostream* os) {
    *os << c.text;
}

class DiceTargets : public ::testing::TestWithParam<DiceCase> {};

TEST_P(DiceTargets, Parse) {
    const auto target = parseDiceTarget(GetParam().text);
    // Has to stop the test, because the lines below read through target and an empty one must not
    // be dereferenced.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->kind, GetParam().kind);
    EXPECT_EQ(target->count, GetParam().count);
    EXPECT_EQ(target->size, GetParam().size);
}

// There is no name generator here, so the tests are numbered from 0 in row order, and a row put in
// the middle renumbers those after it. d2 is the smallest size that is accepted, since d1 is
// refused above. D7 covers both the capital letter and a size that ordinary dice do not have.
INSTANTIATE_TEST_SUITE_P(Table, DiceTargets,
                         ::testing::Values(DiceCase{"open", DiceTarget::Kind::OpenBoth, 1, 0},
                                           DiceCase{"high", DiceTarget::Kind::OpenHigh, 1, 0},
                                           DiceCase{"low", DiceTarget::Kind::OpenLow, 1, 0},
                                           DiceCase{"d2", DiceTarget::Kind::Die, 1, 2},
                                           DiceCase{"d100", DiceTarget::Kind::Die, 1, 100},
                                           DiceCase{"D7", DiceTarget::Kind::Die, 1, 7},
                                           DiceCase{"3d6", DiceTarget::Kind::SeveralDice, 3, 6},
                                           DiceCase{"1d20", DiceTarget::Kind::SeveralDice, 1, 20}));

}  // namespace
}  // namespace olvar::cli
