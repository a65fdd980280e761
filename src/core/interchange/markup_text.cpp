// SPDX-License-Identifier: MIT
#include "interchange/markup_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <set>

#include "common/ascii_case.h"
#include "rtf/code_pages.h"
#include "rtf/reader.h"
#include "rtf/sink.h"

namespace olvar::interchange {

namespace {

// Converts text in both directions between markup (HTML, Markdown, plain cells) and the RTF words
// of a chart text. On the way in, chartTextFrom splits off alternatives, a Scanner cuts the source
// into pieces, and render turns these into RTF words and escapes. On the way out, rtf::read drives
// a MarkupSink or a PlainSink, whose collected string is taken when the reading ends. A Scanner
// serves one scan and a sink one read, since results and format flags pile up in their members.
// Two alternatives are converted separately, so formatting does not run from one into the other.
struct NamedEntity {
    std::string_view name;
    char32_t codePoint;
};

constexpr std::array<NamedEntity, 24> kEntities{{
    {"amp", U'&'},         {"lt", U'<'},          {"gt", U'>'},         {"quot", U'"'},
    {"apos", U'\''},       {"nbsp", U' '},        {"ndash", U'\u2013'}, {"mdash", U'\u2014'},
    {"hellip", U'\u2026'}, {"lsquo", U'\u2018'},  {"rsquo", U'\u2019'}, {"ldquo", U'\u201c'},
    {"rdquo", U'\u201d'},  {"times", U'\u00d7'},  {"deg", U'\u00b0'},   {"frac12", U'\u00bd'},
    {"frac14", U'\u00bc'}, {"frac34", U'\u00be'}, {"copy", U'\u00a9'},  {"eacute", U'\u00e9'},
    {"egrave", U'\u00e8'}, {"uuml", U'\u00fc'},   {"ouml", U'\u00f6'},  {"auml", U'\u00e4'},
}};

// The entity at text[at] ('&'), decoded; the length it takes, 0 when it is none.
std::size_t readEntity(std::string_view text, std::size_t at, std::string& out) {
    const std::size_t semicolon = text.find(';', at);
    // The limit leaves at most nine characters between '&' and ';', so an ampersand in running
    // text with a semicolon far behind it stays a plain character. It also keeps numeric codes
    // short enough for value: at most seven hex or eight decimal digits.
    if (semicolon == std::string_view::npos || semicolon - at > 10) return 0;
    const std::string_view body = text.substr(at + 1, semicolon - at - 1);
    if (body.empty()) return 0;
    if (body.front() == '#') {
        unsigned value = 0;
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        // "#8212" leaves "8212" in base 10 and "#x2014" leaves "2014" in base 16: both are U+2014.
        // from_chars has to use up all the digits, so "#12ab" is refused and stays as written.
        const std::string_view digits = body.substr(hex ? 2 : 1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return 0;
        rtf::appendCodePoint(out, static_cast<char32_t>(value));
        return semicolon - at + 1;
    }
    // Names are matched with case, so "AMP" is not found and its text is kept.
    for (const NamedEntity& entity : kEntities) {
        if (entity.name == body) {
            rtf::appendCodePoint(out, entity.codePoint);
            return semicolon - at + 1;
        }
    }
    return 0;
}

// The On and Off events are requests, not states: render counts them per format, so doubled or
// unmatched ones may occur in the list.
enum class Event { Text, BoldOn, BoldOff, ItalicOn, ItalicOff, UnderlineOn, UnderlineOff, Break };

struct Piece {
    Event event = Event::Text;
    std::string text;  // UTF-8, for Text
};

// Splits marked-up text into characters and format changes.
class Scanner {
  public:
    Scanner(SourceMarkup markup, const std::string& item, std::vector<Notice>& notices)
        : markup_(markup), item_(item), notices_(notices) {}

    // A '<' or '&' that starts no tag or entity falls through to the end of the loop and is kept
    // as a character. Html and Plain are handled alike; only Markdown adds rules of its own.
    // Pieces and name sets are not reset, hence one call per Scanner.
    std::vector<Piece> scan(std::string_view source) {
        std::size_t i = 0;
        while (i < source.size()) {
            const char c = source[i];
            if (c == '<') {
                if (const std::size_t used = readTag(source, i); used > 0) {
                    i += used;
                    continue;
                }
            } else if (c == '&') {
                std::string decoded;
                if (const std::size_t used = readEntity(source, i, decoded); used > 0) {
                    entities_.insert(std::string(source.substr(i, used)));
                    add(decoded);
                    i += used;
                    continue;
                }
            } else if (markup_ == SourceMarkup::Markdown) {
                // Tested before the markers, so "\*" gives a plain '*' and switches nothing. A
                // backslash before a letter, digit or blank, or at the very end, is itself text.
                if (c == '\\' && i + 1 < source.size() &&
                    std::ispunct(static_cast<unsigned char>(source[i + 1])) != 0) {
                    add(std::string(1, source[i + 1]));
                    i += 2;
                    continue;
                }
                if (c == '*' || c == '_') {
                    // Two equal markers are taken before one: "***x***" gives bold on, italic on,
                    // x, bold off, italic off. That the formats do not close in reverse order does
                    // no harm, because render tracks each on its own.
                    const bool twice = i + 1 < source.size() && source[i + 1] == c;
                    if (twice) {
                        toggle(bold_, Event::BoldOn, Event::BoldOff);
                        i += 2;
                    } else {
                        toggle(italic_, Event::ItalicOn, Event::ItalicOff);
                        ++i;
                    }
                    continue;
                }
            }
            add(std::string(1, c));
            ++i;
        }
        // Both notices wait for the end of the source, so one scan gives at most one of each, and
        // the sets name each entity or tag once, in sorted order.
        if (!entities_.empty()) {
            std::string list;
            for (const std::string& e : entities_) list += (list.empty() ? "" : " ") + e;
            notices_.push_back({item_, "HTML entities decoded: " + list});
        }
        if (!otherTags_.empty()) {
            std::string list;
            for (const std::string& t : otherTags_) list += (list.empty() ? "<" : ", <") + t + ">";
            notices_.push_back({item_, "markup read as plain text: " + list});
        }
        return pieces_;
    }

  private:
    // scan hands over single bytes, and a character of several UTF-8 bytes has to end up in one
    // piece; otherwise appendChartChars could not recognise the two bytes of U+00A0.
    void add(const std::string& text) {
        if (!pieces_.empty() && pieces_.back().event == Event::Text)
            pieces_.back().text += text;
        else
            pieces_.push_back({Event::Text, text});
    }
    // The state is held here because a Markdown marker looks the same at both ends. Tags push
    // their events directly and leave bold_ and italic_ alone.
    void toggle(bool& state, Event on, Event off) {
        state = !state;
        pieces_.push_back({state ? on : off, {}});
    }

    // The tag at source[at] ('<'); the length it takes, 0 when it is not a tag.
    std::size_t readTag(std::string_view source, std::size_t at) {
        const std::size_t close = source.find('>', at);
        if (close == std::string_view::npos) return 0;
        std::string_view inner = source.substr(at + 1, close - at - 1);
        const bool closing = !inner.empty() && inner.front() == '/';
        if (closing) inner.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < inner.size() && std::isalnum(static_cast<unsigned char>(inner[nameEnd])))
            ++nameEnd;
        // Only a name right behind the '<' or the '/' makes a tag: "a < b > c" has a blank there
        // and stays text, and so does a comment that opens with '!'.
        if (nameEnd == 0) return 0;
        // Whatever follows the name, such as attributes or a closing slash, is skipped along with
        // the tag.
        const std::string name = asciiLowered(inner.substr(0, nameEnd));
        if (name == "b" || name == "strong") {
            pieces_.push_back({closing ? Event::BoldOff : Event::BoldOn, {}});
        } else if (name == "i" || name == "em") {
            pieces_.push_back({closing ? Event::ItalicOff : Event::ItalicOn, {}});
        } else if (name == "u" || name == "ins") {
            pieces_.push_back({closing ? Event::UnderlineOff : Event::UnderlineOn, {}});
        } else if (name == "br") {
            pieces_.push_back({Event::Break, {}});
        } else if (name == "p" || name == "div" || name == "li" || name == "tr" || name == "h1" ||
                   name == "h2" || name == "h3" || name == "h4") {
            // A block stands on lines of its own; breaks with no text before or after are
            // dropped when the text is written.
            pieces_.push_back({Event::Break, {}});
        } else if (name != "span" && name != "ul" && name != "ol" && name != "table" &&
                   name != "tbody" && name != "td") {
            // An unknown tag vanishes from the text while its content stays; the name is kept for
            // the notice. The container tags tested above are dropped without one.
            otherTags_.insert(name);
        }
        return close - at + 1;
    }

    SourceMarkup markup_;
    // References to the caller's objects, which must outlive the Scanner.
    const std::string& item_;
    std::vector<Notice>& notices_;
    std::vector<Piece> pieces_;
    std::set<std::string> entities_;
    std::set<std::string> otherTags_;
    bool bold_ = false;
    bool italic_ = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The characters of one run as a chart text holds them: blanks collapsed, RTF's own characters
// and the double quote escaped, other control characters dropped.
void appendChartChars(std::string& out, std::string_view text, bool& pendingBlank) {
    // A blank is only remembered, then written ahead of the next visible character: "a \t b" gives
    // "a b", and blanks before the first character are dropped. pendingBlank belongs to the
    // caller, so a blank that ends one piece merges with one that starts the next.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // U+00A0, the no-break space, is a blank like any other here.
        if (isBlank(c) || (c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xa0')) {
            // The second byte of U+00A0 goes with the first; left behind, it would be a stray byte
            // in the output.
            if (c == '\xc2') ++i;
            pendingBlank = true;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        if (pendingBlank && !out.empty()) out += ' ';
        pendingBlank = false;
        switch (c) {
            // RTF's hex escapes carry the character's ASCII code, 5c for a backslash.
            // withoutBackslashes looks for the same codes, so the two have to change together.
            case '\\':
                out += "\\'5c";
                break;
            case '{':
                out += "\\'7b";
                break;
            case '}':
                out += "\\'7d";
                break;
            case '"':
                out += "\\'22";
                break;
            default:
                out += c;
        }
    }
}

// Formatted pieces as a chart text; formats left open at the end are closed.
std::string render(const std::vector<Piece>& pieces) {
    std::string out;
    bool pendingBlank = false;
    // A flag and not a count: several breaks in a row, such as the end of one paragraph and the
    // start of the next, give a single line break.
    bool pendingBreak = false;
    bool hasText = false;
    // Nesting depths, so that a strong tag inside a b tag writes one pair of words and not two.
    int bold = 0;
    int italic = 0;
    int underline = 0;
    auto word = [&](const char* control) {
        // The pending blank goes in front of the word, because the one after it only ends the word
        // and is not shown: "a " followed by a bold "b" gives "a \b b".
        if (pendingBlank && !out.empty()) out += ' ';
        pendingBlank = false;
        out += control;
        out += ' ';
    };
    // A line break is written once visible text follows it, before the formats it opens.
    auto flushBreak = [&] {
        // Before any text has come a break is discarded, so none leads the result. The blank is
        // dropped because it would stand at the end of a line.
        if (pendingBreak && hasText) {
            pendingBlank = false;
            word("\\line");
        }
        pendingBreak = false;
    };
    auto change = [&](int& depth, int step, const char* on, const char* off) {
        const int before = depth;
        // Held at 0, so a closing tag without an opening one is ignored and does not cancel the
        // next opening.
        depth = std::max(0, depth + step);
        if (before == 0 && depth > 0) {
            flushBreak();
            word(on);
        }
        // The closing word is written at once while a break still waits: bold on, "a", a break,
        // bold off and "b" give "\b a\b0 \line b".
        if (before > 0 && depth == 0) word(off);
    };
    for (const Piece& piece : pieces) {
        switch (piece.event) {
            case Event::Text: {
                // A trial run on a copy of the blank state shows whether the piece holds anything
                // visible. If not, only the blank is carried on and a pending break keeps waiting.
                // If so, the break has to be written first, and the text is then run again into
                // out, where a leading blank counts if something stands before it.
                std::string chars;
                bool leadingBlank = pendingBlank;
                appendChartChars(chars, piece.text, leadingBlank);
                if (chars.empty()) {
                    pendingBlank = leadingBlank;
                    break;
                }
                flushBreak();
                appendChartChars(out, piece.text, pendingBlank);
                hasText = true;
                break;
            }
            case Event::BoldOn:
                change(bold, 1, "\\b", "\\b0");
                break;
            case Event::BoldOff:
                change(bold, -1, "\\b", "\\b0");
                break;
            case Event::ItalicOn:
                change(italic, 1, "\\i", "\\i0");
                break;
            case Event::ItalicOff:
                change(italic, -1, "\\i", "\\i0");
                break;
            case Event::UnderlineOn:
                change(underline, 1, "\\ul", "\\ulnone");
                break;
            case Event::UnderlineOff:
                change(underline, -1, "\\ul", "\\ulnone");
                break;
            case Event::Break:
                pendingBreak = true;
                break;
        }
    }
    // The order is free here: RTF switches each of these formats by its own word, not by nesting.
    if (bold > 0) word("\\b0");
    if (italic > 0) word("\\i0");
    if (underline > 0) word("\\ulnone");
    return out;
}

std::string converted(std::string_view source, SourceMarkup markup, const std::string& item,
                      std::vector<Notice>& notices) {
    Scanner scanner(markup, item, notices);
    return render(scanner.scan(source));
}

// The result is a view into the characters of text and lives no longer than they do. A no-break
// space is not trimmed here.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Removes every format word and escape, for a first alternative, which can hold no backslash.
std::string withoutBackslashes(const std::string& chartText) {
    std::string out;
    for (std::size_t i = 0; i < chartText.size(); ++i) {
        if (chartText[i] != '\\') {
            out += chartText[i];
            continue;
        }
        if (i + 1 < chartText.size() && chartText[i + 1] == '\'') {
            // The four characters of an escape become one that a first alternative can hold: '/'
            // for a backslash, round brackets for braces, an apostrophe for a double quote. i
            // moves on by 3 and the loop adds the fourth.
            const std::string hex = chartText.substr(i + 2, 2);
            out += hex == "5c" ? '/' : hex == "7b" ? '(' : hex == "7d" ? ')' : '\'';
            i += 3;
            continue;
        }
        std::size_t end = i + 1;
        // The letters and digits are the format word, and one blank after them belongs to it: "\b
        // Ogre\b0 " becomes "Ogre". This relies on render ending its words with a blank; without
        // it the following text would be swallowed too.
        while (end < chartText.size() && std::isalnum(static_cast<unsigned char>(chartText[end])))
            ++end;
        if (end < chartText.size() && chartText[end] == ' ') ++end;
        i = end - 1;
    }
    return out;
}

}  // namespace

std::string chartTextFrom(std::string_view source, SourceMarkup markup, const std::string& item,
                          std::vector<Notice>& notices) {
    // Trimmed first, so that blanks before a leading backslash do not hide the two alternatives.
    const std::string_view text = trimmed(source);
    if (!text.empty() && text.front() == '\\') {
        // The split is made in the raw source, before any markup is read. "\Ogre\Troll" gives
        // "Ogre" and "Troll"; further backslashes belong to the second text, and a single leading
        // one is ordinary text.
        const std::size_t split = text.find('\\', 1);
        if (split != std::string_view::npos) {
            std::string first = converted(text.substr(1, split - 1), markup, item, notices);
            const std::string second = converted(text.substr(split + 1), markup, item, notices);
            // A backslash left in here would end the first alternative too early. The second runs
            // to the end of the text and may keep its formatting.
            if (first.find('\\') != std::string::npos) {
                first = withoutBackslashes(first);
                notices.push_back({item,
                                   "the first of two alternatives cannot hold formatting, "
                                   "backslashes or braces: written plain"});
            }
            return "\\" + first + "\\" + second;
        }
    }
    std::string out = converted(text, markup, item, notices);
    // A text that begins with a backslash would be read as two alternatives; an empty group
    // in front shows nothing and keeps it whole.
    if (!out.empty() && out.front() == '\\') out.insert(0, "{}");
    return out;
}

namespace {

// Collects the runs of a chart text in one of the export markups.
class MarkupSink : public rtf::Sink {
  public:
    explicit MarkupSink(ExportMarkup markup) : markup_(markup) {}

    void text(std::string_view utf8, const rtf::CharFormat& format) override {
        setFormat(format.bold, format.italic, format.underline);
        for (std::size_t i = 0; i < utf8.size(); ++i) appendChar(utf8, i);
    }
    void lineBreak(const rtf::CharFormat& /*format*/) override {
        // Formats are closed before a break and opened again by the next run. No pair of Markdown
        // stars spans a break, and a trailing break is the very end of the string, as markupOf
        // needs it.
        setFormat(false, false, false);
        out_ += "<br>";
    }
    void paragraphEnd(const rtf::ParagraphFormat& /*format*/,
                      const rtf::CharFormat& /*mark*/) override {
        lineBreak({});
    }
    void documentEnd(const rtf::ParagraphFormat& /*format*/) override {
        setFormat(false, false, false);
    }
    // Moves the text out, so call it once, after the reading.
    std::string take() { return std::move(out_); }

  private:
    // Works on single bytes: the characters to escape are ASCII, so the bytes of longer UTF-8
    // characters pass unchanged. Looking ahead reaches only to the end of the current run.
    void appendChar(std::string_view text, std::size_t i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (markup_) {
            case ExportMarkup::Html:
                if (c == '&') return void(out_ += "&amp;");
                if (c == '<') return void(out_ += "&lt;");
                if (c == '>') return void(out_ += "&gt;");
                break;
            case ExportMarkup::Markdown:
                if (c == '&') return void(out_ += "&amp;");
                if (c == '<') return void(out_ += "&lt;");
                // '|' is in the list because it would end a table cell.
                if (std::string_view("\\`*_[]|#!>~").find(c) != std::string_view::npos) {
                    out_ += '\\';
                    out_ += c;
                    return;
                }
                break;
            case ExportMarkup::Light:
                // The '&' in "Orcs & Ogres" stays bare; it is escaped only when a ';' follows
                // later in the run, since an entity needs one.
                if (c == '&' && text.find(';', i) != std::string_view::npos)
                    return void(out_ += "&amp;");
                if (c == '<' &&
                    (std::isalpha(static_cast<unsigned char>(next)) != 0 || next == '/'))
                    return void(out_ += "&lt;");
                break;
        }
        out_ += c;
    }

    void setFormat(bool bold, bool italic, bool underline) {
        const bool markdown = markup_ == ExportMarkup::Markdown;
        // Closed in the reverse order of opening: underline, italic, bold.
        if (underline_ && (!underline || italic != italic_ || bold != bold_)) {
            out_ += "</u>";
            underline_ = false;
        }
        // bold_ still holds its old value here, so bold has to be handled after this. From bold
        // italic to italic alone, italic is closed, then bold, and italic is opened again below,
        // which keeps the pairs nested.
        if (italic_ && (!italic || bold != bold_)) {
            out_ += markdown ? "*" : "</i>";
            italic_ = false;
        }
        if (bold_ && !bold) {
            out_ += markdown ? "**" : "</b>";
            bold_ = false;
        }
        if (bold && !bold_) out_ += markdown ? "**" : "<b>";
        if (italic && !italic_) out_ += markdown ? "*" : "<i>";
        if (underline && !underline_) out_ += "<u>";
        bold_ = bold;
        italic_ = italic;
        underline_ = underline;
    }

    ExportMarkup markup_;
    std::string out_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

std::string markupOf(std::string_view rtfText, ExportMarkup markup) {
    MarkupSink sink(markup);
    rtf::read(rtfText, sink);
    std::string out = sink.take();
    // Breaks at the end would show as empty lines; those inside the text remain.
    while (out.size() >= 4 && out.compare(out.size() - 4, 4, "<br>") == 0)
        out.resize(out.size() - 4);
    return out;
}

// Gives one line without markup: formats are ignored and breaks become blanks, so words from two
// lines do not run together. Blanks left at the ends are trimmed by plainFromChartText.
class PlainSink : public rtf::Sink {
  public:
    void text(std::string_view utf8, const rtf::CharFormat& /*format*/) override { out_ += utf8; }
    void lineBreak(const rtf::CharFormat& /*format*/) override { out_ += ' '; }
    void paragraphEnd(const rtf::ParagraphFormat& /*format*/,
                      const rtf::CharFormat& /*mark*/) override {
        out_ += ' ';
    }
    void documentEnd(const rtf::ParagraphFormat& /*format*/) override {}
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

}  // namespace

std::string markupFromChartText(std::string_view chartText, std::size_t alternativeSplit,
                                ExportMarkup markup) {
    // Returned byte for byte, with no RTF read and no escaping.
    if (!chartText.empty() && chartText.front() == '!') return std::string(chartText);
    // In "\Ogre\Troll" the split is 5: the parts are the four characters from 1 and everything
    // from 6. With npos the text is read whole, even if it begins with a backslash.
    if (alternativeSplit != std::string_view::npos && alternativeSplit < chartText.size() &&
        !chartText.empty() && chartText.front() == '\\') {
        return "\\" + markupOf(chartText.substr(1, alternativeSplit - 1), markup) + "\\" +
               markupOf(chartText.substr(alternativeSplit + 1), markup);
    }
    return markupOf(chartText, markup);
}

std::string plainFromChartText(std::string_view chartText) {
    PlainSink sink;
    rtf::read(chartText, sink);
    // The string copies the characters while the temporary that trimmed looks into still exists,
    // which is until the end of this statement.
    return std::string(trimmed(sink.take()));
}

}  // namespace olvar::interchange
