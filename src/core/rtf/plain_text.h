// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "rtf/document.h"

namespace olvar {

// The visible characters of a document as UTF-8: paragraphs separated by "\n", line breaks as
// "\n", tabs as "\t", without the final paragraph break. Paragraph breaks at the very end show
// nothing and are left out as well.
std::string plainText(const rtf::Document& document);

// Writes the plain text of what the reader gives straight to the end of a string, as
// plainText() writes it from the document: the text of a result without building its model.
class PlainTextSink final : public rtf::Sink {
  public:
    explicit PlainTextSink(std::string& out) : out_(out) {}
    // Defined here, so that a reader that knows its sink is this one writes without calls.
    void text(std::string_view utf8, const rtf::CharFormat& /*format*/) override {
        beginContent();
        out_ += utf8;
    }
    void lineBreak(const rtf::CharFormat& /*format*/) override {
        beginContent();
        out_ += '\n';
    }
    void paragraphEnd(const rtf::ParagraphFormat& /*format*/,
                      const rtf::CharFormat& /*mark*/) override {
        ++paragraph_;
    }
    void documentEnd(const rtf::ParagraphFormat& /*format*/) override { ++paragraph_; }

    // What a sink of its own wrote for events that follow these ones, written as this sink would
    // write those events; nothing may follow it.
    void writeFollowing(std::string_view text) {
        if (text.empty()) return;
        beginContent();
        out_ += text;
    }

  private:
    // Paragraph breaks are written when something follows them: those at the end show nothing.
    // One break between neighbouring paragraphs, and one for each empty paragraph between.
    void beginContent() {
        if (paragraph_ != lastWritten_ || !written_) {
            const std::size_t breaks = written_ ? paragraph_ - lastWritten_ : paragraph_;
            out_.append(breaks, '\n');
            lastWritten_ = paragraph_;
            written_ = true;
        }
    }

    std::string& out_;
    std::size_t paragraph_ = 0;    // the paragraph being read, counted from 0
    std::size_t lastWritten_ = 0;  // the paragraph that last wrote something
    bool written_ = false;
};

// The plain text of an RTF document, read once.
std::string rtfToPlainText(std::string_view rtf);

// The same, with a prologue read ahead for documents that begin with it.
std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue);

// Writes the plain text of an RTF document to out as it is read, in pieces of kPlainTextPiece
// bytes or so: the text of a large document is never held whole.
void writePlainText(std::string_view rtf, std::ostream& out);
inline constexpr std::size_t kPlainTextPiece = std::size_t{64} * 1024;

}  // namespace olvar
