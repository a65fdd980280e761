// SPDX-License-Identifier: MIT
#include "output/weather_report.h"

#include <array>

#include "output/rtf_vocabulary.h"

namespace olvar {

rtf::RtfText weatherReportRtf(const WeatherReport& report) {
    static constexpr std::array<const char*, 5> kLabels{"Temperature", "Humidity", "Cloud",
                                                        "Precipitation", "Wind"};
    rtf::RtfText text;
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
