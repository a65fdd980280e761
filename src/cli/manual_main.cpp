// SPDX-License-Identifier: MIT
// olvar-cli-manual TEMPLATE PAGE: writes the command line's manual page, its OPTIONS section made
// from the table of options in place of the template's line "@OPTIONS@". Run by the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/option_manual.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: olvar-cli-manual TEMPLATE PAGE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "olvar-cli-manual: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream page;
    bool placed = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "@OPTIONS@") {
            page << olvar::cli::manualOptions();
            placed = true;
        } else {
            page << line << '\n';
        }
    }
    if (!placed) {
        std::cerr << "olvar-cli-manual: " << argv[1] << " has no line @OPTIONS@\n";
        return 1;
    }
    // Written beside the page and renamed over it, so that a failed build leaves no half page.
    const std::filesystem::path target(argv[2]);
    std::filesystem::path written = target;
    written += ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << page.str();
        out.close();
        if (!out) {
            std::cerr << "olvar-cli-manual: cannot write " << written.string() << '\n';
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(written, target, error);
    if (error) {
        std::cerr << "olvar-cli-manual: cannot write " << target.string() << ": " << error.message()
                  << '\n';
        return 1;
    }
    return 0;
}
