// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/command_outcome.h"

namespace olvar::testing {

// The manual page the build made, as man shows it, without bold or underline; groff's own run,
// whose exit status is 127 when groff is not installed.
inline Outcome shownManual(const std::filesystem::path& dir, const std::string& page) {
    std::filesystem::create_directories(dir);
    return runCommand(dir, "groff", {"-man", "-Tascii", "-P-c", "-P-b", "-P-u", page});
}

// The text of a section of the shown page: from its heading's line to the next heading's.
inline std::string manualSection(const std::string& shown, const std::string& heading,
                                 const std::string& next) {
    const auto from = shown.find("\n" + heading + "\n");
    const auto to = shown.find("\n" + next + "\n");
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return shown.substr(from + heading.size() + 2, to - from - heading.size() - 2);
}

// The text with every run of white space one space, and none at either end.
inline std::string squeezed(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace olvar::testing
