// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtf/sink.h"

namespace olvar::rtf {

class PreparedPrologue;

// How a run of text looks, as far as the text formats can tell.
struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    bool operator==(const RunStyle&) const = default;
};

// Text in one style (UTF-8, tabs as '\t', never empty), or a line break inside the paragraph.
struct Run {
    std::string text;
    RunStyle style;
    bool lineBreak = false;
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    std::vector<Run> runs;
    bool empty() const { return runs.empty(); }
    bool operator==(const Paragraph&) const = default;
};

// A result as its readers see it: paragraphs of styled runs. Empty paragraphs at the end (a body
// ending in "\par " before the footer's "\par" gives one) show nothing and are not kept.
struct Document {
    std::vector<Paragraph> paragraphs;
    bool operator==(const Document&) const = default;
};

// Collects a document from the reader. Neighbouring text in the same style is one run.
class DocumentSink : public Sink {
  public:
    void text(std::string_view utf8, const CharFormat& format) override;
    void lineBreak(const CharFormat& format) override;
    void paragraphEnd(const ParagraphFormat& format, const CharFormat& mark) override;
    void documentEnd(const ParagraphFormat& format) override;

    Document take();
    // The document of these events followed by one read on its own from the events after them:
    // false, and nothing taken, when these leave a paragraph open.
    bool takeFollowedBy(Document following, Document& document);

  private:
    Document document_;
    Paragraph open_;
};

// An RTF document read once into the model.
Document readDocument(std::string_view rtf);

// The same, with a prologue read ahead for documents that begin with it.
Document readDocument(std::string_view rtf, const PreparedPrologue& prologue);

// What follows the prologue and a delimiter, read on from the state the prologue leaves: the body
// of a result without composing its document.
Document readFollowing(const PreparedPrologue& prologue, std::string_view rest);

}  // namespace olvar::rtf
