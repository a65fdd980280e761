// SPDX-License-Identifier: MIT
#include "cli/result_output.h"

#include <ostream>

#include "output/result_document.h"

namespace olvar::cli {

ResultOutput::ResultOutput(std::ostream& out, bool rtf, bool blankLines)
    : out_(out), rtf_(rtf), blankLines_(blankLines) {}

void ResultOutput::add(std::string_view body, std::string_view plainText) {
    if (rtf_) {
        bodies_.emplace_back(body);
        return;
    }
    if (blankLines_ && count_ > 0) out_ << '\n';
    out_ << plainText << '\n';
    ++count_;
}

void ResultOutput::finish() {
    if (!rtf_ || bodies_.empty()) return;
    out_ << resultDocument(joinedBodies(bodies_, blankLines_)) << '\n';
    bodies_.clear();
}

}  // namespace olvar::cli
