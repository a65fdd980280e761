// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string>

#include "support/folder_test.h"

namespace olvar::testing {

inline bool pandocInstalled() {
    return std::system("pandoc --version > /dev/null 2>&1") == 0;
}

// The document read by pandoc from the format `from` (markdown, commonmark, html, rtf) and
// written as `to` (plain by default), lines unwrapped.
inline std::string pandocRead(const std::string& document, const std::string& from,
                              const std::string& to = "plain") {
    const FreshFolder folder("olvar-pandoc");
    const std::string input = folder.write("document.in", document);
    const std::string output = folder.file("document.out");
    const std::string command = "pandoc --wrap=none -f " + shellQuoted(from) + " -t " +
                                shellQuoted(to) + " " + shellQuoted(input) + " -o " +
                                shellQuoted(output) + " 2>/dev/null";
    std::string text;
    if (std::system(command.c_str()) == 0) text = readFile(output);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace olvar::testing
