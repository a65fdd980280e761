// SPDX-License-Identifier: MIT
#include "rtf/piece_reader.h"

#include <algorithm>
#include <array>

#include "rtf/plain_text.h"

namespace olvar::rtf {

namespace {

// Copies only the five fields RunStyle has; font and colour keep CharFormat's defaults, so a sink
// fed from a reading gets neither.
CharFormat formatOf(const RunStyle& style) {
    CharFormat format;
    format.bold = style.bold;
    format.italic = style.italic;
    format.underline = style.underline;
    format.strike = style.strike;
    format.halfPoints = style.halfPoints;
    return format;
}

RunStyle styleOf(const PieceState& state) {
    return {state.bold, state.italic, state.underline, state.strike, state.halfPoints};
}

// Bytes that read as themselves wherever the font reads ASCII as itself: no braces, backslashes
// or line ends, nothing past ASCII.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = true;
    for (const unsigned char c : {'{', '}', '\\', '\r', '\n'}) plain[c] = false;
    return plain;
}();

bool plainBytes(std::string_view piece) {
    return std::all_of(piece.begin(), piece.end(),
                       [](char c) { return kPlainBytes[static_cast<unsigned char>(c)]; });
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A sign of a piece from its size and three of its bytes, as a place in the recent pieces.
std::size_t quickSign(std::string_view piece, std::size_t places) {
    // The piece must not be empty, since its first and last bytes are read unconditionally. "\b0 "
    // and "\i0 " share a sign (size 4, equal bytes at 0, 2 and 3), so readingOf still compares the
    // whole piece.
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(piece[i]));
    };
    const std::size_t n = piece.size();
    const std::uint64_t sign =
        (n ^ (byte(0) << 8u) ^ (byte(n / 2) << 16u) ^ (byte(n - 1) << 24u)) * 0x9E3779B97F4A7C15ull;
    // The top six bits give 0 to 63, one for each of the 64 recent places; the remainder keeps
    // other array sizes in range.
    return static_cast<std::size_t>(sign >> 58u) % places;
}

// Whether a piece may begin so after one that ended so.
bool joins(PieceJoin join, std::string_view next) {
    const char first = next.front();
    switch (join) {
        case PieceJoin::Any:
            return true;
        // After "\fs2" a piece starting with "4" would make the word "\fs24", and a blank would be
        // swallowed as the word's delimiter.
        case PieceJoin::NoDelimiter:
            return first != ' ' && !isDigit(first);
        // A word without a number can also grow by letters or take a minus sign: "\b" before "old"
        // would read as "\bold".
        case PieceJoin::NoWordPart:
            return first != ' ' && !isDigit(first) && !isLetter(first) && first != '-';
        case PieceJoin::NoHexByte:
            return !next.starts_with("\\'");
        case PieceJoin::None:
            return false;
    }
    return false;
}

// Whatever the sinks of the document model take: texts with their style, breaks and ends.
struct Event {
    enum class Kind : std::uint8_t { Text, LineBreak, ParagraphEnd, DocumentEnd };
    Kind kind = Kind::Text;
    RunStyle style;
    std::uint32_t size = 0;  // of a text, in Reading::text
};

}  // namespace

// What one piece gives when read from one state. Only the size of each text event is kept, so the
// events must stay in the order their texts were appended.
struct PieceReader::Reading {
    std::string text;  // the texts of the events, one after another
    std::vector<Event> events;
    PieceState end;
    std::size_t endState = 0;  // end's number in states_
    PieceJoin join = PieceJoin::None;

    // Gives the events to a sink without running the reader. Only texts move the offset: sizes 3
    // and 1 over "abcd" with a break between give "abc", the break, "d". Paragraph formats go out
    // empty because none are recorded.
    template <class PieceSink>
    void replay(PieceSink& sink) const {
        std::size_t at = 0;
        for (const Event& event : events) {
            switch (event.kind) {
                case Event::Kind::Text:
                    sink.text(std::string_view(text).substr(at, event.size), formatOf(event.style));
                    at += event.size;
                    break;
                case Event::Kind::LineBreak:
                    sink.lineBreak(formatOf(event.style));
                    break;
                case Event::Kind::ParagraphEnd:
                    sink.paragraphEnd({}, formatOf(event.style));
                    break;
                case Event::Kind::DocumentEnd:
                    sink.documentEnd({});
                    break;
            }
        }
    }
};

namespace {

// Keeps what a piece gives, as the document model's sinks take it.
class RecordingSink : public Sink {
  public:
    explicit RecordingSink(PieceReader::Reading& reading) : reading_(reading) {}
    void text(std::string_view utf8, const CharFormat& format) override {
        reading_.text += utf8;
        add(Event::Kind::Text, format, utf8.size());
    }
    void lineBreak(const CharFormat& format) override { add(Event::Kind::LineBreak, format, 0); }
    void paragraphEnd(const ParagraphFormat&, const CharFormat& mark) override {
        add(Event::Kind::ParagraphEnd, mark, 0);
    }
    void documentEnd(const ParagraphFormat&) override { add(Event::Kind::DocumentEnd, {}, 0); }

  private:
    void add(Event::Kind kind, const CharFormat& f, std::size_t size);
    PieceReader::Reading& reading_;
};

// The font pointer in the format must not be kept: it points into the font table of the reader
// copy made for this one piece, which is gone once readPiece returns.
void RecordingSink::add(Event::Kind kind, const CharFormat& f, std::size_t size) {
    reading_.events.push_back({kind,
                               {f.bold, f.italic, f.underline, f.strike, f.halfPoints},
                               static_cast<std::uint32_t>(size)});
}

}  // namespace

PieceReader::PieceReader(std::string_view prologue) : prologue_(prologue) {}

// Defined here because Reading is complete only in this file, and destroying the maps deletes
// readings through their unique_ptr.
PieceReader::~PieceReader() = default;

// Finds the state by a linear search or appends it. Appending may move states_, so references into
// it do not outlast this call, while numbers stay valid until readPieces clears the list.
std::size_t PieceReader::stateNumber(const PieceState& state) {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [&](const StateReadings& s) { return s.state == state; });
    if (found != states_.end()) return static_cast<std::size_t>(found - states_.begin());
    states_.push_back({state, prologue_.showsAsciiAsItself(state), {}, {}});
    return states_.size() - 1;
}

// Looks in the recent place first, then in the map, and reads the piece only when both miss.
// Pieces read as the document's last are kept apart, because their readings also hold the
// document's end.
const PieceReader::Reading& PieceReader::readingOf(std::string_view piece, std::size_t state,
                                                   bool last) {
    StateReadings& readingsOfState = states_[state];
    auto& recent = last ? readingsOfState.recentLast : readingsOfState.recent;
    const Readings::value_type*& place = recent[quickSign(piece, recent.size())];
    if (place != nullptr && place->first == piece) return *place->second;
    Readings& readings = last ? readingsOfState.lastPieces : readingsOfState.pieces;
    if (const auto found = readings.find(piece); found != readings.end()) {
        // Map elements keep their address when the map rehashes or is moved, so this pointer holds
        // until states_ is cleared.
        place = &*found;
        return *found->second;
    }

    auto reading = std::make_unique<Reading>();
    RecordingSink sink(*reading);
    // Goes in as the state to start from and comes out as the state reached; for a last piece
    // readPiece leaves it unchanged.
    reading->end = states_[state].state;
    reading->join = prologue_.readPiece(piece, reading->end, last, sink);
    Reading& kept = *(last ? states_[state].lastPieces : states_[state].pieces)
                         .emplace(std::string(piece), std::move(reading))
                         .first->second;
    // Numbered after it is kept: a new state may move states_ and the readings with it.
    kept.endState = stateNumber(kept.end);
    ++kept_;
    keptBytes_ += piece.size() + kept.text.size();
    return kept;
}

// Walks the pieces, carrying the state number and the join rule from each to the next. Events go
// out as it walks, so a caller must discard the sink's output when this returns false.
template <class PieceSink>
bool PieceReader::readPieces(const RtfText& body, PieceSink& sink, bool head) {
    const std::optional<PieceState> start = prologue_.pieceStart();
    if (!start) return false;
    // Checked only before a body begins: clearing midway would invalidate the state numbers the
    // loop carries. One body may therefore take the cache past its limits.
    if (kept_ >= kMaxReadings || keptBytes_ >= kMaxBytes) {
        states_.clear();
        kept_ = 0;
        keptBytes_ = 0;
    }
    const std::size_t startState = stateNumber(*start);
    std::size_t state = startState;
    PieceJoin join = PieceJoin::Any;
    const std::size_t count = body.pieceCount();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view piece = body.piece(i);
        if (!joins(join, piece)) return false;
        const bool last = !head && i + 1 == count;
        // Plain text needs no reading and is not cached: it holds no control words, so the state
        // stays as it is and nothing is left open. A last piece must then end the document here.
        if (states_[state].asciiAsItself && plainBytes(piece)) {
            sink.text(piece, formatOf(styleOf(states_[state].state)));
            if (last) sink.documentEnd({});
            join = PieceJoin::Any;
            continue;
        }
        const Reading& reading = readingOf(piece, state, last);
        // Checked before the replay, so a piece that cannot be joined adds nothing itself. A last
        // piece has no successor to join.
        if (!last && reading.join == PieceJoin::None) return false;
        reading.replay(sink);
        state = reading.endState;
        join = reading.join;
    }
    // A head that leaves bold on, for example, is refused, since the body's known reading began
    // without it. Any is required because the body's first bytes are not looked at here.
    if (head) return state == startState && join == PieceJoin::Any;
    // Without pieces the loop never reaches a last one, so the end is sent here.
    if (count == 0) sink.documentEnd({});
    return true;
}

// The sink still holds back the head's closing paragraph breaks, and writeFollowing puts them
// before the body: "A" with its paragraph ended, then "B", gives "A\nB".
std::optional<std::string> PieceReader::plainTextWithHead(const RtfText& head,
                                                          std::string_view bodyText) {
    std::string text;
    text.reserve(head.size() + bodyText.size());
    PlainTextSink sink(text);
    if (!readPieces(head, sink, true)) return std::nullopt;
    sink.writeFollowing(bodyText);
    return text;
}

std::optional<Document> PieceReader::documentWithHead(const RtfText& head, Document body) {
    DocumentSink sink;
    Document document;
    // The order matters: the sink must hold the whole head before the body is joined to it. Either
    // step refusing gives nothing.
    if (!readPieces(head, sink, true) || !sink.takeFollowedBy(std::move(body), document))
        return std::nullopt;
    return document;
}

// The sink of a failed attempt holds part of the body, so it is dropped and the whole body is read
// afresh.
Document PieceReader::document(const RtfText& body) {
    {
        DocumentSink sink;
        if (readPieces(body, sink)) return sink.take();
    }
    ++readWhole_;
    return readFollowing(prologue_, body.rtf());
}

std::string PieceReader::plainText(const RtfText& body) {
    std::string text;
    text.reserve(body.size());
    plainText(body, text);
    return text;
}

void PieceReader::plainText(const RtfText& body, std::string& text) {
    text.clear();
    {
        PlainTextSink sink(text);
        if (readPieces(body, sink)) return;
    }
    ++readWhole_;
    // Removes what the failed attempt wrote; the new sink also starts its paragraph count from
    // zero.
    text.clear();
    PlainTextSink sink(text);
    prologue_.readFollowing(body.rtf(), sink);
}

}  // namespace olvar::rtf
