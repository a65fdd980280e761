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
