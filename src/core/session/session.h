// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "charts/chart_slots.h"

#include "charts/chart_record.h"
#include "dice/dice_bar.h"
#include "generators/chart_roller.h"
#include "generators/encounter_list.h"
#include "generators/open_ended_dice.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"
#include "journeys/journey.h"
#include "journeys/journey_roll.h"
#include "session/session_result.h"

namespace olvar {

namespace rtf {
class PieceReader;
}

// What a dice-bar operation gave: the message the user is to be told (nothing when all went
// well) and, when the operation reached the result, the roll.
struct DiceOutcome {
    DiceMessage message;
    std::optional<SessionResult> result;
};

// A journey rolled by the session: the outcome day by day and the result it shows as.
struct JourneyRun {
    JourneyOutcome outcome;
    SessionResult result;
};

// What the referee works with for the life of a window or a command: the chart store, the random
// source, the roller, the dice bar and the party's choices. Every operation gives its result as a
// value; showing, printing and recording it are the caller's part.
class Session {
  public:
    explicit Session(std::unique_ptr<RandomSource> random);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ChartStore& store() { return store_; }
    const ChartStore& store() const { return store_; }
    RandomSource& random() { return *random_; }
    ChartRoller& roller() { return roller_; }
    const ChartRoller& roller() const { return roller_; }
    DiceBar& diceBar() { return diceBar_; }
    // Reads the bodies of the results: their plain text put together from their pieces.
    rtf::PieceReader& bodies() const { return *bodies_; }
    const DiceBar& diceBar() const { return diceBar_; }

    // Still or moving, the hours as typed and the season.
    const RollContext& choices() const { return choices_; }
    void setChoices(RollContext choices) { choices_ = std::move(choices); }

    // Results that carry their plain text and no body: for a caller that uses nothing else of
    // them (the command line printing text it does not record). The plain text is the same.
    void setPlainTextOnly(bool plainTextOnly) { plainTextOnly_ = plainTextOnly; }

    // A timed list of the stretch (Generate).
    SessionResult generate();
    // One roll on the slot: the secondary slots with their label, the main chart (and a universal
    // one) as its bare result.
    SessionResult rollChart(ChartSlot slot);
    // A weather report of the chosen season.
    SessionResult rollWeather();
    // The journey, on a source of its own seed; its season is the journey's.
    JourneyRun journey(const Journey& journey) const;

    // The dice bar's operations that can reach a result. An open-ended roll's variety is
    // kOpenBothEnds, kOpenHighEnd or kOpenLowEnd.
    DiceOutcome rollFixedDie(int size);
    DiceOutcome rollOpenEnded(std::int16_t variety);
    DiceOutcome addBonus(double typed);
    DiceOutcome addPenalty(double typed);
    DiceOutcome rollCustomDie();
    DiceOutcome rollCustomDice();

  private:
    SessionResult resultOf(ResultKind kind, rtf::RtfText body) const;
    // The same for a body the session keeps composing in the same room.
    SessionResult resultOfKept(ResultKind kind, const rtf::RtfText& body);
    // The charts loaded now, the list made again only when a slot's chart has changed.
    ResultCharts chartsLoaded() const;
    // The outcome of a dice-bar operation that gave this message; rollsBefore tells whether it
    // reached the result.
    DiceOutcome diceOutcome(std::uint64_t rollsBefore, DiceMessage message) const;

    std::unique_ptr<RandomSource> random_;
    // Puts the plain text of each result together from the readings of its pieces.
    std::unique_ptr<rtf::PieceReader> bodies_;
    ChartStore store_;
    ChartRoller roller_;
    DiceBar diceBar_;
    RollContext choices_;
    bool plainTextOnly_ = false;
    // The room the lists, their bodies and plain texts are made in, kept from one to the next.
    EncounterPieces list_;
    rtf::RtfText body_;
    std::string text_;

    // What the last list of loaded charts was made from: each slot's file name and source, then
    // each season's source.
    mutable std::array<std::pair<std::string, ChartSource>, kChartSlots.size()> chartsSlots_;
    mutable std::array<ChartSource, kSeasons.size()> chartsSeasons_;
    mutable ResultCharts charts_;
    mutable bool chartsMade_ = false;
};

}  // namespace olvar
