// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::rtf {

// RTF put together from pieces (a chart text, a label, a control word), with the places where
// they meet kept, so that its reading can be put together from the readings of its pieces (see
// PieceReader) instead of reading the whole again. As a text it is its RTF.
class RtfText {
  public:
    RtfText() = default;
    RtfText(std::string rtf) : rtf_(std::move(rtf)) {}  // NOLINT(google-explicit-constructor)
    RtfText(const char* rtf) : rtf_(rtf) {}             // NOLINT(google-explicit-constructor)
    explicit RtfText(std::string_view rtf) : rtf_(rtf) {}

    RtfText& operator+=(std::string_view piece) {
        if (piece.empty()) return *this;
        if (!rtf_.empty()) cuts_.push_back(static_cast<std::uint32_t>(rtf_.size()));
        rtf_ += piece;
        return *this;
    }
    RtfText& operator+=(const std::string& piece) { return *this += std::string_view(piece); }
    RtfText& operator+=(const char* piece) { return *this += std::string_view(piece); }
    RtfText& operator+=(const RtfText& pieces);

    // Room for this many bytes in this many pieces, so that appending them moves nothing.
    void reserve(std::size_t bytes, std::size_t pieces) {
        rtf_.reserve(bytes);
        if (pieces > 1) cuts_.reserve(pieces - 1);
    }

    // The text emptied, its room kept.
    void clear() {
        rtf_.clear();
        cuts_.clear();
    }
    // The first `pieces` pieces kept, the rest dropped.
    void truncate(std::size_t pieces);
    // Pieces first .. first + count - 1 of another text appended, as they are there.
    void appendPieces(const RtfText& from, std::size_t first, std::size_t count);

    const std::string& rtf() const { return rtf_; }
    operator const std::string&() const { return rtf_; }  // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return rtf_; }    // NOLINT(google-explicit-constructor)
    std::string takeRtf() && { return std::move(rtf_); }
    std::size_t size() const { return rtf_.size(); }
    bool empty() const { return rtf_.empty(); }

    // The pieces in their order; an empty text has none.
    std::size_t pieceCount() const { return rtf_.empty() ? 0 : cuts_.size() + 1; }
    std::string_view piece(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : cuts_[i - 1];
        const std::size_t end = i < cuts_.size() ? cuts_[i] : rtf_.size();
        return std::string_view(rtf_).substr(begin, end - begin);
    }

    // As texts: by their RTF, wherever their pieces meet.
    friend bool operator==(const RtfText& a, const RtfText& b) { return a.rtf_ == b.rtf_; }
    friend bool operator==(const RtfText& text, const std::string& rtf) { return text.rtf_ == rtf; }
    friend bool operator==(const RtfText& text, std::string_view rtf) { return text.rtf_ == rtf; }
    friend bool operator==(const RtfText& text, const char* rtf) { return text.rtf_ == rtf; }

  private:
    std::string rtf_;
    std::vector<std::uint32_t> cuts_;  // where the second and later pieces begin
};

RtfText operator+(RtfText text, std::string_view piece);
RtfText operator+(RtfText text, const std::string& piece);
RtfText operator+(RtfText text, const char* piece);
RtfText operator+(RtfText text, const RtfText& pieces);
RtfText operator+(std::string_view piece, const RtfText& pieces);
RtfText operator+(const std::string& piece, const RtfText& pieces);
RtfText operator+(const char* piece, const RtfText& pieces);

std::ostream& operator<<(std::ostream& out, const RtfText& text);

}  // namespace olvar::rtf
