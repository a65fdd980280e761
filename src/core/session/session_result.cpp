// SPDX-License-Identifier: MIT
#include "session/session_result.h"

#include "charts/chart_names.h"
#include "charts/file_name_part.h"
#include "generators/encounter_list.h"
#include "output/result_document.h"

namespace olvar {

namespace {

// Names the kinds of result and supplies the text, document and chart list that go with one. Kind
// names are looked up through the same function that gives them, so both directions agree. A
// result's ready-made plain text or document is preferred, and its body is read only when there is
// none. The chart list holds the slots first and the seasons after them, without those that have
// no path.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

const char* tooManyEncountersWarning() {
    return kTooManyEncounters;
}

// logEntryOf() writes these names into the log, so after a renaming kindNamed() would no longer
// recognise the old ones.
const char* kindName(ResultKind kind) {
    switch (kind) {
        case ResultKind::Generate:
            return "generate";
        case ResultKind::Main:
            return "main";
        case ResultKind::Social:
            return "social";
        case ResultKind::Vegetation:
            return "vegetation";
        case ResultKind::Water:
            return "water";
        case ResultKind::Terrain:
            return "terrain";
        case ResultKind::Weather:
            return "weather";
        case ResultKind::Dice:
            return "dice";
        case ResultKind::Journey:
            return "journey";
    }
    return "";
}

std::optional<ResultKind> kindNamed(std::string_view name) {
    // A new kind must be added to this list too, or its name gives nothing. The match is exact,
    // including case.
    for (const ResultKind kind : {ResultKind::Generate, ResultKind::Main, ResultKind::Social,
                                  ResultKind::Vegetation, ResultKind::Water, ResultKind::Terrain,
                                  ResultKind::Weather, ResultKind::Dice, ResultKind::Journey})
        if (name == kindName(kind)) return kind;
    return std::nullopt;
}

ResultKind kindOfSlot(ChartSlot slot) {
    switch (slot) {
        case kSocialSlot:
            return ResultKind::Social;
        case kVegetationSlot:
            return ResultKind::Vegetation;
        case kWaterSlot:
            return ResultKind::Water;
        case kTerrainSlot:
            return ResultKind::Terrain;
        default:
            return ResultKind::Main;
    }
}

// The texts are numbers and dice names, which hold none of RTF's signs.
std::string diceRollLine(const DiceResult& roll) {
    // The dice name is put in front only when the parts lack it: "2d6" with "3, 4" gives "2d6: 3,
    // 4", while "2d6: 3, 4" is kept as it is.
    return roll.parts.starts_with(roll.rolled + ":") ? roll.parts : roll.rolled + ": " + roll.parts;
}

rtf::RtfText diceRollBody(const DiceResult& roll) {
    rtf::RtfText body("\\b ");
    body += diceRollLine(roll);
    // \plain ends the bold but also resets the font and size, so both are set again. The last
    // space only ends the \par control word and does not show.
    body += "\\plain\\f2\\fs17\\par ";
    body += "Result " + roll.result + ", total " + roll.total;
    return body;
}

std::string plainTextOf(const SessionResult& result) {
    // A result made without a body must carry its plain text, as there is nothing else to read it
    // from.
    return result.plainText ? *result.plainText : bodyPlainText(result.body);
}

rtf::Document documentOf(const SessionResult& result) {
    return result.document ? *result.document : bodyDocument(result.body);
}

std::vector<ResultChart> loadedCharts(const ChartStore& store) {
    std::vector<ResultChart> charts;
    for (const ChartSlot slot : kChartSlots) {
        const ChartRecord& record = store.charts[slot];
        // An empty path marks a slot with no chart to list.
        if (record.source.path.empty()) continue;
        charts.push_back({trimmed(ChartName(slot)), parseFilenamePart(record.fileName),
                          record.source.path, record.source.sha256});
    }
    for (const Season season : kSeasons) {
        const ChartSource& source = store.weatherCharts[season].source;
        if (source.path.empty()) continue;
        charts.push_back({seasonName(season) + " weather", parseFilenamePart(source.path),
                          source.path, source.sha256});
    }
    return charts;
}

}  // namespace olvar
