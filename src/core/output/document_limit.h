// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace olvar {

// The most one document may hold, in bytes of RTF: a journey, an entry the session log keeps,
// what the log window shows and prints. The densest year of journey measured on real charts, days
// of 24 one-hour segments with every daily roll, is 2.8 MB; the result view takes some seconds
// a MB to build and lay out a document, where the hundreds of MB a journey once reached froze
// the window for minutes.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{4} * 1024 * 1024;

// "4 MB": the limit as messages give it.
inline constexpr const char* kMaxDocumentText = "4 MB";

}  // namespace olvar
