// SPDX-License-Identifier: MIT
// JSON string literals read back by a JSON parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/json_text.h"

namespace olvar {
namespace {

// Each sign that needs an escape, at every place in the eight-byte words the text is read in,
// next to other such signs and to UTF-8.
TEST(JsonString, ReadsBackAsTheTextWhereverTheSignsToEscapeStand) {
    const std::vector<std::string> signs{
        "\"",   "\\",   "\n",   "\r",   "\t",        std::string(1, '\0'),
        "\x01", "\x1f", "\x7f", "\\\"", "\xC3\xA9\\"};
    std::vector<std::string> texts{"",
                                   "plain text with nothing to escape, long enough to span "
                                   "several words of eight bytes"};
    for (const std::string& sign : signs)
        for (std::size_t before = 0; before < 18; ++before)
            for (const std::size_t after : {0, 1, 7, 8, 9})
                texts.push_back(std::string(before, 'a') + sign + std::string(after, 'z') +
                                (before % 3 == 0 ? sign : std::string("\xE2\x80\x94")));
    for (const std::string& text : texts) {
        const std::string literal = jsonString(text);
        EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), text) << literal;
        std::string appended = "[1, ";
        appendJsonString(appended, text);
        appended += "]";
        EXPECT_EQ(nlohmann::json::parse(appended)[1].get<std::string>(), text) << appended;
    }
}

TEST(JsonString, EscapesEachControlCharacterAndKeepsTheRest) {
    for (int c = 0; c < 0x100; ++c) {
        const std::string text(1, static_cast<char>(c));
        const std::string literal = jsonString(text);
        const bool escaped = c < 0x20 || c == '"' || c == '\\';
        EXPECT_EQ(literal.size() > 3, escaped) << c << " " << literal;
        if (c < 0x80) {
            EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), text) << c;
        }
    }
}

}  // namespace
}  // namespace olvar
