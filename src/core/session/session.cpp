// SPDX-License-Identifier: MIT
#include "session/session.h"

#include <utility>

#include "charts/chart_names.h"
#include "generators/encounter_list.h"
#include "generators/result_limit.h"
#include "journeys/journey_document.h"
#include "output/encounter_body.h"
#include "output/result_document.h"
#include "output/single_rolls.h"
#include "output/weather_report.h"
#include "rtf/piece_reader.h"

namespace olvar {

// Runs rolls on one chart store, random source and set of choices, and wraps each outcome as a
// SessionResult. Single rolls, weather and journeys hand their body to resultOf, timed lists go
// through resultOfKept, and dice operations go through diceOutcome. Plain text is read from the
// body in every case, while the RTF is left out when only plain text is wanted. The roller is
// built from the store and the random source, so both must stay declared before it.
Session::Session(std::unique_ptr<RandomSource> random)
    : random_(std::move(random)),
      bodies_(std::make_unique<rtf::PieceReader>(rtfHeader())),
      roller_(store_, *random_, weatherReportRtf) {}

// Defined here because the header only declares PieceReader, and unique_ptr needs the whole type
// to delete it.
Session::~Session() = default;

SessionResult Session::resultOf(ResultKind kind, rtf::RtfText body) const {
    SessionResult result;
    result.kind = kind;
    // The text must be read first, since takeRtf() moves the RTF out of the body.
    result.plainText = bodies_->plainText(body);
    if (!plainTextOnly_) result.body = std::move(body).takeRtf();
    result.parameters = {choices_.still, choices_.hoursText, seasonName(choices_.season), {}};
    result.charts = chartsLoaded();
    return result;
}

// Copies the text and RTF out instead of moving them, so body_ and text_ keep their storage for
// the next list.
SessionResult Session::resultOfKept(ResultKind kind, const rtf::RtfText& body) {
    SessionResult result;
    result.kind = kind;
    bodies_->plainText(body, text_);
    result.plainText = text_;
    if (!plainTextOnly_) result.body = body.rtf();
    result.parameters = {choices_.still, choices_.hoursText, seasonName(choices_.season), {}};
    result.charts = chartsLoaded();
    return result;
}

ResultCharts Session::chartsLoaded() const {
    // Starts false until a list has been made, which skips both comparisons and forces the first
    // build.
    bool same = chartsMade_;
    for (std::size_t i = 0; i < kChartSlots.size() && same; ++i) {
        const ChartRecord& record = store_.charts[kChartSlots[i]];
        // The file name is compared as well as the source, because loadedCharts() takes a slot
        // chart's name from it. A weather chart's name comes from its source's path, so the source
        // is enough there.
        same = record.fileName == chartsSlots_[i].first && record.source == chartsSlots_[i].second;
    }
    for (std::size_t i = 0; i < kSeasons.size() && same; ++i)
        same = store_.weatherCharts[kSeasons[i]].source == chartsSeasons_[i];
    if (same) return charts_;
    for (std::size_t i = 0; i < kChartSlots.size(); ++i) {
        const ChartRecord& record = store_.charts[kChartSlots[i]];
        chartsSlots_[i] = {record.fileName, record.source};
    }
    for (std::size_t i = 0; i < kSeasons.size(); ++i)
        chartsSeasons_[i] = store_.weatherCharts[kSeasons[i]].source;
    charts_ = loadedCharts(store_);
    chartsMade_ = true;
    return charts_;
}

SessionResult Session::generate() {
    GenerateEncounters(roller_, *random_, choices_, list_);
    // The body still holds the previous list, and the new one is appended to it.
    body_.clear();
    appendEncounterBody(list_, body_);
    SessionResult result = resultOfKept(ResultKind::Generate, body_);
    result.tooMany = list_.tooMany;
    result.tooManyWhy = list_.tooManyWhy;
    return result;
}

SessionResult Session::rollChart(ChartSlot slot) {
    const ResultKind kind = kindOfSlot(slot);
    // kindOfSlot() gives Main for any slot without a kind of its own, so those slots also take the
    // limited, unlabelled path.
    if (kind == ResultKind::Main)
        return resultOf(kind, withinResultLimit(roller_.RandomEncounter(slot, choices_)));
    return resultOf(kind, singleRollBody(roller_, slot, choices_));
}

SessionResult Session::rollWeather() {
    return resultOf(ResultKind::Weather, weatherRollBody(roller_, choices_.season));
}

JourneyRun Session::journey(const Journey& journey) const {
    JourneyRun run{rollJourney(store_, journey), {}};
    rtf::RtfText body = journeyBody(run.outcome);
    // Read before the body is moved into resultOf(), which keeps only its text and RTF.
    rtf::Document document = bodies_->document(body);
    run.result = resultOf(ResultKind::Journey, std::move(body));
    run.result.document = std::move(document);
    // resultOf() filled in the session's chosen season, so the journey's own replaces it; still
    // and hours remain the session's choices.
    run.result.parameters.season = seasonName(journey.season);
    run.result.parameters.journey = journeyParametersText(journey);
    return run;
}

DiceOutcome Session::diceOutcome(std::uint64_t rollsBefore, DiceMessage message) const {
    DiceOutcome outcome{std::move(message), std::nullopt};
    // The message alone does not tell whether a roll was made, but the counter does: 4 before and
    // 5 after gives a result, 4 and 4 gives only the message. Charts and parameters stay unset, as
    // this result does not pass through resultOf().
    if (diceBar_.rollCount() == rollsBefore) return outcome;
    DiceResult roll{diceBar_.lastRoll().rolled, diceBar_.lastRoll().parts, diceBar_.resultCaption(),
                    diceBar_.totalCaption()};
    SessionResult result;
    result.kind = ResultKind::Dice;
    rtf::RtfText body = diceRollBody(roll);
    result.plainText = bodies_->plainText(body);
    if (!plainTextOnly_) result.body = std::move(body).takeRtf();
    result.dice = std::move(roll);
    outcome.result = std::move(result);
    return outcome;
}

DiceOutcome Session::rollFixedDie(int size) {
    // The count must be taken before the dice bar acts, or diceOutcome() would see no change and
    // give no result.
    const std::uint64_t before = diceBar_.rollCount();
    diceBar_.rollFixedDie(*random_, size);
    return diceOutcome(before, std::nullopt);
}

DiceOutcome Session::rollOpenEnded(std::int16_t variety) {
    const std::uint64_t before = diceBar_.rollCount();
    diceBar_.rollOpenEnded(*random_, variety);
    return diceOutcome(before, std::nullopt);
}

// No random source is used, yet the outcome carries a result like a roll's whenever the dice bar's
// count moves.
DiceOutcome Session::addBonus(double typed) {
    const std::uint64_t before = diceBar_.rollCount();
    DiceMessage message = diceBar_.addBonus(typed);
    return diceOutcome(before, std::move(message));
}

DiceOutcome Session::addPenalty(double typed) {
    const std::uint64_t before = diceBar_.rollCount();
    DiceMessage message = diceBar_.addPenalty(typed);
    return diceOutcome(before, std::move(message));
}

DiceOutcome Session::rollCustomDie() {
    const std::uint64_t before = diceBar_.rollCount();
    DiceMessage message = diceBar_.rollCustomDie(*random_);
    return diceOutcome(before, std::move(message));
}

DiceOutcome Session::rollCustomDice() {
    const std::uint64_t before = diceBar_.rollCount();
    DiceMessage message = diceBar_.rollCustomDice(*random_);
    return diceOutcome(before, std::move(message));
}

}  // namespace olvar
