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
    return plainText(rtf::readDocument(rtf));
}

std::string rtfToPlainText(std::string_view rtf, const rtf::PreparedPrologue& prologue) {
    return plainText(rtf::readDocument(rtf, prologue));
}

}  // namespace olvar
