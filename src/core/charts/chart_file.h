// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace olvar {

// Chart files are small (a few hundred rows at most); a file larger than this is refused
// before it is read, so a wrong choice in the open dialog cannot fill the memory.
inline constexpr std::size_t kMaxChartFileBytes = std::size_t{16} * 1024 * 1024;

// The outcome of reading a chart file whole. On failure, stage names the step that failed
// (" opening file", " reading file" or ": chart file too large -") and errorNumber and
// description carry the system's error, or 0 and the empty text for a file that is too large.
struct ChartFileRead {
    bool ok = false;
    std::string bytes;
    std::string stage;
    int errorNumber = 0;
    std::string description;
    std::string why;  // a short explanation for a problem report
};

// Opens the file, reads all of it and closes it again. Folders and other things that are not
// plain files (devices, pipes) are refused at the opening step.
ChartFileRead readChartFile(const std::string& path, std::size_t maxBytes = kMaxChartFileBytes);

}  // namespace olvar
