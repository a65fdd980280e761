// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace olvar::cli {

// Where a command's results go: the plain text of each, written out in large pieces; or, with
// --rtf, one RTF document holding them all when the command ends, which any reader shows whole
// (documents one after another show only the first in most).
class ResultOutput {
  public:
    // blankLines: an empty line between two results, as generate and the weather have.
    ResultOutput(std::ostream& out, bool rtf, bool blankLines);
    // A body and its plain text (see plainTextOf).
    void add(std::string_view body, std::string_view plainText);
    // Writes out the plain text held, so that a message told next follows the results before it.
    void flush();
    // Writes out what is held, and the RTF document of the results added, when there are any.
    void finish();

  private:
    std::ostream& out_;
    bool rtf_;
    bool blankLines_;
    std::vector<std::string> bodies_;
    std::string held_;  // plain text not yet written
    std::size_t count_ = 0;
};

}  // namespace olvar::cli
