// SPDX-License-Identifier: MIT
#include "rtf/plain_text.h"

#include "rtf/reader.h"

namespace olvar {

namespace rtf {

void PlainTextSink::writePendingBreak() {
    // Each paragraph end held back becomes one "\n", so empty paragraphs between texts survive as
    // empty lines.
    text_.append(pendingBreaks_, '\n');
    pendingBreaks_ = 0;
}

void PlainTextSink::text(std::string_view utf8, const CharFormat&) {
    writePendingBreak();
    text_ += utf8;
}

void PlainTextSink::lineBreak(const CharFormat&) {
    // A line break counts as visible: it releases the held paragraph breaks and is written at
    // once, so one at the very end stays.
    writePendingBreak();
    text_ += '\n';
}

void PlainTextSink::paragraphEnd(const ParagraphFormat&, const CharFormat&) {
    ++pendingBreaks_;
}

// Breaks still pending here are left unwritten, which drops the trailing ones.
void PlainTextSink::documentEnd(const ParagraphFormat&) {}

}  // namespace rtf

std::string rtfToPlainText(std::string_view rtf) {
    rtf::PlainTextSink sink;
    rtf::read(rtf, sink);
    return sink.take();
}

std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue) {
    rtf::PlainTextSink sink;
    prologue.read(rtf, sink);
    return sink.take();
}

}  // namespace olvar
