// SPDX-License-Identifier: MIT
#include "rtf/markdown_text.h"

#include <cstddef>
#include <vector>

namespace olvar {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Escapes what Markdown reads as markup anywhere in a line ("&" would start an entity reference,
// "<" raw HTML), and what starts a heading, list, quote or heading underline at a line's start:
// a leading "#", "-", "+", "=", or a digit run followed by "." or ")".
std::string escaped(std::string_view text, bool atLineStart) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t digits = 0;  // the digits at the line's start so far
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool first = atLineStart && i == 0;
        switch (c) {
            case '\\':
            case '`':
            case '*':
            case '_':
            case '[':
            case ']':
            case '<':
            case '>':
            case '~':
            case '|':
            case '&':
                out += '\\';
                break;
            case '#':
            case '-':
            case '+':
            case '=':
                if (first) out += '\\';
                break;
            case '.':
            case ')':
                if (atLineStart && digits == i && digits > 0) out += '\\';
                break;
            default:
                break;
        }
        if (atLineStart && digits == i && isDigit(c)) ++digits;
        out += c;
    }
    return out;
}

struct Emphasis {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool operator==(const Emphasis&) const = default;
};

// The text of one stretch of the same emphasis, its markers around its non-blank middle.
void writeRun(std::string& out, std::string_view run, Emphasis emphasis, bool& lineStart) {
    const std::size_t first = run.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        out += run;
        return;
    }
    std::size_t last = run.size();
    while (last > first && isBlank(run[last - 1])) --last;
    std::string open;
    if (emphasis.bold) open += "**";
    if (emphasis.italic) open += "*";
    if (emphasis.strike) open += "~~";
    const std::string close(open.rbegin(), open.rend());
    out += run.substr(0, first);
    out += open;
    out += escaped(run.substr(first, last - first), lineStart);
    out += close;
    out += run.substr(last);
    lineStart = false;
}

// One paragraph: runs of the same emphasis joined (underline and size do not show), line breaks
// written only between visible lines.
void writeParagraph(std::string& out, const rtf::Paragraph& paragraph) {
    bool lineStart = true;
    std::size_t pendingBreaks = 0;
    std::string run;
    Emphasis runEmphasis;
    const auto flush = [&] {
        if (run.empty()) return;
        writeRun(out, run, runEmphasis, lineStart);
        run.clear();
    };
    for (const rtf::Run& piece : paragraph.runs) {
        if (piece.lineBreak) {
            flush();
            ++pendingBreaks;
            continue;
        }
        const Emphasis emphasis{piece.style.bold, piece.style.italic, piece.style.strike};
        if (pendingBreaks > 0 || !(emphasis == runEmphasis)) {
            flush();
            for (; pendingBreaks > 0; --pendingBreaks) out += "\\\n";
            if (out.empty() || out.back() == '\n') lineStart = true;
            runEmphasis = emphasis;
        }
        run += piece.text;
    }
    flush();
}

}  // namespace

std::string markdownText(const rtf::Document& document) {
    std::string markdown;
    for (const rtf::Paragraph& paragraph : document.paragraphs) {
        if (paragraph.empty()) continue;
        std::string written;
        writeParagraph(written, paragraph);
        if (written.empty()) continue;
        if (!markdown.empty()) markdown += "\n\n";
        markdown += written;
    }
    return markdown;
}

std::string rtfToMarkdown(std::string_view rtf) {
    return markdownText(rtf::readDocument(rtf));
}

std::string markdownInline(std::string_view plain) {
    std::string oneLine(plain);
    for (char& c : oneLine)
        if (c == '\n' || c == '\r') c = ' ';
    const std::size_t first = oneLine.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    std::size_t last = oneLine.size();
    while (last > first && isBlank(oneLine[last - 1])) --last;
    return escaped(std::string_view(oneLine).substr(first, last - first), true);
}

}  // namespace olvar
