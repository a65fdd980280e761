// SPDX-License-Identifier: MIT
#include "output/encounter_body.h"

#include <cmath>

#include "common/numbers.h"
#include "output/rtf_vocabulary.h"

namespace olvar {

namespace {

std::string twoDigits(double value) {
    const std::string text = "00" + numberText(value);
    return text.substr(text.size() - 2);
}

// Hours of three digits and more are shown whole: cutting them to two would put 100:00 before
// 91:28.
std::string hoursText(double hours) {
    return hours >= 100.0 ? numberText(hours) : twoDigits(hours);
}

}  // namespace

rtf::RtfText formatEncounterBody(const std::vector<TimedEncounter>& encounters) {
    using namespace rtf_words;
    rtf::RtfText body;
    for (const TimedEncounter& entry : encounters) {
        const double hours = std::floor(entry.minute / 60.0);
        const double minutes = entry.minute - 60.0 * hours;
        body += kBold;
        body += hoursText(hours) + ":" + twoDigits(minutes) + " ";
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
