// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rtf/document.h"
#include "rtf/reader.h"
#include "rtf/rtf_text.h"

namespace olvar::rtf {

// Reads bodies that follow a fixed prologue into the document model and its plain text, from
// the readings of their pieces: each piece is read once in each state it is met in and its
// reading kept, so that a body made of pieces met before is put together, not read. What it
// gives is what reading the prologue and the body together gives (readDocument, rtfToPlainText);
// a body whose pieces cannot be joined so (a piece that leaves a group open, changes the tables,
// or ends where the next piece would go on with its control word) is read whole.
class PieceReader {
  public:
    explicit PieceReader(std::string_view prologue);
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;

    Document document(const RtfText& body);
    std::string plainText(const RtfText& body);
    // The same into text, whatever it held before: a caller that reads many bodies keeps its room.
    void plainText(const RtfText& body, std::string& text);

    // A head put before a body whose reading is known: the reading of the two together, put
    // together from the head's pieces and the body's reading when the head leaves the reader as
    // a body finds it (and, for the document, ends its last paragraph); nothing otherwise.
    std::optional<std::string> plainTextWithHead(const RtfText& head, std::string_view bodyText);
    std::optional<Document> documentWithHead(const RtfText& head, Document body);

    // The readings kept, and the bodies read whole because their pieces could not be joined.
    std::size_t readingsKept() const { return kept_; }
    std::size_t bodiesReadWhole() const { return readWhole_; }

    // The bytes of the pieces kept and of their texts.
    std::size_t bytesKept() const { return keptBytes_; }

    // Readings and their bytes kept at most; past either they are all let go and read again as
    // they are met.
    static constexpr std::size_t kMaxReadings = 4096;
    static constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;

    struct Reading;

  private:
    // Gives the sink the body's pieces as read; false when they cannot be joined, after which
    // the sink holds part of them.
    // A head is read to where a body begins, not to the document's end: true when it ends in the
    // state a body starts in, with nothing to keep the body's first bytes from reading as they do.
    template <class PieceSink>
    bool readPieces(const RtfText& body, PieceSink& sink, bool head = false);
    // The readings kept for a state, numbered in states_.
    std::size_t stateNumber(const PieceState& state);
    const Reading& readingOf(std::string_view piece, std::size_t state, bool last);

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Readings =
        std::unordered_map<std::string, std::unique_ptr<Reading>, StringHash, std::equal_to<>>;
    struct StateReadings {
        PieceState state;
        bool asciiAsItself = true;  // plain ASCII reads as itself in its font
        Readings pieces;
        Readings lastPieces;  // read to the document's end
        // The pieces last found in pieces, by a cheap sign of their bytes, tried before the
        // hash, which reads every byte: the same few control words and chart texts come again
        // and again.
        std::array<const Readings::value_type*, 64> recent{};
        std::array<const Readings::value_type*, 64> recentLast{};  // of lastPieces
    };

    PreparedPrologue prologue_;
    std::vector<StateReadings> states_;
    std::size_t kept_ = 0;
    std::size_t keptBytes_ = 0;
    std::size_t readWhole_ = 0;
};

}  // namespace olvar::rtf
