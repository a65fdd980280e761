// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace olvar {

// The most one document may hold, in bytes of RTF: a journey, an entry the session log keeps,
// what the result view shows and Print lays out. A year of journey on real charts, a day of 24
// one-hour segments with every daily roll, is under 3 MB; the view lays this much out in a few
// seconds, where the hundreds of MB a journey once reached froze the window for minutes.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{8} * 1024 * 1024;

// "8 MB": the limit as messages give it.
inline constexpr const char* kMaxDocumentText = "8 MB";

}  // namespace olvar
