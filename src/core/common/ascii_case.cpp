// SPDX-License-Identifier: MIT
#include "common/ascii_case.h"

namespace olvar {

// Lowers a copy in place; bytes from 0x80 up fall outside the range tested.
std::string asciiLowered(std::string_view text) {
    std::string low(text);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return low;
}

}  // namespace olvar
