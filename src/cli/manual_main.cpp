// SPDX-License-Identifier: MIT
// olvar-cli-manual TEMPLATE PAGE: writes the command line's manual page, its SYNOPSIS, its COMMANDS
// headings and its OPTIONS made from the tables of commands and options. Run by the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/manual_page.h"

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
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    const std::string page = olvar::cli::manualPage(text.str(), why);
    if (page.empty()) {
        std::cerr << "olvar-cli-manual: " << argv[1] << ": " << why << '\n';
        return 1;
    }
    // Written beside the page and renamed over it, so that a failed build leaves no half page.
    const std::filesystem::path target(argv[2]);
    std::filesystem::path written = target;
    written += ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << page;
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
