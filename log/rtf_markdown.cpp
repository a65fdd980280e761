/*
 * Collects Markdown while the RTF reader calls back for text runs, line breaks and paragraph ends.
 * Breaks are only counted when they arrive and are written before the next text, so those after
 * the last text do not reach the output. Emphasis is kept as state too: it is closed at each line
 * end and opened again by the next run that asks for it.
 */
#include "log/rtf_markdown.h"

#include "rtf/reader.h"

namespace olvar::log {

namespace {

class MarkdownSink : public rtf::Sink {
  public:
    void text(std::string_view utf8, const rtf::CharFormat& format) override {
        // Breaks go first, so that an opening marker lands on the new line.
        flushBreaks();
        setEmphasis(format.bold, format.italic);
        for (const char c : utf8) {
            if (std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos) out_ += '\\';
            out_ += c == '\t' ? ' ' : c;
        }
    }
    void lineBreak(const rtf::CharFormat&) override { endLine(); }
    void paragraphEnd(const rtf::ParagraphFormat&, const rtf::CharFormat&) override { endLine(); }
    void documentEnd(const rtf::ParagraphFormat&) override { setEmphasis(false, false); }

    std::string take() {
        while (!out_.empty() && (out_.back() == ' ' || out_.back() == '\n')) out_.pop_back();
        if (out_.ends_with('\\')) out_.pop_back();
        return std::move(out_);
    }

  private:
    void endLine() {
        setEmphasis(false, false);
        ++breaks_;
    }
    // Two breaks after "a" give "a\", an empty line and then the next text; before any text they
    // are bare line ends.
    void flushBreaks() {
        // A paragraph ends in a hard break ("\" before the line end); an empty one as a blank line.
        for (int i = 0; i < breaks_; ++i) out_ += i == 0 && !out_.empty() ? "\\\n" : "\n";
        breaks_ = 0;
    }
    // Markers go around the text itself, never around its outer blanks.
    void setEmphasis(bool bold, bool italic) {
        // Italic closes before bold because it opens after it, as in "**_x_**".
        const std::string close =
            std::string(italic_ && !italic ? "_" : "") + std::string(bold_ && !bold ? "**" : "");
        if (!close.empty()) {
            std::size_t end = out_.size();
            while (end > 0 && out_[end - 1] == ' ') --end;
            // With out_ at "**old " the closing marker goes in before the blank: "**old** ".
            out_.insert(end, close);
        }
        std::string open =
            std::string(bold && !bold_ ? "**" : "") + std::string(italic && !italic_ ? "_" : "");
        out_ += open;
        bold_ = bold;
        italic_ = italic;
    }

    std::string out_;
    int breaks_ = 0;
    bool bold_ = false;
    bool italic_ = false;
};

}  // namespace

std::string rtfToMarkdown(std::string_view rtf) {
    MarkdownSink sink;
    rtf::read(rtf, sink);
    return sink.take();
}

}  // namespace olvar::log
