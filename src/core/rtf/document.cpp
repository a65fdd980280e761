// SPDX-License-Identifier: MIT
#include "rtf/document.h"

#include "rtf/reader.h"

namespace olvar::rtf {

namespace {

// Turns the reader's events into paragraphs of styled runs. Text and line breaks gather in open_,
// and a paragraph or document end moves it to document_. The read functions each feed a fresh sink
// and finish with take().
RunStyle styleOf(const CharFormat& format) {
    return {format.bold, format.italic, format.underline, format.strike, format.halfPoints};
}

}  // namespace

void DocumentSink::text(std::string_view utf8, const CharFormat& format) {
    const RunStyle style = styleOf(format);
    // A line break run is never extended, even in the same style, so text after it starts a new
    // run.
    if (!open_.runs.empty() && !open_.runs.back().lineBreak && open_.runs.back().style == style) {
        open_.runs.back().text += utf8;
        return;
    }
    open_.runs.push_back({std::string(utf8), style, false});
}

void DocumentSink::lineBreak(const CharFormat& format) {
    open_.runs.push_back({{}, styleOf(format), true});
}

void DocumentSink::paragraphEnd(const ParagraphFormat&, const CharFormat&) {
    // An empty open_ is stored too, which keeps blank lines between paragraphs.
    document_.paragraphs.push_back(std::move(open_));
    open_ = {};
}

void DocumentSink::documentEnd(const ParagraphFormat&) {
    document_.paragraphs.push_back(std::move(open_));
    open_ = {};
}

Document DocumentSink::take() {
    // Runs still open when no end event followed them are kept as a last paragraph.
    if (!open_.empty()) {
        document_.paragraphs.push_back(std::move(open_));
        open_ = {};
    }
    std::vector<Paragraph>& paragraphs = document_.paragraphs;
    while (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();
    return std::move(document_);
}

bool DocumentSink::takeFollowedBy(Document following, Document& document) {
    // Checked before anything moves, so on false both the sink and document are unchanged.
    if (!open_.empty()) return false;
    std::vector<Paragraph>& paragraphs = document_.paragraphs;
    // Trailing empty paragraphs are dropped only after joining, since those at the end of
    // document_ are blank lines inside the whole when following has text.
    for (Paragraph& paragraph : following.paragraphs) paragraphs.push_back(std::move(paragraph));
    while (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();
    document = std::move(document_);
    document_ = {};
    return true;
}

Document readDocument(std::string_view rtf) {
    DocumentSink sink;
    read(rtf, sink);
    return sink.take();
}

Document readDocument(std::string_view rtf, const PreparedPrologue& prologue) {
    DocumentSink sink;
    prologue.read(rtf, sink);
    return sink.take();
}

Document readFollowing(const PreparedPrologue& prologue, std::string_view rest) {
    DocumentSink sink;
    prologue.readFollowing(rest, sink);
    return sink.take();
}

}  // namespace olvar::rtf
