// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "support/folder_test.h"

namespace olvar::testing {

// Tells whether each byte is below 0x80; the cast keeps high bytes from counting as negative.
inline bool isAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace olvar::testing
