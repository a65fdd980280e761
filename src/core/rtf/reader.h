// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rtf/sink.h"

namespace olvar::rtf {

// Groups nested deeper than this are read as if their braces were not there.
inline constexpr int kMaxGroupDepth = 1000;

// Reads an RTF document and hands its visible content to the sink, in one pass with memory
// bounded by the depth cap. Never fails: malformed input shows what could be read.
//  - a missing closing brace at the end: the document ends where the input ends;
//  - a closing brace with no open group: ignored, reading goes on with the outermost format;
//  - unknown control words: ignored; an unknown destination marked \* is skipped whole;
//  - parameters out of range: clamped to the range of their control word;
//  - \binN longer than the input: takes the bytes there are, never shown;
//  - a \' without two hex digits: no character;
//  - control words longer than 32 letters: unknown; parameters beyond 10 digits saturate, then
//    are clamped like any other;
//  - groups deeper than kMaxGroupDepth: read as if flat, up to their closing braces.
// Nothing is ever loaded from outside the document: pictures, objects and links are skipped.
void read(std::string_view rtf, Sink& sink);

// Where reading stands between two pieces of a body: the character format, fonts and colours as
// numbers into the document's tables, and the \uc count.
struct PieceState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    int font = -1;
    int colour = -1;
    int unicodeSkip = 1;
    bool operator==(const PieceState&) const = default;
};

// What may follow a piece read on its own, so that reading the two on their own gives what
// reading them together gives.
enum class PieceJoin : std::uint8_t {
    Any,
    NoDelimiter,  // it ends in a control word with a number: no blank and no digit first
    NoWordPart,   // it ends in a control word: no blank, letter, digit or '-' first
    NoHexByte,    // it ends in a \'hh byte: not another one, which would be decoded with it
    None,         // reading it changed more than the character format, or it ends cut short
};

// A fixed prologue that many documents begin with, read once: a document that begins with it is
// read on from a copy of the state the prologue leaves, and gives the sink exactly what read()
// would. Any other document is read whole.
class PreparedPrologue {
  public:
    explicit PreparedPrologue(std::string_view prologue);
    ~PreparedPrologue();
    PreparedPrologue(PreparedPrologue&&) noexcept;
    PreparedPrologue& operator=(PreparedPrologue&&) noexcept;

    void read(std::string_view rtf, Sink& sink) const;

    // Reads what follows the prologue as read() reads the prologue, the delimiter its last
    // control word needs, and rest: a body that begins with a digit or a blank keeps it.
    void readFollowing(std::string_view rest, Sink& sink) const;

    // Whether read() takes the short way for this document: the prologue could be read ahead
    // (it shows nothing and ends on a brace or a control word) and the document begins with it
    // followed by a byte that starts a new token.
    bool startsWithPrologue(std::string_view rtf) const;

    // Pieces of a body, each read on its own from the state the pieces before it leave, starting
    // from pieceStart() (none when the prologue cannot be read ahead). readPiece() gives the sink
    // what the piece shows and moves state on; the last piece of a body is read to the document's
    // end. For what the document model keeps (the text and its style), joining the pieces'
    // readings gives what reading prologue and pieces together gives, as long as each piece's
    // PieceJoin allows the next piece's first bytes.
    std::optional<PieceState> pieceStart() const;
    PieceJoin readPiece(std::string_view piece, PieceState& state, bool last, Sink& sink) const;
    // Whether plain ASCII text reads as itself in the state's font (not in a symbol font).
    bool showsAsciiAsItself(const PieceState& state) const;

  private:
    struct State;
    std::string prologue_;
    std::unique_ptr<State> state_;  // none when the prologue cannot be read ahead
};

}  // namespace olvar::rtf
