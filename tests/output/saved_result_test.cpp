// SPDX-License-Identifier: MIT
#include "output/saved_result.h"

#include <gtest/gtest.h>

#include <string>

namespace olvar {
namespace {

// Checks what is written when a result is saved under a given file name. The name's ending picks
// the source: .rtf takes the RTF, .txt or no known ending takes the plain text, and .md takes
// Markdown made from the RTF. The two constants differ in content, so a mix-up of the sources
// shows in the output. Line endings are checked for each format.
const std::string kRtf = "{\\rtf1\\ansi Wolves\\par Bandits}";
const std::string kPlain = "0:12 Wolves\n3:40 Bandits";

struct NameCase {
    const char* name;
    std::string fileName;
    bool rtf;
};

class SavedResultByName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SavedResultByName, FormatFollowsTheLastFourCharacters) {
    const NameCase& c = GetParam();
    EXPECT_EQ(savesAsRtf(c.fileName), c.rtf);
    // RTF goes out unchanged but for a closing CR LF, while plain text also has its inner line
    // feeds turned into CR LF.
    EXPECT_EQ(savedResultText(c.fileName, kRtf, kPlain),
              c.rtf ? kRtf + "\r\n" : std::string("0:12 Wolves\r\n3:40 Bandits\r\n"));
}

// ".rtf" alone is exactly four characters and counts, while "rtf" is too short to compare and must
// be handled without reading before its start.
INSTANTIATE_TEST_SUITE_P(Names, SavedResultByName,
                         ::testing::Values(NameCase{"LowerRtf", "/tmp/results.rtf", true},
                                           NameCase{"UpperRtf", "/tmp/results.RTF", true},
                                           NameCase{"MixedRtf", "results.rTf", true},
                                           NameCase{"JustTheExtension", ".rtf", true},
                                           NameCase{"Text", "/tmp/results.txt", false},
                                           NameCase{"NoExtension", "/tmp/results", false},
                                           NameCase{"RtfInsideName", "/tmp/results.rtf.txt", false},
                                           NameCase{"NoDot", "/tmp/resultsrtf", false},
                                           NameCase{"Short", "rtf", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedResultText, KeepsExistingCrLfAndEndsWithOne) {
    // The CR LF after a stays single rather than gaining a second CR, and the two bare line feeds
    // after b each become a CR LF.
    EXPECT_EQ(savedResultText("a.txt", kRtf, "a\r\nb\n\nc"), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_EQ(savedResultText("a.txt", kRtf, ""), "\r\n");
}

TEST(SavedResultText, KeepsAccentedLettersAsUtf8) {
    EXPECT_EQ(savedResultText("a.txt", kRtf, "Caf\xC3\xA9"), "Caf\xC3\xA9\r\n");
}

// Plain text keeps the CR LF of the program's files; Markdown ends its lines as the platform
// does.
TEST(SavedResultText, MarkdownEndsItsLinesAsThePlatformDoes) {
    // The plain text is empty here, so Wolves can only come from the RTF.
    const std::string markdown =
        savedResultText("a.md", "{\\rtf1\\ansi {\\b 0:12} Wolves\\par Bandits\\par}", "");
    EXPECT_NE(markdown.find("Wolves"), std::string::npos) << markdown;
#ifdef _WIN32
    EXPECT_NE(markdown.find("\r\n"), std::string::npos) << markdown;
#else
    EXPECT_EQ(markdown.find('\r'), std::string::npos) << markdown;
    EXPECT_EQ(markdown.back(), '\n');
#endif
    EXPECT_NE(savedResultText("a.txt", kRtf, "a\nb").find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace olvar
