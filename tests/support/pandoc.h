// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace olvar::testing {

inline bool pandocInstalled() {
    return std::system("pandoc --version > /dev/null 2>&1") == 0;
}

// The document read by pandoc from the format `from` (markdown, commonmark, html, rtf) and
// written as `to` (plain by default), lines unwrapped.
inline std::string pandocRead(const std::string& document, const std::string& from,
                              const std::string& to = "plain") {
    static std::atomic<int> counter{0};
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() /
        ("olvar-pandoc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    const std::filesystem::path input = base.string() + ".in";
    const std::filesystem::path output = base.string() + ".out";
    {
        std::ofstream file(input, std::ios::binary);
        file << document;
    }
    const std::string command = "pandoc --wrap=none -f " + from + " -t " + to + " '" +
                                input.string() + "' -o '" + output.string() + "' 2>/dev/null";
    std::string text;
    if (std::system(command.c_str()) == 0) {
        std::ifstream file(output, std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        text = read.str();
    }
    std::filesystem::remove(input);
    std::filesystem::remove(output);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace olvar::testing
