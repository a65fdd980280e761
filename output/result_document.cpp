#include "output/result_document.h"

namespace olvar {

const std::string& rtfHeader() {
    static const std::string header =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
        "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss MS Sans Serif;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;}\r\n"
        "\\deflang1033\\pard\\plain\\f2\\fs17";
    return header;
}

const std::string& rtfFooter() {
    static const std::string footer = "\r\n\\par }";
    return footer;
}

std::string resultDocument(std::string_view body) {
    std::string document = rtfHeader();
    document += body;
    document += rtfFooter();
    return document;
}

bool hasResult(std::string_view plainText) {
    return !plainText.empty() && plainText != kNoEncountersGenerated;
}

}  // namespace olvar
