// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "charts/chart_record.h"
#include "journeys/journey.h"
#include "journeys/journey_roll.h"
#include "rtf/rtf_text.h"

namespace olvar {

// The word a daily roll goes by on the command line and in the parameters: social, veg, water,
// terrain; the empty text for any other slot.
const char* dailyRollWord(ChartSlot slot);

// The journey's parameters in one line: "3 days from 06:00; plan: moving 4, moving 4, still 16;
// season: Spring; weather persistence: 0.5; daily rolls: social, veg; seed: 42".
std::string journeyParametersText(const Journey& journey);

// "06:00\'9610:00 moving": the segment's clock span (an RTF en dash between) and its mode.
std::string segmentHeading(const SegmentOutcome& segment);

// " (night)", " (night until 06:40)", " (night from 19:02)" for a segment that lies at night, or
// the empty text for one in daylight or a day without sunrise and sunset.
std::string nightMark(const SegmentOutcome& segment, const JourneyDayCalendar& day);

// The RTF body of the journey: the title line with the parameters, then for each day a bold
// "Day N", its weather report, its daily rolls as the roll buttons show them and, under each
// segment's underlined heading, that segment's entries in clock time; a closing line gives the
// encounters of each day.
rtf::RtfText journeyBody(const JourneyOutcome& outcome);

// What stands after the last day of a journey cut short (tooLarge), as a result's own limit is
// told: "((error: the journey would pass 4 MB, ...))".
std::string journeyTooLargeText(const JourneyOutcome& outcome);

// The whole result document of a journey, rolled from its seed: what the window shows and what
// the command line writes with --rtf, byte for byte.
std::string journeyDocument(const ChartStore& store, const Journey& journey);

}  // namespace olvar
