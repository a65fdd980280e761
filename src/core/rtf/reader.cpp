// SPDX-License-Identifier: MIT
#include "rtf/reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rtf/code_pages.h"
#include "rtf/tokenizer.h"

namespace olvar::rtf {
namespace {

enum class Destination { Text, FontTable, ColourTable, Skip };

// Everything known words can do.
enum class Word {
    Ansi,
    AnsiCpg,
    Bold,
    Bullet,
    Cell,
    ColourFore,
    ColourTable,
    Blue,
    Cpg,
    Deff,
    DefTab,
    Emdash,
    Emspace,
    Endash,
    Enspace,
    Font,
    FontCharset,
    FontSize,
    FontTable,
    FamilyBidi,
    FamilyDecor,
    FamilyModern,
    FamilyNil,
    FamilyRoman,
    FamilyScript,
    FamilySwiss,
    FamilyTech,
    FirstIndent,
    Green,
    Italic,
    LeftIndent,
    Ldblquote,
    Line,
    Lquote,
    Mac,
    Pc,
    Pca,
    Par,
    Pard,
    Plain,
    AlignCentre,
    AlignJustify,
    AlignLeft,
    AlignRight,
    Red,
    Rdblquote,
    RightIndent,
    Rquote,
    Row,
    Skip,
    Strike,
    Tab,
    TabBar,
    TabCentre,
    TabDecimal,
    TabRight,
    TabStop,
    Unicode,
    UnicodeSkip,
    Underline,
    UnderlineNone,
};

// Whether a word does something only in the text (not in a table or a skipped destination).
constexpr bool onlyInText(Word word) {
    switch (word) {
        case Word::Skip:
        case Word::FontTable:
        case Word::ColourTable:
        case Word::Red:
        case Word::Green:
        case Word::Blue:
        case Word::Ansi:
        case Word::Mac:
        case Word::Pc:
        case Word::Pca:
        case Word::AnsiCpg:
        case Word::Deff:
        case Word::DefTab:
        case Word::Font:
        case Word::FontCharset:
        case Word::Cpg:
        case Word::FamilyNil:
        case Word::FamilyRoman:
        case Word::FamilySwiss:
        case Word::FamilyModern:
        case Word::FamilyScript:
        case Word::FamilyDecor:
        case Word::FamilyTech:
        case Word::FamilyBidi:
            return false;
        default:
            return true;
    }
}

struct WordEntry {
    std::string_view name;
    Word word;
};

// Destinations listed as Skip hold nothing to show (headers, pictures, objects, document
// information, style sheets, field codes, ...).
constexpr std::array kWords = std::to_array<WordEntry>({
    {"aftncn", Word::Skip},
    {"aftnsep", Word::Skip},
    {"aftnsepc", Word::Skip},
    {"annotation", Word::Skip},
    {"ansi", Word::Ansi},
    {"ansicpg", Word::AnsiCpg},
    {"atnauthor", Word::Skip},
    {"atndate", Word::Skip},
    {"atnid", Word::Skip},
    {"author", Word::Skip},
    {"b", Word::Bold},
    {"bkmkend", Word::Skip},
    {"bkmkstart", Word::Skip},
    {"blue", Word::Blue},
    {"bullet", Word::Bullet},
    {"buptim", Word::Skip},
    {"cell", Word::Cell},
    {"cf", Word::ColourFore},
    {"colorschememapping", Word::Skip},
    {"colortbl", Word::ColourTable},
    {"comment", Word::Skip},
    {"cpg", Word::Cpg},
    {"creatim", Word::Skip},
    {"datafield", Word::Skip},
    {"datastore", Word::Skip},
    {"deff", Word::Deff},
    {"deftab", Word::DefTab},
    {"do", Word::Skip},
    {"doccomm", Word::Skip},
    {"docvar", Word::Skip},
    {"emdash", Word::Emdash},
    {"emspace", Word::Emspace},
    {"endash", Word::Endash},
    {"enspace", Word::Enspace},
    {"f", Word::Font},
    {"falt", Word::Skip},
    {"fbidi", Word::FamilyBidi},
    {"fcharset", Word::FontCharset},
    {"fdecor", Word::FamilyDecor},
    {"fi", Word::FirstIndent},
    {"filetbl", Word::Skip},
    {"fldinst", Word::Skip},
    {"fmodern", Word::FamilyModern},
    {"fnil", Word::FamilyNil},
    {"fontemb", Word::Skip},
    {"fontfile", Word::Skip},
    {"fonttbl", Word::FontTable},
    {"footer", Word::Skip},
    {"footerf", Word::Skip},
    {"footerl", Word::Skip},
    {"footerr", Word::Skip},
    {"footnote", Word::Skip},
    {"froman", Word::FamilyRoman},
    {"fs", Word::FontSize},
    {"fscript", Word::FamilyScript},
    {"fswiss", Word::FamilySwiss},
    {"ftech", Word::FamilyTech},
    {"ftncn", Word::Skip},
    {"ftnsep", Word::Skip},
    {"ftnsepc", Word::Skip},
    {"generator", Word::Skip},
    {"green", Word::Green},
    {"header", Word::Skip},
    {"headerf", Word::Skip},
    {"headerl", Word::Skip},
    {"headerr", Word::Skip},
    {"i", Word::Italic},
    {"info", Word::Skip},
    {"keywords", Word::Skip},
    {"latentstyles", Word::Skip},
    {"ldblquote", Word::Ldblquote},
    {"li", Word::LeftIndent},
    {"line", Word::Line},
    {"listoverridetable", Word::Skip},
    {"listtable", Word::Skip},
    {"lquote", Word::Lquote},
    {"mac", Word::Mac},
    {"mmathPr", Word::Skip},
    {"nestcell", Word::Cell},
    {"nestrow", Word::Row},
    {"nonesttables", Word::Skip},
    {"nonshppict", Word::Skip},
    {"objdata", Word::Skip},
    {"object", Word::Skip},
    {"operator", Word::Skip},
    {"page", Word::Par},
    {"par", Word::Par},
    {"pard", Word::Pard},
    {"pc", Word::Pc},
    {"pca", Word::Pca},
    {"pgdsctbl", Word::Skip},
    {"pict", Word::Skip},
    {"plain", Word::Plain},
    {"printim", Word::Skip},
    {"private", Word::Skip},
    {"qc", Word::AlignCentre},
    {"qj", Word::AlignJustify},
    {"ql", Word::AlignLeft},
    {"qr", Word::AlignRight},
    {"rdblquote", Word::Rdblquote},
    {"red", Word::Red},
    {"revtbl", Word::Skip},
    {"revtim", Word::Skip},
    {"ri", Word::RightIndent},
    {"row", Word::Row},
    {"rquote", Word::Rquote},
    {"rsidtbl", Word::Skip},
    {"sect", Word::Par},
    {"shp", Word::Skip},
    {"shppict", Word::Skip},
    {"strike", Word::Strike},
    {"striked", Word::Strike},
    {"stylesheet", Word::Skip},
    {"subject", Word::Skip},
    {"tab", Word::Tab},
    {"tb", Word::TabBar},
    {"template", Word::Skip},
    {"themedata", Word::Skip},
    {"title", Word::Skip},
    {"tqc", Word::TabCentre},
    {"tqdec", Word::TabDecimal},
    {"tqr", Word::TabRight},
    {"tx", Word::TabStop},
    {"txe", Word::Skip},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"ul", Word::Underline},
    {"uld", Word::Underline},
    {"uldash", Word::Underline},
    {"uldashd", Word::Underline},
    {"uldashdd", Word::Underline},
    {"uldb", Word::Underline},
    {"ulhwave", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"ulth", Word::Underline},
    {"ulw", Word::Underline},
    {"ulwave", Word::Underline},
    {"userprops", Word::Skip},
    {"xe", Word::Skip},
    {"xmlnstbl", Word::Skip},
});

// The first eight letters of a word packed as the tokenizer packs them (Token::wordKey).
constexpr std::uint64_t wordKeyOf(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size() && i < 8; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return key;
}

// The words are found by a perfect hash of their first eight letters and their length: every
// known word has a slot of its own in kWordSlots, so a lookup multiplies once and compares with
// one word. The multiplier is searched for at compile time; adding a word that collides moves it
// on until none do.
constexpr unsigned kWordSlotBits = 12;
constexpr std::size_t kWordSlotCount = std::size_t{1} << kWordSlotBits;
constexpr std::uint8_t kNoWord = 0xff;
static_assert(kWords.size() < kNoWord);

constexpr std::size_t wordHash(std::uint64_t key, std::size_t length, std::uint64_t multiplier) {
    return static_cast<std::size_t>(((key ^ length) * multiplier) >> (64 - kWordSlotBits));
}

struct WordSlots {
    std::uint64_t multiplier = 0;
    std::array<std::uint8_t, kWordSlotCount> slots{};
    std::array<std::uint64_t, kWords.size()> keys{};
};

constexpr WordSlots kWordSlots = [] {
    WordSlots table;
    for (std::size_t i = 0; i < kWords.size(); ++i) table.keys[i] = wordKeyOf(kWords[i].name);
    // Odd multipliers from a fixed sequence, tried in turn.
    for (std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;; multiplier += 0x2545F4914F6CDD1Cull) {
        table.multiplier = multiplier | 1u;
        table.slots.fill(kNoWord);
        bool collides = false;
        for (std::size_t i = 0; i < kWords.size() && !collides; ++i) {
            std::uint8_t& slot =
                table.slots[wordHash(table.keys[i], kWords[i].name.size(), table.multiplier)];
            collides = slot != kNoWord;
            slot = static_cast<std::uint8_t>(i);
        }
        if (!collides) return table;
    }
}();

// The known word a control word token names, or nullptr.
const WordEntry* findWord(const Token& t) {
    const std::string_view name = t.text;
    if (name.empty() || name.size() > kMaxWordLetters) return nullptr;
    const std::uint8_t slot =
        kWordSlots.slots[wordHash(t.wordKey, name.size(), kWordSlots.multiplier)];
    if (slot == kNoWord) return nullptr;
    const WordEntry& entry = kWords[slot];
    if (kWordSlots.keys[slot] != t.wordKey || entry.name.size() != name.size()) return nullptr;
    // The first eight letters are equal; words are short, and a loop beats a call to memcmp.
    for (std::size_t i = 8; i < name.size(); ++i)
        if (entry.name[i] != name[i]) return nullptr;
    return &entry;
}

// Lengths are kept within 22 inches either way; font sizes within 1 to 3276 half-points.
constexpr int kMaxTwips = 31680;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxUnicodeSkip = 100;
constexpr std::size_t kMaxTabStops = 64;

// The character format as the group state keeps it: numbers into the tables.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = kDefaultHalfPoints;
    int font = -1;
    int colour = -1;
    // Compared for every run of text: as its bytes, which hold nothing but the members.
    bool operator==(const CharState& other) const {
        return std::memcmp(this, &other, sizeof(CharState)) == 0;
    }
};
static_assert(std::has_unique_object_representations_v<CharState>);

// The paragraph format as the group state keeps it. Its tab stops are a range of the reader's
// tabStops_, so that opening a group copies no list: a group shares its parent's stops until it
// changes them, and the stops a group added go when it closes.
struct ParagraphState {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    std::uint32_t tabsBegin = 0;
    std::uint32_t tabCount = 0;
};

struct GroupState {
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \uc: fallback characters written after each \u
    int pendingSkip = 0;  // fallback characters still to skip
    CharState chr;
    ParagraphState para;
    TabStop::Kind nextTabKind = TabStop::Kind::Left;
    // The size of tabStops_ when the group opened: the stops from here on are the group's own.
    std::uint32_t tabsFloor = 0;
};

int clampParam(const Token& t, int low, int high, int absent) {
    return t.hasParameter ? std::clamp(t.parameter, low, high) : absent;
}

// A toggle word: on without a parameter or with a non-zero one.
bool toggle(const Token& t) {
    return !t.hasParameter || t.parameter != 0;
}

// What reading a run of tokens ended with: the last token and the offset after it, and the
// offset after the last \' that had no two hex digits after it (npos for none).
struct TokensRead {
    Token::Kind lastKind = Token::Kind::End;
    bool lastHasParameter = false;
    std::size_t lastEnd = 0;
    std::size_t quoteEnd = std::string_view::npos;
};

// The last font looked up in a reader's font table. A copy of the reader looks up again, in its
// own table.
struct FontLookup {
    FontLookup() = default;
    FontLookup(const FontLookup&) {}
    FontLookup& operator=(const FontLookup& other) {
        if (this != &other) known = false;
        return *this;
    }
    int font = 0;
    const Font* entry = nullptr;
    bool known = false;
};

class Reader {
  public:
    explicit Reader(Sink& sink) : sink_(&sink) {
        stack_.reserve(64);
        stack_.emplace_back();
    }

    // A copy goes on where the original stopped, into another sink.
    void setSink(Sink& sink) { sink_ = &sink; }

    void run(std::string_view input) {
        readTokens<false>(input);
        finish();
    }

    // Reads every token of the input, leaving the document open; how the input ended is kept
    // when asked for.
    template <bool KeepEnding = true>
    TokensRead readTokens(std::string_view input) {
        Tokenizer tokenizer(input);
        TokensRead read;
        for (;;) {
            const Token token = tokenizer.next();
            if (token.kind != Token::Kind::HexByte && !pendingBytes_.empty()) flushBytes();
            switch (token.kind) {
                case Token::Kind::End:
                    return read;
                case Token::Kind::GroupOpen:
                    openGroup();
                    break;
                case Token::Kind::GroupClose:
                    closeGroup();
                    break;
                case Token::Kind::ControlWord:
                    controlWord(token);
                    break;
                case Token::Kind::ControlSymbol:
                    controlSymbol(token);
                    break;
                case Token::Kind::HexByte:
                    hexByte(token.byte);
                    break;
                case Token::Kind::Binary:
                    binary();
                    break;
                case Token::Kind::Text:
                    text(token.text, token.pastAscii);
                    break;
            }
            if constexpr (KeepEnding) {
                read.lastKind = token.kind;
                read.lastHasParameter = token.hasParameter;
                read.lastEnd = tokenizer.position();
                if (token.kind == Token::Kind::ControlSymbol && token.symbol == '\'')
                    read.quoteEnd = read.lastEnd;
            }
        }
    }

    // Reading goes on in this state, as a piece of a body that follows others.
    void beginPiece(const PieceState& start) {
        GroupState& s = state();
        s.chr = {start.bold,       start.italic, start.underline, start.strike,
                 start.halfPoints, start.font,   start.colour};
        s.unicodeSkip = start.unicodeSkip;
        floor_ = stack_.size();
        closedBelowFloor_ = false;
        tablesChanged_ = false;
    }

    PieceState pieceState() const {
        const GroupState& s = stack_.back();
        return {s.chr.bold,       s.chr.italic, s.chr.underline, s.chr.strike,
                s.chr.halfPoints, s.chr.font,   s.chr.colour,    s.unicodeSkip};
    }

    // How a piece that began with beginPiece() and has been read ends: what may follow it.
    PieceJoin pieceJoin(std::string_view piece, const TokensRead& read) {
        const std::size_t lastEnd = read.lastEnd;
        flushText();
        const GroupState& s = stack_.back();
        const bool settledState = stack_.size() == floor_ && !closedBelowFloor_ && overflow_ == 0 &&
                                  !tablesChanged_ && s.destination == Destination::Text &&
                                  s.pendingSkip == 0 && settled();
        if (!settledState || piece.empty()) return settledState ? PieceJoin::Any : PieceJoin::None;
        // A backslash at the very end, cut binary data or a cut \' would take bytes of what
        // follows.
        if (lastEnd < piece.size() && piece.back() == '\\') return PieceJoin::None;
        if (read.quoteEnd != std::string_view::npos && read.quoteEnd + 2 > piece.size())
            return PieceJoin::None;
        // A word cut before its number ("\\u-") takes the digits that follow as a negative one.
        if (piece.size() >= 2 && piece.back() == '-' &&
            tokenizer_detail::isLetter(piece[piece.size() - 2]))
            return PieceJoin::NoDelimiter;
        switch (read.lastKind) {
            case Token::Kind::Binary:
                return PieceJoin::None;
            case Token::Kind::HexByte:
                return PieceJoin::NoHexByte;
            case Token::Kind::ControlWord: {
                const char end = piece.back();
                const bool open = lastEnd == piece.size() &&
                                  ((end >= 'a' && end <= 'z') || (end >= 'A' && end <= 'Z') ||
                                   (end >= '0' && end <= '9'));
                if (!open) return PieceJoin::Any;
                return read.lastHasParameter ? PieceJoin::NoDelimiter : PieceJoin::NoWordPart;
            }
            default:
                return PieceJoin::Any;
        }
    }

    // Whether text in this font is read as the bytes it is written in, as far as ASCII goes.
    bool asciiAsItself(int font) const { return codePageOf(font) != kSymbolCodePage; }

  private:
    GroupState& state() { return stack_.back(); }

    // Fallback characters after \u are dropped, one a token or a byte of text.
    bool skippingFallback() {
        GroupState& s = state();
        if (s.pendingSkip <= 0) return false;
        --s.pendingSkip;
        return true;
    }

    void openGroup() {
        if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
            ++overflow_;
            return;
        }
        GroupState copy = stack_.back();
        copy.tabsFloor = static_cast<std::uint32_t>(tabStops_.size());
        stack_.push_back(copy);
    }

    void closeGroup() {
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1) return;  // no group to close
        if (stack_.size() <= floor_) closedBelowFloor_ = true;
        if (state().destination == Destination::FontTable) commitFont();
        // The outermost group's paragraph format is that of the last paragraph, whose end is the
        // end of the document.
        if (stack_.size() == 2) {
            outerParagraph_ = paragraphFormat(state().para);
            closedOuter_ = true;
        }
        tabStops_.resize(state().tabsFloor);
        stack_.pop_back();
    }

  public:
    void finish() {
        flushText();
        dropHighSurrogate();
        flushText();
        sink_->documentEnd(stack_.size() > 1 || !closedOuter_ ? paragraphFormat(state().para)
                                                              : outerParagraph_);
    }

  private:
    // The format the sink is given, in storage kept from one paragraph to the next.
    const ParagraphFormat& paragraphFormat(const ParagraphState& para) {
        paragraph_.alignment = para.alignment;
        paragraph_.leftIndent = para.leftIndent;
        paragraph_.rightIndent = para.rightIndent;
        paragraph_.firstLineIndent = para.firstLineIndent;
        if (para.tabCount == 0) {
            paragraph_.tabStops.clear();
        } else {
            const auto begin = tabStops_.begin() + para.tabsBegin;
            paragraph_.tabStops.assign(begin, begin + para.tabCount);
        }
        return paragraph_;
    }

    void addTabStop(TabStop stop) {
        GroupState& s = state();
        ParagraphState& para = s.para;
        if (para.tabCount >= kMaxTabStops) return;
        if (para.tabsBegin < s.tabsFloor) {
            // The parent's stops: the group takes a copy of its own before changing them.
            const std::uint32_t begin = para.tabsBegin;
            tabStops_.resize(s.tabsFloor);
            for (std::uint32_t i = 0; i < para.tabCount; ++i)
                tabStops_.push_back(tabStops_[begin + i]);
            para.tabsBegin = s.tabsFloor;
        }
        tabStops_.push_back(stop);
        ++para.tabCount;
    }

    void resetParagraph() {
        GroupState& s = state();
        tabStops_.resize(s.tabsFloor);
        s.para = ParagraphState{};
        s.para.tabsBegin = s.tabsFloor;
        s.nextTabKind = TabStop::Kind::Left;
    }

    // --- text ---

    // Asked for every run of text: the last answer is kept until the tables or the document's
    // code page change.
    int fontCodePage(int fontNumber) {
        if (fontNumber == codePageFont_ && codePageKnown_) return codePage_;
        codePageFont_ = fontNumber;
        codePageKnown_ = true;
        codePage_ = codePageOf(fontNumber);
        return codePage_;
    }

    int codePageOf(int fontNumber) const {
        const auto it = fonts_.find(fontNumber);
        if (it == fonts_.end()) return ansiCodePage_;
        const int fromCharset = codePageForCharset(it->second.charset);
        if (it->second.isSymbol()) return kSymbolCodePage;
        if (it->second.codePage != 0 && isKnownCodePage(it->second.codePage))
            return it->second.codePage;
        if (fromCharset != 0) return fromCharset;
        return ansiCodePage_;
    }

    void setAnsiCodePage(int codePage) {
        ansiCodePage_ = codePage;
        codePageKnown_ = false;
        tablesChanged_ = true;
    }

    [[gnu::always_inline]] void appendText(std::string_view utf8) {
        if (utf8.empty()) return;
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            appendRaw("\xEF\xBF\xBD");
        }
        appendRaw(utf8);
    }

    [[gnu::always_inline]] void appendRaw(std::string_view utf8) {
        const CharState& chr = state().chr;
        if (!pendingText_.empty() && !(chr == pendingFormat_)) flushText();
        pendingFormat_ = chr;
        pendingText_ += utf8;
    }

    void appendCharacter(char32_t c) {
        std::array<char, kMaxUtf8Bytes> utf8{};
        appendText(std::string_view(utf8.data(), encodeUtf8(c, utf8.data())));
    }

    // The font table entry of a font number, the last answer kept until the table changes.
    const Font* fontOf(int fontNumber) {
        if (fontNumber != formatFont_.font || !formatFont_.known) {
            const auto font = fonts_.find(fontNumber);
            formatFont_.entry = font != fonts_.end() ? &font->second : nullptr;
            formatFont_.font = fontNumber;
            formatFont_.known = true;
        }
        return formatFont_.entry;
    }

    CharFormat makeFormat(const CharState& chr) {
        CharFormat format;
        format.bold = chr.bold;
        format.italic = chr.italic;
        format.underline = chr.underline;
        format.strike = chr.strike;
        format.halfPoints = chr.halfPoints;
        format.font = fontOf(chr.font);
        if (chr.colour >= 0 && chr.colour < static_cast<int>(colours_.size()))
            format.colour = colours_[static_cast<std::size_t>(chr.colour)];
        return format;
    }

    void flushText() {
        if (pendingText_.empty()) return;
        sink_->text(pendingText_, makeFormat(pendingFormat_));
        pendingText_.clear();
    }

    // The format at the current position, after the text before it has gone to the sink.
    CharFormat currentFormat() {
        flushText();
        return makeFormat(state().chr);
    }

    void text(std::string_view bytes, bool pastAscii) {
        GroupState& s = state();
        switch (s.destination) {
            case Destination::Skip:
                return;
            case Destination::FontTable:
                fontTableText(bytes);
                return;
            case Destination::ColourTable:
                colourTableText(bytes);
                return;
            case Destination::Text:
                break;
        }
        if (s.pendingSkip > 0) {
            const std::size_t skipped =
                std::min(bytes.size(), static_cast<std::size_t>(s.pendingSkip));
            s.pendingSkip -= static_cast<int>(skipped);
            bytes.remove_prefix(skipped);
            if (bytes.empty()) return;
        }
        const int codePage = fontCodePage(s.chr.font);
        if (!pastAscii && codePage != kSymbolCodePage) {
            appendText(bytes);
            return;
        }
        decodedText(bytes, codePage);
    }

    // Bytes that are not read as themselves, decoded in their code page.
    [[gnu::noinline]] void decodedText(std::string_view bytes, int codePage) {
        decoded_.clear();
        for (const char c : bytes) appendByte(decoded_, static_cast<unsigned char>(c), codePage);
        appendText(decoded_);
    }

    // \'hh bytes wait until the run of them ends, then are decoded together in the code page
    // of the font they were written in.
    void hexByte(unsigned char byte) {
        GroupState& s = state();
        if (s.destination == Destination::Skip) return;
        if (s.destination == Destination::ColourTable) return;
        if (s.destination == Destination::Text && skippingFallback()) return;
        const int codePage =
            s.destination == Destination::FontTable ? fontCodePage(-1) : fontCodePage(s.chr.font);
        if (!pendingBytes_.empty() && codePage != pendingBytesCodePage_) flushBytes();
        pendingBytesCodePage_ = codePage;
        pendingBytes_ += static_cast<char>(byte);
    }

    void flushBytes() {
        if (pendingBytes_.empty()) return;
        decoded_.clear();
        for (const char c : pendingBytes_)
            appendByte(decoded_, static_cast<unsigned char>(c), pendingBytesCodePage_);
        pendingBytes_.clear();
        if (state().destination == Destination::FontTable)
            fontName_ += decoded_;
        else
            appendText(decoded_);
    }

    void binary() {
        // Binary data is never shown; it counts as one fallback character.
        if (state().destination == Destination::Text) skippingFallback();
    }

    void unicode(const Token& t) {
        GroupState& s = state();
        if (s.destination != Destination::Text) return;
        // Values below 0 are UTF-16 units written as signed numbers.
        int value = clampParam(t, -32768, 65535, 0);
        if (value < 0) value += 65536;
        auto unit = static_cast<char32_t>(value);
        s.pendingSkip = s.unicodeSkip;
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
            const char32_t c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
            highSurrogate_ = 0;
            std::array<char, kMaxUtf8Bytes> utf8{};
            appendRaw(std::string_view(utf8.data(), encodeUtf8(c, utf8.data())));
            return;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            dropHighSurrogate();
            highSurrogate_ = unit;
            return;
        }
        // Symbol fonts are written as U+F020 to U+F0FF by some producers.
        if (unit >= 0xF020 && unit <= 0xF0FF && fontCodePage(s.chr.font) == kSymbolCodePage) {
            std::string utf8;
            appendByte(utf8, static_cast<unsigned char>(unit - 0xF000), kSymbolCodePage);
            appendText(utf8);
            return;
        }
        appendCharacter(unit);
    }

    void dropHighSurrogate() {
        if (highSurrogate_ == 0) return;
        highSurrogate_ = 0;
        appendRaw("\xEF\xBF\xBD");
    }

    // --- tables ---

    void fontTableText(std::string_view bytes) {
        for (const char c : bytes) {
            if (c == ';')
                commitFont();
            else if (inFontEntry_)
                fontName_ += c;
        }
    }

    void commitFont() {
        flushBytes();
        if (!inFontEntry_) {
            fontName_.clear();
            return;
        }
        Font font = fontEntry_;
        const auto first = fontName_.find_first_not_of(' ');
        const auto last = fontName_.find_last_not_of(' ');
        font.name =
            first == std::string::npos ? std::string() : fontName_.substr(first, last - first + 1);
        fonts_[fontNumber_] = std::move(font);
        codePageKnown_ = false;
        formatFont_.known = false;
        tablesChanged_ = true;
        fontName_.clear();
        fontEntry_ = Font{};
        inFontEntry_ = false;
    }

    void colourTableText(std::string_view bytes) {
        for (const char c : bytes) {
            if (c != ';') continue;
            colours_.push_back(colourSet_ ? std::optional<Colour>(colourEntry_) : std::nullopt);
            tablesChanged_ = true;
            colourEntry_ = Colour{};
            colourSet_ = false;
        }
    }

    void setFamily(FontFamily family) {
        if (state().destination == Destination::FontTable) {
            fontEntry_.family = family;
            inFontEntry_ = true;
        }
    }

    void setColourPart(std::uint8_t Colour::*part, const Token& t) {
        if (state().destination != Destination::ColourTable) return;
        colourEntry_.*part = static_cast<std::uint8_t>(clampParam(t, 0, 255, 0));
        colourSet_ = true;
    }

    // --- control words ---

    void paragraphEnd() {
        if (state().destination != Destination::Text) return;
        dropHighSurrogate();
        const CharFormat format = currentFormat();
        sink_->paragraphEnd(paragraphFormat(state().para), format);
    }

    void controlSymbol(const Token& t) {
        GroupState& s = state();
        if (t.symbol == '*') {
            // An ignorable destination: whatever it is, nothing in it is shown.
            s.destination = Destination::Skip;
            return;
        }
        if (s.destination == Destination::Skip) return;
        if (s.destination == Destination::Text && skippingFallback()) return;
        switch (t.symbol) {
            case '\\':
            case '{':
            case '}':
                if (s.destination == Destination::FontTable)
                    fontName_ += t.symbol;
                else if (s.destination == Destination::Text)
                    appendText(std::string_view(&t.symbol, 1));
                return;
            case '\r':
            case '\n':
                paragraphEnd();
                return;
            case '\t':
                if (s.destination == Destination::Text) appendText("\t");
                return;
            case '~':
                if (s.destination == Destination::Text) appendCharacter(0x00A0);
                return;
            case '-':
                if (s.destination == Destination::Text) appendCharacter(0x00AD);
                return;
            case '_':
                if (s.destination == Destination::Text) appendCharacter(0x2011);
                return;
            default:
                return;  // \: \| and the like show nothing
        }
    }

    void controlWord(const Token& t) {
        GroupState& s = state();
        const WordEntry* entry = findWord(t);
        if (s.destination == Destination::Skip) return;
        if (s.destination == Destination::Text && entry != nullptr &&
            entry->word != Word::Unicode && skippingFallback())
            return;
        if (entry == nullptr) {
            if (s.destination == Destination::Text) skippingFallback();
            return;  // unknown words are ignored
        }
        CharState& chr = s.chr;
        ParagraphState& para = s.para;
        const bool inText = s.destination == Destination::Text;
        if (!inText && onlyInText(entry->word)) return;
        switch (entry->word) {
            case Word::Skip:
                s.destination = Destination::Skip;
                return;
            case Word::FontTable:
                s.destination = Destination::FontTable;
                return;
            case Word::ColourTable:
                s.destination = Destination::ColourTable;
                colourEntry_ = Colour{};
                colourSet_ = false;
                return;
            case Word::Red:
                setColourPart(&Colour::red, t);
                return;
            case Word::Green:
                setColourPart(&Colour::green, t);
                return;
            case Word::Blue:
                setColourPart(&Colour::blue, t);
                return;
            case Word::Ansi:
                setAnsiCodePage(kDefaultCodePage);
                return;
            case Word::Mac:
                setAnsiCodePage(kDefaultCodePage);
                return;  // Mac Roman is not decoded
            case Word::Pc:
                setAnsiCodePage(437);
                return;
            case Word::Pca:
                setAnsiCodePage(850);
                return;
            case Word::AnsiCpg: {
                const int cp = clampParam(t, 0, 65535, kDefaultCodePage);
                setAnsiCodePage(isKnownCodePage(cp) && cp != kSymbolCodePage ? cp
                                                                             : kDefaultCodePage);
                return;
            }
            case Word::Deff:
                defaultFont_ = clampParam(t, 0, 65535, 0);
                chr.font = defaultFont_;
                tablesChanged_ = true;
                return;
            case Word::DefTab:
                sink_->defaultTabWidth(clampParam(t, 1, kMaxTwips, 720));
                return;
            case Word::Font:
                if (s.destination == Destination::FontTable) {
                    if (inFontEntry_) commitFont();
                    fontNumber_ = clampParam(t, 0, 65535, 0);
                    inFontEntry_ = true;
                } else if (inText) {
                    chr.font = clampParam(t, 0, 65535, defaultFont_);
                }
                return;
            case Word::FontCharset:
                if (s.destination == Destination::FontTable)
                    fontEntry_.charset = clampParam(t, 0, 255, 0);
                return;
            case Word::Cpg:
                if (s.destination == Destination::FontTable)
                    fontEntry_.codePage = clampParam(t, 0, 65535, 0);
                return;
            case Word::FamilyNil:
                setFamily(FontFamily::Nil);
                return;
            case Word::FamilyRoman:
                setFamily(FontFamily::Roman);
                return;
            case Word::FamilySwiss:
                setFamily(FontFamily::Swiss);
                return;
            case Word::FamilyModern:
                setFamily(FontFamily::Modern);
                return;
            case Word::FamilyScript:
                setFamily(FontFamily::Script);
                return;
            case Word::FamilyDecor:
                setFamily(FontFamily::Decor);
                return;
            case Word::FamilyTech:
                setFamily(FontFamily::Tech);
                return;
            case Word::FamilyBidi:
                setFamily(FontFamily::Bidi);
                return;
            case Word::Bold:
                chr.bold = toggle(t);
                return;
            case Word::Italic:
                chr.italic = toggle(t);
                return;
            case Word::Strike:
                chr.strike = toggle(t);
                return;
            case Word::Underline:
                chr.underline = toggle(t);
                return;
            case Word::UnderlineNone:
                chr.underline = false;
                return;
            case Word::FontSize: {
                const int size = clampParam(t, 0, kMaxHalfPoints, kDefaultHalfPoints);
                chr.halfPoints = size > 0 ? size : kDefaultHalfPoints;
                return;
            }
            case Word::ColourFore:
                chr.colour = clampParam(t, 0, 65535, 0);
                return;
            case Word::Plain:
                chr = CharState{};
                chr.font = defaultFont_;
                return;
            case Word::Par:
                paragraphEnd();
                return;
            case Word::Row:
                paragraphEnd();
                return;
            case Word::Line: {
                dropHighSurrogate();
                const CharFormat format = currentFormat();
                sink_->lineBreak(format);
                return;
            }
            case Word::Pard:
                resetParagraph();
                return;
            case Word::AlignLeft:
                para.alignment = Alignment::Left;
                return;
            case Word::AlignCentre:
                para.alignment = Alignment::Centre;
                return;
            case Word::AlignRight:
                para.alignment = Alignment::Right;
                return;
            case Word::AlignJustify:
                para.alignment = Alignment::Justify;
                return;
            case Word::LeftIndent:
                para.leftIndent = clampParam(t, -kMaxTwips, kMaxTwips, 0);
                return;
            case Word::RightIndent:
                para.rightIndent = clampParam(t, -kMaxTwips, kMaxTwips, 0);
                return;
            case Word::FirstIndent:
                para.firstLineIndent = clampParam(t, -kMaxTwips, kMaxTwips, 0);
                return;
            case Word::TabRight:
                s.nextTabKind = TabStop::Kind::Right;
                return;
            case Word::TabCentre:
                s.nextTabKind = TabStop::Kind::Centre;
                return;
            case Word::TabDecimal:
                s.nextTabKind = TabStop::Kind::Decimal;
                return;
            case Word::TabStop:
            case Word::TabBar:
                // A bar tab draws no bar here but still stops the text.
                addTabStop({clampParam(t, 0, kMaxTwips, 0),
                            entry->word == Word::TabBar ? TabStop::Kind::Left : s.nextTabKind});
                s.nextTabKind = TabStop::Kind::Left;
                return;
            case Word::Tab:
            case Word::Cell:
                appendText("\t");
                return;
            case Word::Emdash:
                appendCharacter(0x2014);
                return;
            case Word::Endash:
                appendCharacter(0x2013);
                return;
            case Word::Emspace:
                appendCharacter(0x2003);
                return;
            case Word::Enspace:
                appendCharacter(0x2002);
                return;
            case Word::Bullet:
                appendCharacter(0x2022);
                return;
            case Word::Lquote:
                appendCharacter(0x2018);
                return;
            case Word::Rquote:
                appendCharacter(0x2019);
                return;
            case Word::Ldblquote:
                appendCharacter(0x201C);
                return;
            case Word::Rdblquote:
                appendCharacter(0x201D);
                return;
            case Word::Unicode:
                unicode(t);
                return;
            case Word::UnicodeSkip:
                s.unicodeSkip = clampParam(t, 0, kMaxUnicodeSkip, 1);
                return;
            default:
                return;
        }
    }

  public:
    // Whether reading has nothing waiting to go to the sink or to be joined with what follows.
    bool settled() const {
        return pendingText_.empty() && pendingBytes_.empty() && highSurrogate_ == 0;
    }

  private:
    Sink* sink_;
    std::vector<GroupState> stack_;
    std::vector<TabStop> tabStops_;  // the stops of the open groups' paragraphs
    ParagraphFormat paragraph_;      // what the sink was last given
    ParagraphFormat outerParagraph_;
    bool closedOuter_ = false;  // the outermost group has closed, leaving outerParagraph_
    int overflow_ = 0;          // groups opened past the depth cap and not yet closed

    // While a piece is read: the depth it began at, whether it closed the group it began in, and
    // whether it changed the tables or the document's code page.
    std::size_t floor_ = 0;
    bool closedBelowFloor_ = false;
    bool tablesChanged_ = false;

    int ansiCodePage_ = kDefaultCodePage;
    int codePageFont_ = 0;  // the font fontCodePage last answered for, and its answer
    int codePage_ = kDefaultCodePage;
    bool codePageKnown_ = false;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;  // nodes stay put, so CharFormat may point into them
    FontLookup formatFont_;      // the font makeFormat last looked up
    std::vector<std::optional<Colour>> colours_;

    // The font table entry being read.
    Font fontEntry_;
    std::string fontName_;
    int fontNumber_ = 0;
    bool inFontEntry_ = false;

    // The colour table entry being read.
    Colour colourEntry_;
    bool colourSet_ = false;

    std::string pendingText_;
    CharState pendingFormat_;
    std::string pendingBytes_;
    int pendingBytesCodePage_ = kDefaultCodePage;
    std::string decoded_;  // room for decoding bytes, kept from one run to the next
    char32_t highSurrogate_ = 0;
};

// Takes the events of a prologue: only a default tab width can be replayed.
class PrologueSink : public Sink {
  public:
    void defaultTabWidth(int twips) override { tabWidths.push_back(twips); }
    void text(std::string_view, const CharFormat&) override { replayable = false; }
    void lineBreak(const CharFormat&) override { replayable = false; }
    void paragraphEnd(const ParagraphFormat&, const CharFormat&) override { replayable = false; }
    void documentEnd(const ParagraphFormat&) override { replayable = false; }

    std::vector<int> tabWidths;
    bool replayable = true;
};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void read(std::string_view rtf, Sink& sink) {
    Reader(sink).run(rtf);
}

struct PreparedPrologue::State {
    explicit State(Sink& sink) : reader(sink) {}
    Reader reader;
    std::vector<int> tabWidths;
    // What the prologue's last token is: a brace, or a control word with or without a number.
    Token::Kind lastKind = Token::Kind::End;
    bool lastHasParameter = false;
};

PreparedPrologue::PreparedPrologue(std::string_view prologue) : prologue_(prologue) {
    Token last;
    std::size_t lastEnd = 0;
    Tokenizer tokenizer(prologue);
    for (Token token = tokenizer.next(); token.kind != Token::Kind::End; token = tokenizer.next()) {
        last = token;
        lastEnd = tokenizer.position();
    }
    // The last token must end the prologue, and be one that no byte after it can change the
    // meaning of, apart from what startsWithPrologue checks.
    const bool closedEnding =
        lastEnd == prologue.size() &&
        (last.kind == Token::Kind::GroupOpen || last.kind == Token::Kind::GroupClose ||
         (last.kind == Token::Kind::ControlWord && prologue.back() != ' '));
    if (!closedEnding) return;

    PrologueSink recorder;
    auto state = std::make_unique<State>(recorder);
    state->reader.readTokens(prologue);
    if (!recorder.replayable || !state->reader.settled()) return;
    state->tabWidths = std::move(recorder.tabWidths);
    state->lastKind = last.kind;
    state->lastHasParameter = last.hasParameter;
    state_ = std::move(state);
}

PreparedPrologue::~PreparedPrologue() = default;
PreparedPrologue::PreparedPrologue(PreparedPrologue&&) noexcept = default;
PreparedPrologue& PreparedPrologue::operator=(PreparedPrologue&&) noexcept = default;

bool PreparedPrologue::startsWithPrologue(std::string_view rtf) const {
    if (!state_ || rtf.substr(0, prologue_.size()) != prologue_) return false;
    if (rtf.size() == prologue_.size() || state_->lastKind != Token::Kind::ControlWord) return true;
    // The byte after the prologue must not lengthen its last control word or be taken as the
    // word's delimiter.
    const char next = rtf[prologue_.size()];
    if (next == ' ' || (next >= '0' && next <= '9')) return false;
    if (!state_->lastHasParameter && (next == '-' || isAsciiLetter(next))) return false;
    return true;
}

void PreparedPrologue::read(std::string_view rtf, Sink& sink) const {
    if (!startsWithPrologue(rtf)) {
        rtf::read(rtf, sink);
        return;
    }
    Reader reader = state_->reader;
    reader.setSink(sink);
    for (const int twips : state_->tabWidths) sink.defaultTabWidth(twips);
    reader.run(rtf.substr(prologue_.size()));
}

std::optional<PieceState> PreparedPrologue::pieceStart() const {
    if (!state_) return std::nullopt;
    return state_->reader.pieceState();
}

bool PreparedPrologue::showsAsciiAsItself(const PieceState& state) const {
    return state_ && state_->reader.asciiAsItself(state.font);
}

PieceJoin PreparedPrologue::readPiece(std::string_view piece, PieceState& state, bool last,
                                      Sink& sink) const {
    if (!state_) return PieceJoin::None;
    Reader reader = state_->reader;
    reader.setSink(sink);
    reader.beginPiece(state);
    const TokensRead read = reader.readTokens(piece);
    if (last) {
        reader.finish();
        return PieceJoin::Any;
    }
    const PieceJoin join = reader.pieceJoin(piece, read);
    state = reader.pieceState();
    return join;
}

void PreparedPrologue::readFollowing(std::string_view rest, Sink& sink) const {
    if (!state_) {
        std::string whole = prologue_;
        // The delimiter of a last control word; after a brace none is needed.
        const char last = prologue_.empty() ? '{' : prologue_.back();
        if (isAsciiLetter(last) || (last >= '0' && last <= '9')) whole += ' ';
        whole += rest;
        rtf::read(whole, sink);
        return;
    }
    Reader reader = state_->reader;
    reader.setSink(sink);
    for (const int twips : state_->tabWidths) sink.defaultTabWidth(twips);
    reader.run(rest);
}

}  // namespace olvar::rtf
