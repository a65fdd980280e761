// SPDX-License-Identifier: MIT
#include "generators/result_limit.h"

namespace olvar {

// Replaces a text that does not fit in the room left with the error message.
std::string withinResultLimit(std::string text, std::size_t used) {
    // Testing used first keeps the unsigned subtraction from wrapping.
    if (used > kMaxResultBytes || text.size() > kMaxResultBytes - used) return kResultTooLarge;
    return text;
}

rtf::RtfText withinResultLimit(rtf::RtfText text, std::size_t used) {
    if (used > kMaxResultBytes || text.size() > kMaxResultBytes - used) return kResultTooLarge;
    return text;
}

}  // namespace olvar
