// SPDX-License-Identifier: MIT
#include "output/saved_result.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "rtf/markdown_text.h"

namespace olvar {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The view separates lines by "\n"; the program's files end their lines with CR LF.
std::string withCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
        result += text[i];
    }
    return result;
}

// Markdown is read by tools of the platform it is written on, so it ends its lines as the
// platform does, as the log's exports do.
std::string withPlatformLineEnds(std::string_view text) {
#ifdef _WIN32
    return withCrLf(text) + std::string(kLineEnd);
#else
    std::string result;
    result.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    return result + '\n';
#endif
}

// Whether the name ends in the upper-case extension, compared without case.
bool endsWithExtension(std::string_view fileName, std::string_view extension) {
    if (fileName.size() < extension.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

}  // namespace

bool savesAsRtf(std::string_view fileName) {
    return endsWithExtension(fileName, ".RTF");
}

bool savesAsMarkdown(std::string_view fileName) {
    return endsWithExtension(fileName, ".MD");
}

std::string nameWithFilterExtension(std::string_view fileName, int filterIndex) {
    std::string name(fileName);
    const std::size_t folderEnd = name.find_last_of("/\\");
    const std::size_t filePart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    if (filePart >= name.size() || name.find('.', filePart) != std::string::npos) return name;
    constexpr std::array<std::string_view, 3> kExtensions{".rtf", ".txt", ".md"};
    if (filterIndex >= 1 && filterIndex <= 3)
        name += kExtensions[static_cast<std::size_t>(filterIndex - 1)];
    return name;
}

std::string suggestedSaveName(std::string_view mainChartName, std::string_view date) {
    const std::string_view name = mainChartName.empty() ? "Encounters" : mainChartName;
    return std::string(name) + " " + std::string(date) + ".rtf";
}

std::string savedResultText(std::string_view fileName, std::string_view rtf,
                            std::string_view plainText) {
    if (savesAsMarkdown(fileName)) return withPlatformLineEnds(rtfToMarkdown(rtf));
    std::string text = savesAsRtf(fileName) ? std::string(rtf) : withCrLf(plainText);
    text += kLineEnd;
    return text;
}

}  // namespace olvar
