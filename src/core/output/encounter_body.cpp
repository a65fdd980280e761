// SPDX-License-Identifier: MIT
#include "output/encounter_body.h"

#include <array>
#include <charconv>
#include <cmath>

#include "output/rtf_vocabulary.h"

namespace olvar {

namespace {

// The decimal digits of a whole number behind "00", in buffer; gives their end.
char* zeroPadded(char* buffer, char* bufferEnd, double value) {
    buffer[0] = '0';
    buffer[1] = '0';
    return std::to_chars(buffer + 2, bufferEnd, static_cast<long long>(value)).ptr;
}

// The stamp "hh:mm " of an entry: two digits each, the last two of a longer number. Hours of
// three digits and more are shown whole: cutting them to two would put 100:00 before 91:28.
std::string stampText(std::int16_t minute) {
    const double hours = std::floor(minute / 60.0);
    const double minutes = minute - 60.0 * hours;
    std::array<char, 32> h{};
    std::array<char, 32> m{};
    char* const hEnd = zeroPadded(h.data(), h.data() + h.size(), hours);
    char* const mEnd = zeroPadded(m.data(), m.data() + m.size(), minutes);
    std::string stamp(hours >= 100.0 ? h.data() + 2 : hEnd - 2, hEnd);
    stamp += ':';
    stamp.append(mEnd - 2, mEnd);
    stamp += ' ';
    return stamp;
}

}  // namespace

rtf::RtfText formatEncounterBody(const std::vector<TimedEncounter>& encounters) {
    using namespace rtf_words;
    rtf::RtfText body;
    std::size_t bytes = 0;
    std::size_t pieces = 0;
    for (const TimedEncounter& entry : encounters) {
        bytes += kBold.size() + kBodyStyle.size() + kParagraph.size() + 12 + entry.text.size();
        pieces += 5 + entry.text.pieceCount();
    }
    body.reserve(bytes, pieces);
    for (const TimedEncounter& entry : encounters) {
        body += kBold;
        body += stampText(entry.minute);
        body += kBodyStyle;
        body += "- ";
        body += entry.text;
        body += kParagraph;
    }
    if (body.empty()) {
        body += kBold;
        // The style word ends the text directly: "No encounters." and the plain text agree.
        body += "No encounters.";
        body += kBodyStyle;
    }
    return body;
}

}  // namespace olvar
