// SPDX-License-Identifier: MIT
#include "cli/result_output.h"

#include <ostream>

#include "output/result_document.h"

namespace olvar::cli {

namespace {

// Plain text is written out in pieces of about this size.
constexpr std::size_t kHeldBytes = std::size_t{64} * 1024;

}  // namespace

// Gathers results in one of two ways fixed at construction: plain text collects in held_ and
// leaves in large pieces, while RTF bodies wait in bodies_ until finish joins them into one
// document.
ResultOutput::ResultOutput(std::ostream& out, bool rtf, bool blankLines)
    : out_(out), rtf_(rtf), blankLines_(blankLines) {}

void ResultOutput::add(std::string_view body, std::string_view plainText) {
    if (rtf_) {
        bodies_.emplace_back(body);
        return;
    }
    // The blank line goes before a result, so none trails the last. count_ decides, as held_ may
    // have just been emptied by flush.
    if (blankLines_ && count_ > 0) held_ += '\n';
    held_ += plainText;
    held_ += '\n';
    ++count_;
    if (held_.size() >= kHeldBytes) flush();
}

void ResultOutput::flush() {
    if (held_.empty()) return;
    out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    held_.clear();
}

void ResultOutput::finish() {
    flush();
    if (!rtf_ || bodies_.empty()) return;
    out_ << resultDocument(joinedBodies(bodies_, blankLines_)) << '\n';
    bodies_.clear();
}

}  // namespace olvar::cli
