// SPDX-License-Identifier: MIT
#include "common/json_text.h"

namespace olvar {

// Escapes byte by byte and adds the quotes itself; empty text gives "". The result is valid JSON
// only if text is UTF-8.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Without the cast, bytes from 0x80 up would be negative where char is signed and
                // land here instead of being copied unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr std::string_view kHex = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace olvar
