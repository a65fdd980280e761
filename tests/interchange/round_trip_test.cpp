// SPDX-License-Identifier: MIT
// Export then import gives the same chart back, for every kind and format; and what the
// exports write reads as their own readers read it (a JSON parser, pandoc, Python's csv).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "interchange/chart_export.h"
#include "interchange/import_helpers.h"
#include "interchange/markup_text.h"
#include "support/folder_test.h"

namespace olvar::testing {
namespace {

using ix::ExportFormat;
using ix::ImportKind;

// Takes sample charts through export and import and compares what comes back, then hands exports
// to outside readers. chartOf parses the constant for a kind, exported writes it, importText reads
// it in the matching sourceFormat, and loaded parses the imported file. RoundTrip does this for
// each pair from everyTrip. The later tests check the links within a region, and let pandoc and
// Python, started by run, read files from a scratch folder. The texts carry quotes, markup, links
// and accented letters, which a format's escaping could lose.
const char* const kMainChart =
    "OlvarWorks - Encounter\r\n"
    "10,5,\"Wolves, \\b hungry\\b0 \"\r\n"
    "15,8,!S\r\n"
    "20,8,\\Orcs\\Goblins {\\i at night}\r\n"
    "30,12,Caf\xc3\xa9 owner & <friends>\r\n"
    "45,30,!C\r\n";

// Serves every kind but main and weather. The semicolon, bar, asterisks and double space each mean
// something in a CSV or Markdown reader and have to survive as text. The last limit is past 100 on
// purpose: on a plain hundred the last row is 97-100, on the open-ended roll 97 and up.
const char* const kSecondaryChart =
    "OlvarWorks - Secondary Encounter\r\n"
    "20,A \\ul marked\\ulnone  stone\r\n"
    "35,!M\r\n"
    "60,\"Reeds; mud, \\i and\\i0  more\"\r\n"
    "96,A 50% chance | or *not*\r\n"
    "140,The end\r\n";

// The literal is split before F because a hex escape takes in every hex digit that follows, and F
// is one.
const char* const kWeatherChart =
    "OlvarWorks - Weather\r\n"
    "\"Cold, 30\xc2\xb0"
    "F\",Dry,Clear,None,\"North wind, 15 mph\"\r\n"
    "Mild,Damp,Overcast,!SU,Calm\r\n"
    "Warm,Humid,\\b Storm\\b0 ,Rain,Gusty\r\n";

// The name is part of what later tests expect, as in "Test main Moving" and the Markdown anchor
// "test-social". The parses are checked with EXPECT because the ASSERT macros return without a
// value, which a function with a result cannot do.
ix::ExportChart chartOf(ImportKind kind) {
    ix::ExportChart chart;
    chart.kind = kind;
    chart.name = std::string("Test ") + ix::kindName(kind);
    if (kind == ImportKind::Weather) {
        EXPECT_FALSE(parseWeatherChart(kWeatherChart, chart.weather));
    } else {
        const bool main = kind == ImportKind::Main;
        EXPECT_FALSE(
            parseEncounterChart(main ? kMainChart : kSecondaryChart, main, chart.record).failure);
    }
    return chart;
}

// Foundry and Markdown exports take a list of charts, here of one, while the CSV export takes a
// single chart. CSV leaves the switch by break, so that the function ends in a return on every
// path; there is no default, so a compiler can warn of a format left out.
std::string exported(const ix::ExportChart& chart, ExportFormat format) {
    switch (format) {
        case ExportFormat::Foundry:
            return ix::exportFoundry({chart}).text;
        case ExportFormat::Markdown:
            return ix::exportMarkdown({chart}).text;
        case ExportFormat::Csv:
            break;
    }
    return ix::exportCsv(chart).text;
}

ix::SourceFormat sourceFormat(ExportFormat format) {
    switch (format) {
        case ExportFormat::Foundry:
            return ix::SourceFormat::Foundry;
        case ExportFormat::Markdown:
            return ix::SourceFormat::Markdown;
        case ExportFormat::Csv:
            break;
    }
    return ix::SourceFormat::Csv;
}

// What a text shows: its characters and their bold, italic and underline.
std::string shown(const ChartEntry& e) {
    // An entry without alternatives passes npos as its split. Comparing the HTML lets the codes in
    // the chart text differ as long as they show the same.
    return ix::markupFromChartText(e.text, e.alternativeSplit.value_or(std::string::npos),
                                   ix::ExportMarkup::Html);
}

struct Trip {
    ImportKind kind;
    ExportFormat format;
};

class RoundTrip : public ::testing::TestWithParam<Trip> {};

TEST_P(RoundTrip, GivesBackTheSameLimitsAndTexts) {
    const auto [kind, format] = GetParam();
    const ix::ExportChart original = chartOf(kind);
    const std::string text = exported(original, format);
    const ix::ChartImport back = importText(text, sourceFormat(format), kind);
    ASSERT_FALSE(back.failure) << notices(back) << "\n" << text;
    // Exported limits are already whole numbers on the right roll, so the import has nothing to
    // round and the odds must match but for floating-point error.
    EXPECT_LT(back.largestDifference, 1e-12) << ix::importReport(back);
    if (kind == ImportKind::Weather) {
        WeatherChart chart;
        ASSERT_FALSE(parseWeatherChart(back.fileText, chart));
        ASSERT_EQ(chart.count(), original.weather.count());
        // Items are numbered from 1, rows from 0. Only the plain words are compared here, so the
        // bold of Storm is not part of this check.
        for (int r = 0; r < chart.count(); ++r)
            for (int item = 1; item <= 5; ++item)
                EXPECT_EQ(ix::plainFromChartText(
                              weatherItemText(chart.rows[static_cast<std::size_t>(r)], item)),
                          ix::plainFromChartText(weatherItemText(
                              original.weather.rows[static_cast<std::size_t>(r)], item)))
                    << r << " " << item;
        // Weather rows have no limits, so the comparison below does not apply to them.
        return;
    }
    const ChartRecord record = loaded(back);
    const auto& rows = original.record.rows;
    // This has to stop the test on a mismatch, since the loop indexes both lists with the same r.
    ASSERT_EQ(record.rows.size(), rows.size()) << back.fileText;
    // The last row of a secondary chart takes every roll above the one before it, whatever its
    // own limit says; that limit is the one thing not carried.
    const std::size_t compared = kind == ImportKind::Main ? rows.size() : rows.size() - 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // For the secondary chart 20, 35, 60 and 96 are compared, and 140 is passed over.
        if (r < compared) {
            EXPECT_EQ(record.rows[r].limit, rows[r].limit) << r;
        }
        EXPECT_EQ(record.rows[r].stillLimit, rows[r].stillLimit) << r;
        EXPECT_EQ(shown(record.rows[r]), shown(rows[r])) << r;
    }
}

// Eight kinds in three formats give 24 trips.
std::vector<Trip> everyTrip() {
    std::vector<Trip> trips;
    for (const ImportKind kind :
         {ImportKind::Main, ImportKind::Social, ImportKind::Vegetation, ImportKind::Water,
          ImportKind::Terrain, ImportKind::Monsters, ImportKind::Animals, ImportKind::Weather})
        for (const ExportFormat format :
             {ExportFormat::Foundry, ExportFormat::Markdown, ExportFormat::Csv})
            trips.push_back({kind, format});
    return trips;
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndFormat, RoundTrip, ::testing::ValuesIn(everyTrip()),
                         [](const ::testing::TestParamInfo<Trip>& info) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // and underscores; kind and format together tell the trips apart.
                             return std::string(ix::kindName(info.param.kind)) + "_" +
                                    ix::exportFormatName(info.param.format);
                         });

// The exports are written to a folder of the test's own for the outside readers.
class ReadBackFolder : public FolderTest {
  protected:
    ReadBackFolder() : FolderTest("olvar-interchange") {}

    std::filesystem::path scratch(const std::string& name, const std::string& content) const {
        return write(name, content);
    }
};
using MarkdownExport = ReadBackFolder;
using CsvExport = ReadBackFolder;

// Returns what a shell command writes to standard output, read in blocks until fread gives 0. The
// exit code is not looked at: a command that cannot run leaves an empty string, which the JSON
// parse in the callers rejects by throwing.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

TEST(FoundryExport, ARegionLinksItsTablesAndTheMainChartIsMovingAndStill) {
    const ix::ExportOutcome out = ix::exportFoundry(
        {chartOf(ImportKind::Main), chartOf(ImportKind::Social), chartOf(ImportKind::Vegetation)});
    const nlohmann::json tables = nlohmann::json::parse(out.text);
    ASSERT_TRUE(tables.is_array());
    // Three charts make four tables, since the main chart is split: 0 is moving, 1 still, 2 social
    // and 3 vegetation.
    ASSERT_EQ(tables.size(), 4U);
    EXPECT_EQ(tables[0]["name"], "Test main Moving");
    EXPECT_EQ(tables[1]["name"], "Test main Still");
    EXPECT_EQ(tables[0]["formula"], "1d100");
    EXPECT_EQ(tables[3]["formula"], "1d100x>=96");
    const auto& moving = tables[0]["results"];
    EXPECT_EQ(moving.back()["text"], "No encounter");
    // The last moving limit is 45, so the added result takes the rolls from 46.
    EXPECT_EQ(moving.back()["range"], nlohmann::json({46, 100}));
    // Row 2 links to the social chart, which is in the region: a link to its table.
    EXPECT_EQ(moving[1]["type"], "document");
    EXPECT_EQ(moving[1]["documentCollection"], "RollTable");
    EXPECT_EQ(moving[1]["documentId"], tables[2]["_id"]);
    EXPECT_EQ(moving[1]["name"], "Test social");
    // The weather change links to nothing exported: a text.
    EXPECT_EQ(moving[4]["type"], "text");
    EXPECT_EQ(moving[4]["text"], "Weather change");
    EXPECT_EQ(moving[0]["description"], "Wolves, <b>hungry</b>");
    // The text goes into HTML, so the ampersand and angle brackets of the chart are escaped, while
    // its bold codes in row 1 become tags.
    EXPECT_EQ(moving[3]["text"], "Caf\xc3\xa9 owner &amp; &lt;friends&gt;");
    // The open-ended chart's last row takes every total above the row before it.
    EXPECT_EQ(tables[3]["results"].back()["range"], nlohmann::json({97, 32767}));
    // Monsters are not in the region: the link names the chart.
    EXPECT_EQ(tables[2]["results"][1]["text"], "U. Monsters");
}

TEST_F(MarkdownExport, PandocReadsTheLookupTable) {
    const std::string md = ix::exportMarkdown({chartOf(ImportKind::Social)}).text;
    const auto path = scratch("social.md", md);
    const nlohmann::json doc =
        nlohmann::json::parse(run("pandoc -f markdown -t json " + shellQuoted(path.string())));
    // Stays null if pandoc took the lines for something other than a table. It points into doc,
    // which has to outlive it.
    const nlohmann::json* table = nullptr;
    for (const auto& block : doc["blocks"])
        if (block["t"] == "Table") table = &block;
    ASSERT_NE(table, nullptr) << md;
    // The wide setting keeps pandoc from wrapping a cell, which would break up the phrases looked
    // for below.
    const std::string plain =
        run("pandoc -f markdown -t plain --columns=200 " + shellQuoted(path.string()));
    EXPECT_NE(plain.find("dice: 1d100"), std::string::npos) << plain;
    EXPECT_NE(plain.find("A 50% chance | or *not*"), std::string::npos) << plain;
    // A social chart is rolled on a plain hundred, so the row after 96 ends at 100 although its
    // own limit is 140.
    EXPECT_NE(plain.find("97-100"), std::string::npos) << plain;
    EXPECT_NE(md.find("\n^test-social\n"), std::string::npos);
}

TEST_F(CsvExport, PythonsCsvReaderReadsIt) {
    const std::string csv = ix::exportCsv(chartOf(ImportKind::Main)).text;
    const auto path = scratch("main.csv", csv);
    // Python prints the rows as JSON, so the fields can be compared exactly. The empty newline
    // setting leaves line ends to the csv module, and the path goes in as an argument, apart from
    // the script's own quoting.
    const std::string json =
        run("python3 -c 'import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], "
            "newline=\"\", encoding=\"utf-8\")))))' " +
            shellQuoted(path.string()));
    const nlohmann::json rows = nlohmann::json::parse(json);
    // A heading, the five rows of the chart and No encounter.
    ASSERT_EQ(rows.size(), 7U) << csv;
    EXPECT_EQ(rows[0], nlohmann::json({"dice: 1d100", "Still", "Text"}));
    // The comma inside the text has not split the field, so its quoting was understood.
    EXPECT_EQ(rows[1], nlohmann::json({"1-10", "1-5", "Wolves, <b>hungry</b>"}));
    // A link keeps its chart form in CSV, where Foundry gets a reference to the table.
    EXPECT_EQ(rows[2][2], "!S");
    // The last limits are 45 moving and 30 still, so the two ranges start at 46 and 31.
    EXPECT_EQ(rows[6], nlohmann::json({"46-100", "31-100", "No encounter"}));
}

}  // namespace
}  // namespace olvar::testing
