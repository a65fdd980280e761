// SPDX-License-Identifier: MIT
#include "cli/chart_kind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "charts/chart_parser.h"

namespace olvar::cli {

// Decides which kind a chart file is checked as: an explicit choice wins, then the extension in
// any case, and for .oem alone the first line of the file.
CheckKind checkKindOf(const std::string& path, CheckKind asked) {
    if (asked != CheckKind::Auto) return asked;
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".oen") return CheckKind::Main;
    if (extension == ".oes" || extension == ".oev" || extension == ".oew" || extension == ".oet")
        return CheckKind::Secondary;
    if (extension != ".oem") return CheckKind::Auto;
    std::ifstream in(path, std::ios::binary);
    std::string firstLine;
    std::getline(in, firstLine);
    // A file that cannot be opened leaves firstLine empty and so counts as Secondary.
    return firstLine.starts_with(kWeatherHeader) ? CheckKind::Weather : CheckKind::Secondary;
}

}  // namespace olvar::cli
