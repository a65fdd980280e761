// SPDX-License-Identifier: MIT
#include "rtf/markdown_text.h"

#include "rtf/reader.h"

namespace olvar {

namespace rtf {

namespace {

// Escapes what Markdown reads as markup anywhere in a line, and a leading "#", "-", "+", ">" or
// "1." that would start a heading, list or quote.
std::string escaped(std::string_view text, bool atLineStart) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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
                out += '\\';
                break;
            case '#':
            case '-':
            case '+':
                // Only blanks may stand before it: "- a - b" becomes "\- a - b".
                if (atLineStart && out.find_first_not_of(' ') == std::string::npos) out += '\\';
                break;
            case '.':
                // Only digits may stand before it: "12. x" becomes "12\. x", while "v1.2" stays as
                // it is.
                if (atLineStart && !out.empty() &&
                    out.find_first_not_of("0123456789") == std::string::npos)
                    out += '\\';
                break;
            default:
                break;
        }
        out += c;
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// Writes the separator owed before new content. However many paragraph ends are pending, they give
// one blank line, and none at all while the output is still empty.
void MarkdownSink::startLine() {
    if (pendingParagraphs_ > 0) {
        if (!markdown_.empty()) markdown_ += "\n\n";
        pendingParagraphs_ = 0;
        pendingLineBreak_ = false;
        lineStart_ = true;
    } else if (pendingLineBreak_) {
        markdown_ += "\\\n";
        pendingLineBreak_ = false;
        lineStart_ = true;
    }
}

void MarkdownSink::text(std::string_view utf8, const CharFormat& format) {
    const Emphasis emphasis{format.bold, format.italic, format.strike};
    // Text of equal emphasis joins the current run, so a word split by the reader gets one pair of
    // markers. On a change the order counts: the old run is flushed with its own emphasis, then
    // the break is written, and only then is the new emphasis set.
    if (pendingParagraphs_ > 0 || pendingLineBreak_ || !(emphasis == runEmphasis_)) {
        flushRun();
        startLine();
        runEmphasis_ = emphasis;
    }
    run_ += utf8;
}

void MarkdownSink::flushRun() {
    if (run_.empty()) return;
    const std::size_t first = run_.find_first_not_of(" \t");
    // Markers around blanks alone would show as literal characters. lineStart_ stays set, so a "#"
    // in the next run is still escaped.
    if (first == std::string::npos) {
        markdown_ += run_;
        run_.clear();
        return;
    }
    std::size_t last = run_.size();
    while (last > first && isBlank(run_[last - 1])) --last;
    std::string open;
    if (runEmphasis_.bold) open += "**";
    if (runEmphasis_.italic) open += "*";
    if (runEmphasis_.strike) open += "~~";
    // Reversing the characters nests the markers properly: "***~~" closes with "~~***".
    const std::string close(open.rbegin(), open.rend());
    // Outer blanks stay outside the markers, since "** a **" is not bold in CommonMark; a bold " a
    // " becomes " **a** ".
    markdown_ += run_.substr(0, first);
    markdown_ += open;
    markdown_ += escaped(std::string_view(run_).substr(first, last - first), lineStart_);
    markdown_ += close;
    markdown_ += run_.substr(last);
    lineStart_ = false;
    run_.clear();
}

void MarkdownSink::lineBreak(const CharFormat&) {
    flushRun();
    // Writes a break still pending from before, so two in a row give two backslash lines rather
    // than one.
    startLine();
    pendingLineBreak_ = true;
}

void MarkdownSink::paragraphEnd(const ParagraphFormat&, const CharFormat&) {
    flushRun();
    // The paragraph end replaces a line break directly before it.
    pendingLineBreak_ = false;
    ++pendingParagraphs_;
}

void MarkdownSink::documentEnd(const ParagraphFormat&) {
    flushRun();
}

std::string MarkdownSink::take() {
    flushRun();
    return std::move(markdown_);
}

}  // namespace rtf

std::string rtfToMarkdown(std::string_view rtf) {
    rtf::MarkdownSink sink;
    rtf::read(rtf, sink);
    return sink.take();
}

}  // namespace olvar
