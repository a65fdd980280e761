// SPDX-License-Identifier: MIT
#include "editing/chart_document.h"

#include <gtest/gtest.h>

#include "charts/chart_loader.h"
#include "editing/chart_templates.h"

namespace olvar::editing {
namespace {

// Opens chart files from bytes and checks that editing them changes no more than what was edited.
// This helper gives the opened document; if opening fails it records the reason and returns an
// empty document of the same kind, so the test goes on and fails on its own checks too. The tests
// read fields, change, add and move rows, and compare the bytes written with the bytes expected.
// Some feed the result to the chart loaders as well, to prove that what the editor writes is what
// the program reads.
ChartDocument opened(std::string_view bytes, FileKind kind) {
    ChartDocument::Opened open = ChartDocument::open(bytes, kind);
    EXPECT_TRUE(open.document) << open.why;
    return open.document ? *open.document : ChartDocument(kind);
}

// The name becomes part of the test's name, so it may hold letters, digits and underscores but no
// spaces.
struct IdentityCase {
    const char* name;
    FileKind kind;
    std::string bytes;
};

class OpenedAndWritten : public ::testing::TestWithParam<IdentityCase> {};

// Opened and written without a change, every file gives its bytes back.
TEST_P(OpenedAndWritten, GivesTheSameBytes) {
    EXPECT_EQ(opened(GetParam().bytes, GetParam().kind).bytes(), GetParam().bytes);
}

// Each file has something a rewrite could easily lose: the kind of line end, a missing last line
// end, blank lines, spaces around fields, a byte order mark, or quotes that are not needed. Files
// with an unclosed quote or too many fields must open too, and come back as they were.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenedAndWritten,
    ::testing::Values(
        IdentityCase{"Crlf", FileKind::Main,
                     "OlvarWorks - Encounter\r\n10,5,Wolves\r\n25,12,Bandits\r\n"},
        IdentityCase{"Lf", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter v2\n30,Elves\n100,Pilgrims\n"},
        IdentityCase{"NoLastLineEnd", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter\r\n30,Elves\r\n100,Pilgrims"},
        IdentityCase{"MixedLineEndsAndBlankLines", FileKind::Main,
                     "OlvarWorks - Encounter\r\n\r\n10 , 5 ,  Wolves  \n  \r\n20,8,Bears\r"
                     "\r\n\r\n"},
        IdentityCase{"Windows1252", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter\r\n50,Caf\xe9 \x80 5\r\n100,Na\xefve\r\n"},
        IdentityCase{"ByteOrderMark", FileKind::Secondary,
                     "\xEF\xBB\xBFOlvarWorks - Secondary Encounter\r\n50,Caf\xC3\xA9\r\n"},
        IdentityCase{"QuotedTexts", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter\r\n30,\"Samphire, food for 1d4 days\"  "
                     "\r\n\"100\",\"Pilgrims\"\r\n"},
        IdentityCase{"Weather", FileKind::Weather,
                     "OlvarWorks - Weather\r\n\"075\",Damp,Overcast,\"Drizzle, light\",!W\r\n"},
        IdentityCase{"MoreFieldsThanARow", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter\r\n30,Wolves, hungry\r\n"},
        IdentityCase{"UnclosedQuote", FileKind::Secondary,
                     "OlvarWorks - Secondary Encounter\r\n30,\"Wolves\r\n"},
        IdentityCase{"HeaderOnly", FileKind::Main, "OlvarWorks - Encounter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartDocument, ShowsTheFieldsInUtf8WhateverTheFilesEncoding) {
    const ChartDocument w1252 =
        opened("OlvarWorks - Secondary Encounter\r\n50,Caf\xe9 \x80\r\n", FileKind::Secondary);
    EXPECT_EQ(w1252.encoding(), TextEncoding::Windows1252);
    // Row 0 is the first line after the header. Byte E9 becomes the two UTF-8 bytes C3 A9, and 80,
    // the euro sign in Windows-1252, becomes E2 82 AC.
    EXPECT_EQ(w1252.field(0, 1), "Caf\xC3\xA9 \xE2\x82\xAC");
    const ChartDocument quoted =
        opened("OlvarWorks - Secondary Encounter\r\n30,\"Samphire, food\"\r\n40,Wolves, hungry\r\n",
               FileKind::Secondary);
    EXPECT_EQ(quoted.field(0, 1), "Samphire, food");
    // The last field takes the rest of its line, so a comma without quotes stays part of the text.
    EXPECT_EQ(quoted.field(1, 1), "Wolves, hungry");
}

// A changed row is written anew in the file's encoding and line ends; the rows around it keep
// their bytes.
TEST(ChartDocument, WritesAChangedRowInTheFilesEncodingAndLineEnds) {
    ChartDocument document =
        opened("OlvarWorks - Secondary Encounter\n 30 ,Caf\xe9\n100,Rest\n", FileKind::Secondary);
    // setField returns the reason for a refusal and nothing on success, so a false value here
    // means the change was made.
    ASSERT_FALSE(document.setField(1, 1, "Na\xC3\xAFve, \xE2\x82\xAC 5"));
    // Row 0 keeps the spaces around 30. The changed text gets quotes for its comma, the euro sign
    // goes back to the single byte 80, and the line still ends in a bare line feed.
    EXPECT_EQ(document.bytes(),
              "OlvarWorks - Secondary Encounter\n 30 ,Caf\xe9\n100,\"Na\xefve, \x80 5\"\n");
    // The loader reads back what was typed.
    const ChartLoad load = loadChartFromBytes("x", kSocialSlot, document.bytes());
    ASSERT_TRUE(load.chart);
    // The loader gives the text with RTF escapes: the character's number in decimal, then its
    // Windows-1252 byte as a fallback. The euro sign, 20AC in hexadecimal, is 8364.
    EXPECT_EQ(load.chart->rows[1].text, "Na\\u239\\'efve, \\u8364\\'80 5");
}

TEST(ChartDocument, QuotesWhatAReaderWouldOtherwiseCutAndKeepsQuotesItFound) {
    ChartDocument document =
        opened("OlvarWorks - Weather\r\n\"075\",Damp,Overcast,None,Calm\r\n", FileKind::Weather);
    // Without quotes the space at the end would be trimmed on reading, so this text must be quoted
    // although it has no comma.
    ASSERT_FALSE(document.setField(0, 4, "Calm "));
    ASSERT_FALSE(document.setField(0, 1, "Damp, cold"));
    // The quotes around 075 stay even though its row is written anew, and the fields that need
    // none get none.
    EXPECT_EQ(document.bytes(),
              "OlvarWorks - Weather\r\n\"075\",\"Damp, cold\",Overcast,None,\"Calm \"\r\n");
}

// The reason is a fragment to look for in the message, so the rest of the wording can change
// without breaking the test.
struct RefusedCase {
    const char* name;
    std::string bytes;
    std::string text;
    std::string why;
};

class RefusedField : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedField, IsToldAndChangesNothing) {
    ChartDocument document = opened(GetParam().bytes, FileKind::Secondary);
    const std::string before = document.bytes();
    const std::optional<std::string> why = document.setField(0, 1, GetParam().text);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(GetParam().why), std::string::npos) << *why;
    EXPECT_EQ(document.bytes(), before);
    // A new row must obey the same rules as a changed field. Here a value means a refusal, and the
    // bytes must again stay the same.
    EXPECT_TRUE(document.insertRow(0, {"1", GetParam().text}));
    EXPECT_EQ(document.bytes(), before);
}

// The byte E9 alone is not valid UTF-8, so the third file is read as Windows-1252, which has no
// arrow. Quotes can't be written inside a field, and a line break would split the row.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedField,
    ::testing::Values(RefusedCase{"DoubleQuote", "OlvarWorks - Secondary Encounter\r\n1,a\r\n",
                                  "The \"Ogre\"", "double quote"},
                      RefusedCase{"LineBreak", "OlvarWorks - Secondary Encounter\r\n1,a\r\n",
                                  "one\ntwo", "line break"},
                      RefusedCase{"NotInWindows1252",
                                  "OlvarWorks - Secondary Encounter\r\n1,\xe9\r\n",
                                  "\xE2\x86\x92 east", "Windows-1252"}),
    [](const auto& info) { return std::string(info.param.name); });

// The header tells the kind of a file. This one belongs to a main chart, so opening it as a
// secondary one gives no document and a reason that names what was found.
TEST(ChartDocument, RefusesAFileOfAnotherKindWithTheReadersWords) {
    const ChartDocument::Opened open =
        ChartDocument::open("OlvarWorks - Encounter\r\n10,5,Wolves\r\n", FileKind::Secondary);
    EXPECT_FALSE(open.document);
    EXPECT_NE(open.why.find("a main chart"), std::string::npos) << open.why;
}

TEST(ChartDocument, RowsAddedAfterALastLineWithoutItsEndGetLineEnds) {
    ChartDocument document =
        opened("OlvarWorks - Secondary Encounter\n30,Elves", FileKind::Secondary);
    // An index equal to the number of rows adds at the end. The old last row now needs a line end,
    // which is taken from the header's line.
    ASSERT_FALSE(document.insertRow(1, {"100", "Orcs"}));
    EXPECT_EQ(document.bytes(), "OlvarWorks - Secondary Encounter\n30,Elves\n100,Orcs\n");
    // Last again, the row ends the file as it did.
    document.moveRow(1, 0);
    // The missing line end belongs to the end of the file, not to a row: Orcs gets one on moving
    // up and Elves loses its own.
    EXPECT_EQ(document.bytes(), "OlvarWorks - Secondary Encounter\n100,Orcs\n30,Elves");
}

TEST(ChartDocument, GivesTheLineOfEveryRowWithBlankLinesCounted) {
    const ChartDocument document =
        opened("OlvarWorks - Encounter\r\n\r\n10,5,Wolves\r\n\n\r20,8,Bears\r\n", FileKind::Main);
    EXPECT_EQ(document.rowLines(), (std::vector<int>{3, 6}));
}

// A place is either a season, for a weather chart, or a slot for one of the other charts.
struct TemplateCase {
    const char* name;
    ChartPlace place;
};

class Template : public ::testing::TestWithParam<TemplateCase> {};

// Every template loads as its place's chart, without a warning.
TEST_P(Template, LoadsCleanly) {
    const ChartDocument document = chartTemplate(GetParam().place);
    ASSERT_GT(document.rowCount(), 0);
    // Weather charts have a loader of their own, so the kind of place decides which one reads the
    // template.
    if (const Season* season = std::get_if<Season>(&GetParam().place)) {
        static_cast<void>(season);
        const WeatherLoad load = loadWeatherChartFromBytes("new", document.bytes());
        ASSERT_TRUE(load.chart) << load.problem.why;
        // Equal counts show that the loader dropped no row of the template.
        EXPECT_EQ(load.chart->count(), document.rowCount());
        EXPECT_TRUE(load.messages.empty());
    } else {
        const ChartLoad load =
            loadChartFromBytes("new", std::get<ChartSlot>(GetParam().place), document.bytes());
        ASSERT_TRUE(load.chart) << load.problem.why;
        EXPECT_EQ(load.chart->count(), document.rowCount());
        EXPECT_TRUE(load.messages.empty());
        EXPECT_TRUE(load.problem.textWarnings.empty());
    }
    // The added 2 covers the carriage return and line feed, so the header must be the whole first
    // line.
    EXPECT_EQ(document.bytes().substr(0, headerOf(document.kind()).size() + 2),
              std::string(headerOf(document.kind())) + "\r\n");
}

// Winter is the one season in the table.
INSTANTIATE_TEST_SUITE_P(
    Places, Template,
    ::testing::Values(TemplateCase{"Main", kMainSlot}, TemplateCase{"Social", kSocialSlot},
                      TemplateCase{"Vegetation", kVegetationSlot},
                      TemplateCase{"Water", kWaterSlot}, TemplateCase{"Terrain", kTerrainSlot},
                      TemplateCase{"Monsters", kMonstersSlot},
                      TemplateCase{"Animals", kAnimalsSlot}, TemplateCase{"Weather", kWinter}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvar::editing
