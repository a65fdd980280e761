#include "rtf/plain_text.h"

namespace olvar {

// Placeholder until the reader lands: drops groups' braces and control words.
std::string rtfToPlainText(std::string_view rtf) {
    std::string out;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
        if (c == '\\') {
            ++i;
            while (i < rtf.size() && ((rtf[i] >= 'a' && rtf[i] <= 'z') || rtf[i] == '-' ||
                                      (rtf[i] >= '0' && rtf[i] <= '9')))
                ++i;
            if (i < rtf.size() && rtf[i] != ' ') --i;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace olvar
