// SPDX-License-Identifier: MIT
#include "journeys/journey_markdown.h"

#include <sstream>

#include "charts/chart_names.h"
#include "journeys/day_plan.h"
#include "journeys/journey_document.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "rtf/plain_text.h"

namespace olvar {

namespace {

// The UTF-8 bytes of the en dash, spelled out so that the source file's encoding does not matter.
constexpr const char* kEnDash = "\xE2\x80\x93";

// A chart text is an RTF fragment: its visible characters, with Markdown's own marks escaped.
std::string visible(const std::string& fragment) {
    // The converter takes a whole document, so the fragment is wrapped into one first.
    const std::string plain = rtfToPlainText(resultDocument(fragment));
    std::string out;
    out.reserve(plain.size());
    for (const char c : plain) {
        // The backslash is in the set too, so one already in the text is not read as an escape:
        // "a*b" becomes "a\*b".
        if (c == '*' || c == '_' || c == '`' || c == '[' || c == ']' || c == '\\' || c == '#')
            out += '\\';
        out += c;
    }
    return out;
}

// Turns each line into a list item. Leading spaces go, because Markdown would read an indent as
// nesting, and lines that are empty or only spaces give no item.
void writeLines(std::ostringstream& out, const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start != std::string::npos) out << "- " << line.substr(start) << '\n';
    }
}

}  // namespace

std::string journeyMarkdown(const JourneyOutcome& outcome) {
    std::ostringstream out;
    out << "# Journey\n\n" << journeyParametersText(outcome.journey) << "\n";
    for (const JourneyDay& day : outcome.days) {
        // Days count from 1 and the calendar from 0. A journey whose calendar is empty or shorter
        // than its days leaves the pointer null, and the day then gets neither heading text nor
        // night marks.
        const auto index = static_cast<std::size_t>(day.number - 1);
        const std::vector<JourneyDayCalendar>& calendar = outcome.journey.calendar;
        const JourneyDayCalendar* const dayCalendar =
            index < calendar.size() ? &calendar[index] : nullptr;
        out << "\n## Day " << day.number;
        if (dayCalendar != nullptr) out << visible(dayCalendar->heading);
        out << "\n\n**Weather:**\n\n";
        writeLines(out, visible(day.weather));
        // The blank line sets the daily rolls apart from the weather list.
        if (!day.dailyRolls.empty()) out << '\n';
        for (const DailyRoll& roll : day.dailyRolls)
            out << "- " << visible(singleRollLabel(roll.slot) + roll.text) << '\n';
        for (const SegmentOutcome& segment : day.segments) {
            out << "\n### " << clockTimeText(segment.startMinute) << kEnDash
                << clockTimeText(segment.startMinute + segmentMinutes(segment.segment)) << ' '
                << segmentModeWord(segment.segment.mode);
            if (dayCalendar != nullptr) out << nightMark(segment, *dayCalendar);
            out << "\n\n";
            if (segment.encounters.empty()) out << "No encounters.\n";
            // Entry minutes count from the start of the segment, so minute 30 of a segment
            // starting at 360 is shown as clock minute 390.
            for (const TimedEncounter& entry : segment.encounters)
                out << "- **" << clockTimeText(segment.startMinute + entry.minute) << "** - "
                    << visible(entry.text) << '\n';
            if (segment.reachedLimit) out << "\n*Warning: too many encounters generated*\n";
        }
    }
    // The closing line is written even for a journey without days; it then holds only its label.
    out << "\n**Encounters per day:** ";
    for (std::size_t i = 0; i < outcome.days.size(); ++i) {
        if (i > 0) out << ", ";
        out << "Day " << outcome.days[i].number << ": " << outcome.days[i].encounterCount();
    }
    out << '\n';
    return out.str();
}

}  // namespace olvar
