/*
 * Builds the content of a saved result. The file name alone picks the form: RTF is copied
 * unchanged, while plain text first has its line ends converted. Both then get one closing CR LF.
 */
#include "output/saved_result.h"

#include <algorithm>
#include <cctype>

namespace olvar {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The view separates lines by "\n"; the program's files end their lines with CR LF.
std::string withCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\n" that already follows "\r" gets no second one: "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
        result += text[i];
    }
    return result;
}

}  // namespace

bool savesAsRtf(std::string_view fileName) {
    constexpr std::string_view kRtf = ".RTF";
    // Must come before the subtraction below, which would wrap around for a shorter name.
    if (fileName.size() < kRtf.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - kRtf.size());
    return std::equal(tail.begin(), tail.end(), kRtf.begin(), [](char a, char b) {
        // The cast matters: std::toupper is undefined for negative char values.
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

std::string savedResultText(std::string_view fileName, std::string_view rtf,
                            std::string_view plainText) {
    std::string text = savesAsRtf(fileName) ? std::string(rtf) : withCrLf(plainText);
    text += kLineEnd;
    return text;
}

}  // namespace olvar
