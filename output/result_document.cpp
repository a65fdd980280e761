// SPDX-License-Identifier: MIT
#include "output/result_document.h"

#include "output/rtf_vocabulary.h"

namespace olvar {

const std::string& rtfHeader() {
    // It ends with the font size and no blank: the body's first control word or text follows.
    static const std::string header =
        std::string(rtf_words::kDocumentStart) + std::string(rtf_words::kBodySize);
    return header;
}

const std::string& rtfFooter() {
    static const std::string footer(rtf_words::kDocumentEnd);
    return footer;
}

std::string resultDocument(std::string_view body) {
    std::string document = rtfHeader();
    document += body;
    document += rtfFooter();
    return document;
}

bool hasResult(std::string_view plainText) {
    return !plainText.empty() && plainText != kNoEncountersGenerated;
}

}  // namespace olvar
