// SPDX-License-Identifier: MIT
#include "rtf/plain_text.h"

#include <ostream>

#include "rtf/reader.h"

namespace olvar {

// The break goes before every paragraph but the first, so none follows the last: "a", an empty
// paragraph and "b" give "a\n\nb".
std::string plainText(const rtf::Document& document) {
    std::string text;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0) text += '\n';
        for (const rtf::Run& run : document.paragraphs[i].runs) {
            if (run.lineBreak)
                text += '\n';
            else
                text += run.text;
        }
    }
    return text;
}

std::string rtfToPlainText(std::string_view rtf) {
    std::string text;
    // Text is rarely longer than its RTF: one allocation in all but odd cases.
    text.reserve(rtf.size());
    PlainTextSink sink(text);
    rtf::read(rtf, sink);
    return text;
}

namespace {

// The plain-text sink over a buffer that goes to a stream whenever it holds a piece.
class PlainTextWriter final : public rtf::Sink {
  public:
    explicit PlainTextWriter(std::ostream& out) : out_(out) { buffer_.reserve(kPlainTextPiece); }
    void text(std::string_view utf8, const rtf::CharFormat& format) override {
        text_.text(utf8, format);
        // Checked after the whole event is written, so the buffer can exceed the limit by one
        // text.
        if (buffer_.size() >= kPlainTextPiece) drain();
    }
    void lineBreak(const rtf::CharFormat& format) override {
        text_.lineBreak(format);
        if (buffer_.size() >= kPlainTextPiece) drain();
    }
    // Needs no drain: the inner sink only counts the paragraph here and writes its break when
    // content follows.
    void paragraphEnd(const rtf::ParagraphFormat& format, const rtf::CharFormat& mark) override {
        text_.paragraphEnd(format, mark);
    }
    void documentEnd(const rtf::ParagraphFormat& format) override {
        text_.documentEnd(format);
        // Sends the remainder, which may be well short of a full piece.
        drain();
    }

  private:
    // Emptying the buffer does not disturb paragraph breaks, because text_ counts paragraphs
    // itself and never looks back at what was written.
    void drain() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::ostream& out_;
    std::string buffer_;
    // Declared after buffer_, to which it is bound at construction.
    PlainTextSink text_{buffer_};
};

}  // namespace

void writePlainText(std::string_view rtf, std::ostream& out) {
    PlainTextWriter writer(out);
    rtf::read(rtf, writer);
}

std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue) {
    std::string text;
    PlainTextSink sink(text);
    // Input that does not begin with the prologue is read from its start instead, with no prepared
    // state.
    prologue.read(rtf, sink);
    return text;
}

}  // namespace olvar
