// SPDX-License-Identifier: MIT
#include "output/weather_report.h"

#include <array>
#include <string_view>

#include "output/rtf_vocabulary.h"

namespace olvar {

// Writes the five weather items as RTF in two passes over the same labels: the first adds up the
// size, the second appends. Labels and report.items are paired by index, so their orders must
// agree.
rtf::RtfText weatherReportRtf(const WeatherReport& report) {
    static constexpr std::array<const char*, 5> kLabels{"Temperature", "Humidity", "Cloud",
                                                        "Precipitation", "Wind"};
    rtf::RtfText text;
    std::size_t bytes = 0;
    // The fixed parts take 5 + 3 + 4 + 15 + 2 = 29 bytes, so "Temperature" needs 40 plus its
    // item's text.
    for (std::size_t item = 0; item < kLabels.size(); ++item)
        bytes += rtf_words::kParagraph.size() + 3 + rtf_words::kUnderline.size() +
                 std::string_view(kLabels[item]).size() + rtf_words::kBodyStyle.size() + 2 +
                 report.items[item].size();
    // The 7 matches the seven appends per item below; change them together.
    text.reserve(bytes, 7 * kLabels.size());
    for (std::size_t item = 0; item < kLabels.size(); ++item) {
        // The blank that ends the paragraph word and three more: four blanks in the text.
        text += rtf_words::kParagraph;
        text += "   ";
        text += rtf_words::kUnderline;
        text += kLabels[item];
        text += rtf_words::kBodyStyle;
        text += ": ";
        text += report.items[item];
    }
    return text;
}

}  // namespace olvar
