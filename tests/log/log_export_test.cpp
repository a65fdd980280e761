// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "log/log_export.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "support/result_entries.h"

namespace olvar::log {
namespace {

// Exports the same two entries, a generated result with an RTF body and a dice roll one second
// later, as text, RTF, Markdown and JSON, and compares the output with literal strings. The
// entries are built anew on each call, so a test may change its own copy. Expected headings come
// from entryHeading(), which leaves the tests independent of most of its wording.
std::vector<LogEntry> twoEntries() {
    LogEntry first = resultEntry(kKindGenerate, "\\b 0:15\\plain\\f2\\fs17  Goblins\\par ",
                                 ChartStore{}, RollChoices{false, "4", "Spring"});
    first.id = 3;
    first.timeMs = 1'700'000'000'000;
    LogEntry second = diceEntry("open-ended d100", "98 + 45 = 143", "143", "150");
    second.id = 4;
    second.timeMs = first.timeMs + 1000;
    return {first, second};
}

TEST(ExportEntries, TextHasAHeadingThenThePlainTextOfEach) {
    const auto entries = twoEntries();
    const std::string text = exportEntries(entries, ExportFormat::Text);
    // Of the two spaces after \fs17 the first only ends the control word, so a single space
    // remains before "Goblins".
    EXPECT_EQ(text, entryHeading(entries[0]) + "\n0:15 Goblins\n\n" + entryHeading(entries[1]) +
                        "\nopen-ended d100: 98 + 45 = 143\nResult 143, total 150\n");
    EXPECT_EQ(entryHeading(entries[0]).rfind("#3 ", 0), 0u);
}

TEST(ExportEntries, RtfIsOneDocumentWithEveryBodyUnderItsHeading) {
    const auto entries = twoEntries();
    const std::string rtf = exportEntries(entries, ExportFormat::Rtf);
    EXPECT_EQ(rtf.rfind(rtfHeader(), 0), 0u);
    // Searching from offset 1 skips the header at the start, so a second header anywhere later
    // would be found.
    EXPECT_EQ(rtf.find(rtfHeader(), 1), std::string::npos);
    EXPECT_EQ(rtfToPlainText(rtf), entryHeading(entries[0]) + "\n0:15 Goblins\n\n" +
                                       entryHeading(entries[1]) +
                                       "\nopen-ended d100: 98 + 45 = 143\nResult 143, total 150");
}

TEST(ExportEntries, MarkdownHeadsEachEntry) {
    const auto entries = twoEntries();
    const std::string markdown = exportEntries(entries, ExportFormat::Markdown);
    // Bold ends at \plain, so the closing asterisks come before the space.
    EXPECT_NE(markdown.find("## " + entryHeading(entries[0]) + "\n\n**0:15** Goblins\n"),
              std::string::npos)
        << markdown;
    EXPECT_NE(markdown.find("## " + entryHeading(entries[1]) +
                            "\n\n**open-ended d100: 98 + 45 = 143**\n\nResult 143"),
              std::string::npos)
        << markdown;
}

TEST(ExportEntries, JsonCarriesTheFieldsWithTextEscaped) {
    auto entries = twoEntries();
    // A quote and backslashes in the values force escaping: Fo"rest must come out as Fo\"rest, and
    // each backslash doubled.
    entries[0].charts = {{"Main", "Fo\"rest", "C:\\charts\\Forest.oen", "00ff"}};
    const std::string json = exportEntries(entries, ExportFormat::Json);
    // Each part is looked for separately, so field order is free but the space after each colon is
    // not.
    for (const char* part :
         {"\"id\": 3", "\"kind\": \"generate\"", "\"still\": false", "\"season\": \"Spring\"",
          "\"name\": \"Fo\\\"rest\"", "\"path\": \"C:\\\\charts\\\\Forest.oen\"",
          "\"parts\": \"98 + 45 = 143\"", "\"total\": \"150\"",
          "\"text\": \"open-ended d100: 98 + 45 = 143\\nResult 143, total 150\""})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    EXPECT_EQ(json.front(), '[');
}

TEST(ExportFormatNamed, KnowsTheFourFormats) {
    EXPECT_EQ(exportFormatNamed("markdown"), ExportFormat::Markdown);
    EXPECT_EQ(exportFormatNamed("json"), ExportFormat::Json);
    EXPECT_EQ(exportFormatNamed("pdf"), std::nullopt);
}

}  // namespace
}  // namespace olvar::log
