// SPDX-License-Identifier: MIT
#include "rtf/rtf_text.h"

#include <ostream>

namespace olvar::rtf {

// Builds RTF text out of pieces while keeping the offsets where they meet. The cuts hold where the
// second and later pieces begin, one fewer than the pieces, so each change to the text must change
// the cuts with it. The free operators work on a copy or a new text and go through +=.
RtfText& RtfText::operator+=(const RtfText& pieces) {
    if (pieces.empty()) return *this;
    // Taken before the text grows: "ab" plus the pieces "cde" and "f" (cut 3) gives the cuts 2 and
    // 5.
    const auto offset = static_cast<std::uint32_t>(rtf_.size());
    if (!rtf_.empty()) cuts_.push_back(offset);
    for (const std::uint32_t cut : pieces.cuts_) cuts_.push_back(offset + cut);
    rtf_ += pieces.rtf_;
    return *this;
}

void RtfText::truncate(std::size_t pieces) {
    if (pieces >= pieceCount()) return;
    if (pieces == 0) {
        clear();
        return;
    }
    // The first dropped piece begins at this cut, so it must be read before the cuts shrink.
    rtf_.resize(cuts_[pieces - 1]);
    cuts_.resize(pieces - 1);
}

void RtfText::appendPieces(const RtfText& from, std::size_t first, std::size_t count) {
    if (count == 0) return;
    const std::size_t begin = first == 0 ? 0 : from.cuts_[first - 1];
    const std::size_t last = first + count - 1;
    const std::size_t end = last < from.cuts_.size() ? from.cuts_[last] : from.rtf_.size();
    // May wrap below zero when begin lies past this text's end; adding a cut wraps it back. With
    // size 2 and begin 5, cut 9 becomes 6.
    const auto offset = static_cast<std::uint32_t>(rtf_.size() - begin);
    if (!rtf_.empty()) cuts_.push_back(static_cast<std::uint32_t>(rtf_.size()));
    for (std::size_t i = first; i < last; ++i) cuts_.push_back(from.cuts_[i] + offset);
    rtf_.append(from.rtf_, begin, end - begin);
}

RtfText operator+(RtfText text, std::string_view piece) {
    text += piece;
    return text;
}

RtfText operator+(RtfText text, const std::string& piece) {
    text += piece;
    return text;
}

RtfText operator+(RtfText text, const char* piece) {
    text += piece;
    return text;
}

RtfText operator+(RtfText text, const RtfText& pieces) {
    text += pieces;
    return text;
}

RtfText operator+(std::string_view piece, const RtfText& pieces) {
    RtfText text(piece);
    text += pieces;
    return text;
}

RtfText operator+(const std::string& piece, const RtfText& pieces) {
    return std::string_view(piece) + pieces;
}

RtfText operator+(const char* piece, const RtfText& pieces) {
    return std::string_view(piece) + pieces;
}

std::ostream& operator<<(std::ostream& out, const RtfText& text) {
    return out << text.rtf();
}

}  // namespace olvar::rtf
