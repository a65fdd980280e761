// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "rtf/sink.h"

namespace olvar {

// The visible characters of an RTF document as UTF-8, paragraphs separated by "\n", without the
// final paragraph break. Paragraph breaks at the very end (empty last paragraphs, as a body ending
// in "\par " followed by the footer's "\par" gives) show nothing and are left out as well.
std::string rtfToPlainText(std::string_view rtf);

namespace rtf {
class PreparedPrologue;
}

// The same, with a prologue read ahead for documents that begin with it.
std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue);

namespace rtf {

// Collects the visible characters: paragraphs and line breaks as "\n", tabs as "\t". Paragraph
// breaks are written only once something visible follows them, so trailing ones never are.
class PlainTextSink : public Sink {
  public:
    void text(std::string_view utf8, const CharFormat& format) override;
    void lineBreak(const CharFormat& format) override;
    void paragraphEnd(const ParagraphFormat& format, const CharFormat& mark) override;
    void documentEnd(const ParagraphFormat& format) override;

    std::string take() { return std::move(text_); }

  private:
    void writePendingBreak();

    std::string text_;
    std::size_t pendingBreaks_ = 0;
};

}  // namespace rtf
}  // namespace olvar
