// SPDX-License-Identifier: MIT
#include "common/csv_text.h"

namespace olvar {

// Puts the apostrophe in first and then tests for quoting, so the quotes enclose it: =A1,"x"
// becomes "'=A1,""x""".
std::string csvField(std::string_view text) {
    std::string field;
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        field += '\'';
    field += text;
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace olvar
