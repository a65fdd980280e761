// SPDX-License-Identifier: MIT
#include "output/result_document.h"

#include "output/rtf_vocabulary.h"
#include "rtf/plain_text.h"
#include "rtf/reader.h"

namespace olvar {

namespace {

// A digit would lengthen the header's last control word, and a blank would be taken as its
// delimiter.
bool needsDelimiter(std::string_view body) {
    return !body.empty() && (body.front() == ' ' || (body.front() >= '0' && body.front() <= '9'));
}

}  // namespace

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
    if (needsDelimiter(body)) document += ' ';
    document += body;
    document += rtfFooter();
    return document;
}

std::string joinedBodies(const std::vector<std::string>& bodies, bool blankLines) {
    constexpr std::string_view kParagraph = rtf_words::kParagraph;
    const std::string_view word = kParagraph.substr(0, kParagraph.size() - 1);
    std::string joined;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i > 0) {
            // The last paragraph of the one before ends, with the delimiter its word needs.
            if (!joined.ends_with(kParagraph))
                joined += joined.ends_with(word) ? std::string_view(" ") : kParagraph;
            if (blankLines) joined += kParagraph;
        }
        joined += bodies[i];
    }
    return joined;
}

std::string_view resultBody(std::string_view document) {
    if (document.starts_with(rtfHeader())) {
        document.remove_prefix(rtfHeader().size());
        if (document.starts_with(' ')) document.remove_prefix(1);
    }
    if (document.ends_with(rtfFooter())) document.remove_suffix(rtfFooter().size());
    return document;
}

namespace {

// The header read once, like the header itself built once.
const rtf::PreparedPrologue& headerPrologue() {
    static const rtf::PreparedPrologue prologue{rtfHeader()};
    return prologue;
}

}  // namespace

rtf::Document bodyDocument(std::string_view body) {
    return rtf::readFollowing(headerPrologue(), body);
}

std::string bodyPlainText(std::string_view body) {
    std::string text;
    PlainTextSink sink(text);
    headerPrologue().readFollowing(body, sink);
    return text;
}

bool hasResult(std::string_view plainText) {
    return !plainText.empty() && plainText != kNoEncountersGenerated;
}

}  // namespace olvar
