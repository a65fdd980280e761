// SPDX-License-Identifier: MIT
#include "charts/text_decoding.h"

#include <gtest/gtest.h>

#include <string>

#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "support/pandoc.h"

namespace olvar {
namespace {

// Checks how chart bytes become ASCII-only RTF text and how the encoding of a file is told from
// its bytes. The decoding and detection tables run through parameterised tests, one case a test.
// Further tests wrap converted text in a result document and read it back, with the project's own
// reader and, where it is installed, with pandoc, so the escapes are judged by what a reader makes
// of them and not only by their spelling. The last tests cover the byte order mark and a sweep
// over all byte values.
struct DecodeCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string expected;
};

// gtest finds this by argument-dependent lookup and prints the case name instead of a dump of the
// object's bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesRtfAscii) {
    EXPECT_EQ(decodeToRtfAscii(GetParam().bytes, GetParam().encoding), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(
        DecodeCase{"AsciiUnchanged", "Orcs {\\b 2d6}", TextEncoding::Utf8, "Orcs {\\b 2d6}"},
        DecodeCase{"EAcuteFromUtf8", "caf\xC3\xA9", TextEncoding::Utf8, "caf\\u233\\'e9"},
        DecodeCase{"EAcuteFromWindows1252", "caf\xE9", TextEncoding::Windows1252, "caf\\u233\\'e9"},
        DecodeCase{"EuroFromWindows1252", "\x80", TextEncoding::Windows1252, "\\u8364\\'80"},
        DecodeCase{"EuroFromUtf8", "\xE2\x82\xAC", TextEncoding::Utf8, "\\u8364\\'80"},
        DecodeCase{"CurlyQuotesFromWindows1252", "\x93x\x94", TextEncoding::Windows1252,
                   "\\u8220\\'93x\\u8221\\'94"},
        DecodeCase{"UndefinedWindows1252ByteKeepsItsValue", "\x81", TextEncoding::Windows1252,
                   "\\u129\\'3f"},
        DecodeCase{"OutsideWindows1252FallsBackToQuestionMark", "\xD0\x96", TextEncoding::Utf8,
                   "\\u1046\\'3f"},
        DecodeCase{"HighUnitsAreNegative", "\xEF\xBF\xBD", TextEncoding::Utf8, "\\u-3\\'3f"},
        DecodeCase{"AstralCharacterIsASurrogatePair", "\xF0\x9F\x90\x89", TextEncoding::Utf8,
                   "\\u-10179\\'3f\\u-9207\\'3f"},
        DecodeCase{"NulDropped", std::string("Wol\0ves", 7), TextEncoding::Utf8, "Wolves"},
        DecodeCase{"ControlsDroppedTabKept", "a\x01\x1B\x7F\tb", TextEncoding::Windows1252, "a\tb"},
        DecodeCase{"StrayByteInUtf8IsTakenAsWindows1252", "\xE9", TextEncoding::Utf8,
                   "\\u233\\'e9"}),
    [](const auto& info) { return std::string(info.param.name); });

// A character outside the code page and the letter after it read back in our reader and in
// pandoc, which takes a bare "?" fallback together with the next character.
TEST(DecodeToRtfAscii, FallbackReadsBackInEveryReader) {
    const std::string text = "\xD0\x96x \xC5\x91y";  // "Жx őy"
    const std::string document = resultDocument(decodeToRtfAscii(text, TextEncoding::Utf8));
    EXPECT_EQ(rtfToPlainText(document), text);
    // Beyond the basic plane as a surrogate pair, which pandoc does not join.
    const std::string dragon = "\xF0\x9F\x90\x89z";
    EXPECT_EQ(rtfToPlainText(resultDocument(decodeToRtfAscii(dragon, TextEncoding::Utf8))), dragon);
    // Without pandoc the test still passes or fails on our own reader alone.
    if (testing::pandocInstalled()) {
        EXPECT_EQ(testing::pandocRead(document, "rtf"), text);
    }
}

// Plain text set into a document: the signs RTF reserves stand as themselves, read back by our
// reader and by pandoc.
TEST(PlainTextToRtf, EscapesWhatRtfReservesAndReadsBackWhole) {
    const std::pair<std::string, std::string> cases[] = {
        {"Greywood.oen", "Greywood.oen"},
        {"{Draft}.oen", "\\{Draft\\}.oen"},
        {"4}", "4\\}"},
        {"C:\\charts\\par", "C:\\\\charts\\\\par"},
        {"Caf\xC3\xA9 {\\b}", "Caf\\u233\\'e9 \\{\\\\b\\}"},
    };
    for (const auto& [text, rtf] : cases) {
        EXPECT_EQ(plainTextToRtf(text), rtf) << text;
        // A brace left bare would open or close a group of the document and upset the text around
        // it, which the exact spelling above would not show by itself.
        const std::string document = resultDocument(plainTextToRtf(text));
        EXPECT_EQ(rtfToPlainText(document), text);
        if (testing::pandocInstalled()) {
            EXPECT_EQ(testing::pandocRead(document, "rtf"), text);
        }
    }
}

struct DetectCase {
    const char* name;
    std::string bytes;
    TextEncoding expected;
};

void PrintTo(const DetectCase& c, std::ostream* os) {
    *os << c.name;
}

class DetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTest, DecidesOnceForTheFile) {
    EXPECT_EQ(detectEncoding(GetParam().bytes), GetParam().expected);
}

// One bad sequence makes the whole file Windows-1252; empty and pure ASCII input counts as UTF-8.
// C0 AF spells the slash, 2F, in two bytes where one is enough. ED A0 80 would be U+D800, a
// surrogate, and F4 90 80 80 would be U+110000, one past the last code point. E2 82 lacks its
// third byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectTest,
    ::testing::Values(DetectCase{"Empty", "", TextEncoding::Utf8},
                      DetectCase{"Ascii", "10,5,Wolves\r\n", TextEncoding::Utf8},
                      DetectCase{"ValidUtf8", "Th\xC3\xA9o \xE2\x82\xAC \xF0\x9F\x90\x89",
                                 TextEncoding::Utf8},
                      DetectCase{"LoneLatinByte", "Th\xE9o", TextEncoding::Windows1252},
                      DetectCase{"OverlongSlash", "\xC0\xAF", TextEncoding::Windows1252},
                      DetectCase{"OverlongThreeBytes", "\xE0\x80\xAF", TextEncoding::Windows1252},
                      DetectCase{"Surrogate", "\xED\xA0\x80", TextEncoding::Windows1252},
                      DetectCase{"BeyondUnicode", "\xF4\x90\x80\x80", TextEncoding::Windows1252},
                      DetectCase{"TruncatedAtEnd", "ok \xE2\x82", TextEncoding::Windows1252},
                      DetectCase{"ContinuationWithoutLead", "\x80", TextEncoding::Windows1252}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextDecoding, ByteOrderMarkIsFound) {
    EXPECT_EQ(utf8ByteOrderMark("\xEF\xBB\xBFOlvar"), "\xEF\xBB\xBF");
    EXPECT_EQ(utf8ByteOrderMark("Olvar"), "");
    // Two of the three bytes are no mark, so nothing is reported.
    EXPECT_EQ(utf8ByteOrderMark("\xEF\xBB"), "");
}

TEST(TextDecoding, EveryByteGivesAscii) {
    std::string all;
    // In rising order no lead byte is followed by a continuation byte, so as UTF-8 all bytes from
    // 80 up are strays and take the fallback path.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        for (const char c : decodeToRtfAscii(all, encoding)) {
            // The cast is needed where char is signed: a byte such as E9 would be negative there
            // and pass as less than 0x80. The lower bound is the tab, the lowest control character
            // that is kept.
            EXPECT_LT(static_cast<unsigned char>(c), 0x80);
            EXPECT_GE(static_cast<unsigned char>(c), 0x09);
        }
    }
}

}  // namespace
}  // namespace olvar
