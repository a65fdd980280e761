// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_record.h"
#include "rtf/document.h"
#include "rtf/rtf_text.h"

namespace olvar {

// What an operation of the session produced.
enum class ResultKind : std::uint8_t {
    Generate,
    Main,
    Social,
    Vegetation,
    Water,
    Terrain,
    Weather,
    Dice,
    Journey
};

// The kind's name as the session log and the command line know it: "generate", "main", ...
const char* kindName(ResultKind kind);

// The kind of this name; nothing for a name that names no kind.
std::optional<ResultKind> kindNamed(std::string_view name);

// The kind of a single roll on an encounter slot: Main, Social, ... Terrain, and Main for the
// universal slots, which have no roll of their own.
ResultKind kindOfSlot(ChartSlot slot);

// A chart that was loaded when the result was produced: its role ("Main", "Social/Culture", ...,
// "Spring weather"), the name shown for it, and the path and SHA-256 taken when it was loaded.
struct ResultChart {
    std::string role;
    std::string name;
    std::string path;
    std::string sha256;
    bool operator==(const ResultChart&) const = default;
};

// The charts of a result, shared by every result produced while the same charts are loaded:
// a session of a hundred thousand results keeps one list.
class ResultCharts {
  public:
    ResultCharts() = default;
    ResultCharts(std::vector<ResultChart> charts)  // NOLINT(google-explicit-constructor)
        : charts_(std::make_shared<const std::vector<ResultChart>>(std::move(charts))) {}
    ResultCharts(std::initializer_list<ResultChart> charts)
        : ResultCharts(std::vector<ResultChart>(charts)) {}

    std::span<const ResultChart> list() const {
        return charts_ ? std::span<const ResultChart>(*charts_) : std::span<const ResultChart>();
    }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const ResultChart& operator[](std::size_t i) const { return list()[i]; }
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }
    bool operator==(const ResultCharts& other) const {
        return std::ranges::equal(list(), other.list());
    }

  private:
    std::shared_ptr<const std::vector<ResultChart>> charts_;
};

// The party's choices a result was produced with.
struct ResultParameters {
    bool still = false;
    std::string hours;    // as typed
    std::string season;   // its name, "Spring" ...
    std::string journey;  // a journey's own parameters, as its document states them
};

// A dice-bar roll: what was rolled ("3d6"), its parts ("3d6: 4 + 2 + 6 = 12"), the result and
// the total after it, as the bar's captions show them.
struct DiceResult {
    std::string rolled;
    std::string parts;
    std::string result;
    std::string total;
};

// When in a campaign a result was produced: the moment its span begins, in minutes from the
// first day of the campaign's calendar, and the span as the result's heading line tells it
// ("Thursday 6 January 2000 AD, 18:14–22:14").
struct ResultWhen {
    std::int64_t minute = 0;
    std::string text;

    bool operator==(const ResultWhen&) const = default;
};

// One result of the session: its kind, the RTF body as the result document takes it (see
// output/result_document.h), the parameters and the charts that produced it.
struct SessionResult {
    ResultKind kind = ResultKind::Generate;
    std::string body;
    // The plain text of the body, as reading it back gives it (bodyPlainText), put together from
    // the pieces it was made of when the session made it; nothing for a result made otherwise.
    std::optional<std::string> plainText;
    // The body in the document model, made alongside it for a journey (see documentOf).
    std::optional<rtf::Document> document;
    ResultParameters parameters;
    ResultCharts charts;
    std::optional<DiceResult> dice;  // a dice roll only
    std::optional<ResultWhen> when;  // with a campaign in use only
    // Generate only: the main chart gave more encounters than a list holds, and why (the detail
    // of the warning the user is shown).
    bool tooMany = false;
    std::string tooManyWhy;
};

// The warning shown when a list was given more encounters than it holds (tooMany); tooManyWhy
// is its detail.
const char* tooManyEncountersWarning();

// A dice roll's line: what was rolled with its parts ("3d6: 4 + 2 + 6 = 12", "open-ended d100:
// 98 + 45 = 143").
std::string diceRollLine(const DiceResult& roll);

// The body a dice roll shows as: what was rolled with its parts in bold, then the result and the
// total ("\b 3d6: 4 + 2 + 6 = 12\plain\f2\fs17\par Result 12, total 30").
rtf::RtfText diceRollBody(const DiceResult& roll);

// The plain text of a result's body: the one the session gave it, or the body read back.
std::string plainTextOf(const SessionResult& result);

// The body in the document model: the one the session made alongside it, or the body read back.
rtf::Document documentOf(const SessionResult& result);

// Every chart loaded in the store, encounter slots first, then the weather charts by season.
std::vector<ResultChart> loadedCharts(const ChartStore& store);

}  // namespace olvar
