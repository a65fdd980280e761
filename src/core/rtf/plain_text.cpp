// SPDX-License-Identifier: MIT
#include "rtf/plain_text.h"

#include "rtf/reader.h"

namespace olvar {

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

void PlainTextSink::beginContent() {
    // One break between neighbouring paragraphs, and one for each empty paragraph between.
    const std::size_t breaks = written_ ? paragraph_ - lastWritten_ : paragraph_;
    out_.append(breaks, '\n');
    lastWritten_ = paragraph_;
    written_ = true;
}

void PlainTextSink::text(std::string_view utf8, const rtf::CharFormat&) {
    beginContent();
    out_ += utf8;
}

void PlainTextSink::lineBreak(const rtf::CharFormat&) {
    beginContent();
    out_ += '\n';
}

void PlainTextSink::paragraphEnd(const rtf::ParagraphFormat&, const rtf::CharFormat&) {
    ++paragraph_;
}

void PlainTextSink::documentEnd(const rtf::ParagraphFormat&) {
    ++paragraph_;
}

std::string rtfToPlainText(std::string_view rtf) {
    std::string text;
    // Text is rarely longer than its RTF: one allocation in all but odd cases.
    text.reserve(rtf.size());
    PlainTextSink sink(text);
    rtf::read(rtf, sink);
    return text;
}

std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue) {
    std::string text;
    PlainTextSink sink(text);
    prologue.read(rtf, sink);
    return text;
}

}  // namespace olvar
