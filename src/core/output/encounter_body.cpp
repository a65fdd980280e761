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
// Written into buffer.
std::string_view stampText(std::int16_t minute, std::array<char, 80>& buffer) {
    const double hours = std::floor(minute / 60.0);
    const double minutes = minute - 60.0 * hours;
    char* const h = buffer.data();
    char* const m = buffer.data() + 32;
    char* const hEnd = zeroPadded(h, h + 32, hours);
    char* const mEnd = zeroPadded(m, m + 32, minutes);
    char* const stamp = buffer.data() + 64;
    char* at = stamp;
    // An int16 of minutes is at most three digits of hours: the stamp fits its 16 bytes.
    for (const char* c = hours >= 100.0 ? h + 2 : hEnd - 2; c != hEnd; ++c) *at++ = *c;
    *at++ = ':';
    *at++ = mEnd[-2];
    *at++ = mEnd[-1];
    *at++ = ' ';
    return {stamp, static_cast<std::size_t>(at - stamp)};
}

// The entries' stamps, dashes and texts, each text appended by appendText(body, entry).
template <class Entry, class AppendText>
void appendBody(const std::vector<Entry>& encounters, rtf::RtfText& body, AppendText appendText) {
    using namespace rtf_words;
    std::array<char, 80> stamp{};
    for (const Entry& entry : encounters) {
        body += kBold;
        body += stampText(entry.minute, stamp);
        body += kBodyStyle;
        body += "- ";
        appendText(body, entry);
        body += kParagraph;
    }
    if (encounters.empty()) {
        body += kBold;
        // The style word ends the text directly: "No encounters." and the plain text agree.
        body += "No encounters.";
        body += kBodyStyle;
    }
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
    appendBody(encounters, body,
               [](rtf::RtfText& to, const TimedEncounter& entry) { to += entry.text; });
    return body;
}

void appendEncounterBody(const EncounterPieces& list, rtf::RtfText& body) {
    appendBody(list.entries, body, [&list](rtf::RtfText& to, const EncounterPieces::Entry& entry) {
        to.appendPieces(list.texts, entry.firstPiece, entry.pieceCount);
    });
}

}  // namespace olvar
