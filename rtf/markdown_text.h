// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "rtf/sink.h"

namespace olvar {

// An RTF document as Markdown (CommonMark): bold as **…**, italic as *…*, struck text as ~~…~~,
// paragraphs separated by a blank line, line breaks as a backslash at the line's end. Characters
// that Markdown would read as markup are escaped; underlining and sizes have no Markdown form and
// are left out. Trailing empty paragraphs are dropped, as in the plain text.
std::string rtfToMarkdown(std::string_view rtf);

namespace rtf {

class MarkdownSink : public Sink {
  public:
    void text(std::string_view utf8, const CharFormat& format) override;
    void lineBreak(const CharFormat& format) override;
    void paragraphEnd(const ParagraphFormat& format, const CharFormat& mark) override;
    void documentEnd(const ParagraphFormat& format) override;

    std::string take();

  private:
    struct Emphasis {
        bool bold = false;
        bool italic = false;
        bool strike = false;
        bool operator==(const Emphasis&) const = default;
    };
    // Writes the run collected so far with its markers around its non-blank middle.
    void flushRun();
    void startLine();

    std::string markdown_;
    std::string run_;
    Emphasis runEmphasis_;
    bool lineStart_ = true;
    std::size_t pendingParagraphs_ = 0;
    bool pendingLineBreak_ = false;
};

}  // namespace rtf
}  // namespace olvar
