// SPDX-License-Identifier: MIT
#include "rtf/rtf_text.h"

#include <ostream>

namespace olvar::rtf {

RtfText& RtfText::operator+=(std::string_view piece) {
    if (piece.empty()) return *this;
    if (!rtf_.empty()) cuts_.push_back(static_cast<std::uint32_t>(rtf_.size()));
    rtf_ += piece;
    return *this;
}

RtfText& RtfText::operator+=(const RtfText& pieces) {
    if (pieces.empty()) return *this;
    const auto offset = static_cast<std::uint32_t>(rtf_.size());
    if (!rtf_.empty()) cuts_.push_back(offset);
    for (const std::uint32_t cut : pieces.cuts_) cuts_.push_back(offset + cut);
    rtf_ += pieces.rtf_;
    return *this;
}

std::string_view RtfText::piece(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : cuts_[i - 1];
    const std::size_t end = i < cuts_.size() ? cuts_[i] : rtf_.size();
    return std::string_view(rtf_).substr(begin, end - begin);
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
