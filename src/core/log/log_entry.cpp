// SPDX-License-Identifier: MIT
#include "log/log_entry.h"

namespace olvar::log {

// Finds the line that stands for an entry in a list. firstLine goes through the text line by line
// until one holds more than blanks; summaryLine starts from that line and moves on to the next
// such one when it equals the campaign heading.
std::string firstLine(const std::string& text) {
    static constexpr const char* kBlanks = " \t\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first != std::string::npos)
            return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
        if (end == std::string::npos) break;
        // In a "\r\n" pair the "\n" then ends an empty line, skipped like any blank one.
        start = end + 1;
    }
    return {};
}

std::string summaryLine(const std::string& text, const std::string& campaignWhen) {
    std::string line = firstLine(text);
    if (campaignWhen.empty() || line != campaignWhen) return line;
    const std::size_t heading = text.find(campaignWhen);
    const std::size_t end = text.find_first_of("\r\n", heading);
    return end == std::string::npos ? std::string() : firstLine(text.substr(end + 1));
}

}  // namespace olvar::log
