// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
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

  private:
    struct State;
    std::string prologue_;
    std::unique_ptr<State> state_;  // none when the prologue cannot be read ahead
};

}  // namespace olvar::rtf
