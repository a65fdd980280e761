#pragma once

#include <string>

namespace olvar::log {

// The SHA-256 of a file's content in lower-case hex; the empty text when it cannot be read.
std::string sha256OfFile(const std::string& path);

}  // namespace olvar::log
