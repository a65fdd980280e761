// SPDX-License-Identifier: MIT
#include "charts/chart_parser.h"

#include <array>

#include "charts/field_reader.h"
#include "charts/field_values.h"
#include "charts/header_hint.h"
#include "charts/row_text.h"
#include "charts/text_decoding.h"
#include "charts/text_warnings.h"
#include "common/numbers.h"

namespace olvar {

namespace {

// Turns the bytes of a chart file into rows, or into one ChartFailure whose stage is among these
// texts. Both public parsers take the same path: chartText settles the encoding and cuts the mark,
// readHeader checks the first line, and readRow then takes a fixed number of fields at a time
// until the data ends. Encounter rows also go through two order trackers and a check of their
// limits. Doubtful order and doubtful texts are reported beside the rows, whereas a failure leaves
// the chart with no rows.
constexpr const char* kReadingHeaderStage = " reading first line of file";
constexpr const char* kFormatStage = ": file not of proper format -";
constexpr const char* kReadingStage = " reading file";
constexpr const char* kBuildingStage = " building chart";
constexpr const char* kTooLargeStage = ": chart file too large -";

// The file's bytes after the byte order mark a UTF-8 editor may have put in front, and the
// encoding all of its fields are read in.
struct ChartText {
    // A view, not a copy: the caller's buffer must last as long as the parse.
    std::string_view bytes;
    TextEncoding encoding;
};

ChartText chartText(std::string_view bytes) {
    const TextEncoding encoding = detectEncoding(bytes);
    // Detection has seen the bytes with the mark in place; it is cut only now, so that it cannot
    // spoil the header comparison.
    if (encoding == TextEncoding::Utf8) bytes.remove_prefix(utf8ByteOrderMark(bytes).size());
    return {bytes, encoding};
}

// Takes fileBytes as well because the reader's text may have lost its mark, and the UTF-16 test
// looks at the file as it came. Special causes are tried before the plain mismatch, so that the
// user is told the most useful one.
std::optional<ChartFailure> readHeader(FieldReader& reader, std::string_view header,
                                       std::string_view fileBytes) {
    std::string_view line;
    if (!reader.readLine(line)) {
        return ChartFailure{kReadingHeaderStage, kInputPastEndError, "Input past end of file", 1,
                            "the file is empty"};
    }
    // A line shorter than the header is compared whole, and so never matches.
    if (line.substr(0, header.size()) != header) {
        if (looksLikeUtf16(fileBytes)) {
            return ChartFailure{kFormatStage, 0, "", 1,
                                "the file is UTF-16 text; save it as UTF-8 (or Windows-1252)"};
        }
        // For UTF-8 text chartText has already cut one mark, so a mark still at the front of the
        // line is a second one.
        if (!utf8ByteOrderMark(line).empty()) {
            return ChartFailure{kFormatStage, 0, "", 1,
                                "the file begins with two byte-order marks (EF BB BF EF BB BF) "
                                "where one at most may stand; remove the second"};
        }
        return ChartFailure{kFormatStage, 0, "", 1, headerMismatchWhy(line, header)};
    }
    return std::nullopt;
}

// Reads the next row's fields, which all must be there.
template <std::size_t N>
std::optional<ChartFailure> readRow(FieldReader& reader, std::array<Field, N>& fields) {
    // Stands for the row until its first field is read, whose own line then takes over. Later
    // fields may stand on other lines, so an early end is still reported where the row began.
    int rowLine = reader.line();
    for (std::size_t i = 0; i < N; ++i) {
        switch (reader.next(fields[i])) {
            case FieldStatus::Read:
                if (i == 0) rowLine = fields[i].line;
                break;
            // Here i is the number of fields already read: a main row cut off after its still
            // limit reports 2 of the 3.
            case FieldStatus::EndOfData:
                return ChartFailure{kReadingStage, kInputPastEndError, "Input past end of file",
                                    rowLine,
                                    "the file ends after " + std::to_string(i) + " of the " +
                                        std::to_string(N) + " fields of the last row"};
            case FieldStatus::UnclosedQuote:
                return ChartFailure{kReadingStage, kUnclosedQuoteError, "Quote not closed",
                                    fields[i].line,
                                    "a quoted field is not closed on the line it begins"};
            case FieldStatus::TextAfterQuote:
                return ChartFailure{kReadingStage, kTextAfterQuoteError, "Text after closing quote",
                                    fields[i].line,
                                    "text follows the closing quote of a field; a quoted field "
                                    "must be followed by a comma or the line end"};
        }
    }
    return std::nullopt;
}

// Remembers the first value lower than the one before it. The first row has nothing before it;
// equal neighbours are in order; after the first drop the tracker no longer changes.
class OrderTracker {
  public:
    explicit OrderTracker(bool stillColumn) : stillColumn_(stillColumn) {}

    // For 10, 30, 20, 5 the drop is 20 after 30, and the 5 is ignored.
    void see(double value, int line) {
        if (drop_) return;
        // Without started_ a first limit of -5 would be compared with the initial 0 and reported
        // as a drop.
        if (started_ && value < previous_) {
            drop_ = OrderProblem{value, previous_, line, stillColumn_};
            return;
        }
        previous_ = value;
        started_ = true;
    }
    const std::optional<OrderProblem>& drop() const { return drop_; }

  private:
    bool stillColumn_;
    bool started_ = false;
    double previous_ = 0;
    std::optional<OrderProblem> drop_;
};

// Gives nothing on success and writes the rounded limit to stored; on failure stored is left
// alone. Text that is no number is a type mismatch, and a number that roundToInt16 does not accept
// is an overflow.
std::optional<ChartFailure> limitFailure(const std::optional<double>& number, std::string_view text,
                                         const char* name, int line, std::int16_t& stored) {
    if (!number) {
        return ChartFailure{kBuildingStage, kTypeMismatchError, "Type mismatch", line,
                            std::string(name) + " \"" + shownField(text) + "\" is not a number"};
    }
    const std::optional<std::int16_t> rounded = roundToInt16(*number);
    if (!rounded) {
        return ChartFailure{
            kBuildingStage, kOverflowError, "Overflow", line,
            std::string(name) + " " + shownField(text) + " lies outside -32768 to 32767"};
    }
    stored = *rounded;
    return std::nullopt;
}

// The fields of the line a row went wrong on, for a limit that is not a number: the row's
// fields are taken as a stream, so a text with a comma outside quotes pushes its rest into the
// next row's limit, and a row short of a field takes the next line's limit as its own.
struct LineFields {
    int line = 0;
    int count = 0;
    bool quoteInside = false;  // an unquoted field holds a double quote
};

// Counts the fields on one line: fromBefore for those the previous row took there, then the
// current row's, then what follows. The reader is taken by value, so this look ahead does not move
// the caller's place in the file.
template <std::size_t N>
LineFields fieldsOnLine(int line, int fromBefore, const std::array<Field, N>& row,
                        FieldReader reader) {
    LineFields found{line, fromBefore, false};
    const auto see = [&](const Field& field) {
        if (field.line != line) return;
        ++found.count;
        if (!field.quoted && field.value.find('"') != std::string_view::npos)
            found.quoteInside = true;
    };
    for (const Field& field : row) see(field);
    Field field;
    // Ends at the first field on another line, at a malformed field or at the end of the data.
    while (!reader.atEnd() && reader.next(field) == FieldStatus::Read && field.line == line)
        see(field);
    return found;
}

// Words the cause by what is wrong with the count: too few fields, or too many because of a quote
// in the wrong place or a bare comma. The quote is tested first, since advice to add quotes would
// not help a text that already has them.
std::string fieldCountWhy(const LineFields& fields, bool mainKind) {
    const int wanted = mainKind ? 3 : 2;
    std::string why = "line " + std::to_string(fields.line) + " has " +
                      std::to_string(fields.count) + " fields where a " +
                      (mainKind ? "main" : "secondary") + " row has " + std::to_string(wanted);
    if (fields.count < wanted) {
        return why + (mainKind ? ": give every row its limit, still limit and text"
                               : ": give every row its limit and text");
    }
    // For example 10,The "big, bad" orc in a secondary chart: the text does not begin with its
    // quote, so its comma splits it and the line has 3 fields.
    if (fields.quoteInside) {
        return why +
               ": a quote opens inside a field; begin the text with its double quote, "
               "straight after the comma, so that its commas stay inside it";
    }
    return why + ": put a text that holds a comma in double quotes";
}

// Reads rows until the data ends or the first failure, appending to record.rows as it goes. Rows
// read before a failure stay in the record; parseEncounterChart clears them.
std::optional<ChartFailure> readEncounterRows(FieldReader& reader, TextEncoding encoding,
                                              bool mainKind, ChartRecord& record,
                                              std::optional<OrderProblem>& outOfOrder,
                                              std::vector<LineNote>& textWarnings) {
    OrderTracker limits(false);
    OrderTracker stills(true);
    int count = 0;
    int lastLine = 0;      // the line the row before ended on
    int fieldsOnLast = 0;  // how many of its fields stand on that line
    while (!reader.atEnd()) {
        std::array<Field, 3> fields;
        std::array<Field, 2> two;
        std::optional<ChartFailure> failure;
        if (mainKind) {
            failure = readRow(reader, fields);
        } else {
            failure = readRow(reader, two);
            // A secondary row gets a still limit of "0" in the middle, so that the rest of the
            // loop can treat both kinds alike.
            fields = {two[0], Field{"0", false, two[0].line}, two[1]};
        }
        // The file ends inside a row that began on the line of the row before: that line has
        // more fields than a row, rather than the file a row too few.
        if (failure && failure->errorNumber == kInputPastEndError && lastLine > 0 &&
            failure->line == lastLine) {
            // Passes two for a secondary row, because fields holds the made-up still limit, which
            // would be counted as well.
            const LineFields onLine = mainKind
                                          ? fieldsOnLine(lastLine, fieldsOnLast, fields, reader)
                                          : fieldsOnLine(lastLine, fieldsOnLast, two, reader);
            failure->why = fieldCountWhy(onLine, mainKind);
        }
        if (failure) return failure;
        // A limit that is not a number, on a line that does not hold one row: told as such.
        const auto limitLineWhy = [&](ChartFailure bad) {
            const int width = mainKind ? 3 : 2;
            // True when this row began on the line where the last one ended. In a secondary chart
            // 10,Orc, big gives one row of 10 and Orc, then a row whose limit is " big". The 2
            // fields before and this 1 make 3, and the cause names the extra comma instead of a
            // strange limit.
            const bool continues = fields[0].line == lastLine;
            const int line = continues ? lastLine : fields[0].line;
            const int before = continues ? fieldsOnLast : 0;
            const LineFields onLine = mainKind ? fieldsOnLine(line, before, fields, reader)
                                               : fieldsOnLine(line, before, two, reader);
            // With the right number of fields on the line the first cause stands: the limit itself
            // is not a number.
            if (onLine.count != width) {
                bad.line = line;
                bad.why = fieldCountWhy(onLine, mainKind);
            }
            return bad;
        };

        // Decoded before it is parsed, so that a failure message shows the same text that was
        // tried as a number.
        const std::string limitText = decodeToRtfAscii(fields[0].value, encoding);
        const std::string stillText = decodeToRtfAscii(fields[1].value, encoding);
        const std::optional<double> limit = limitNumber(limitText);
        const std::optional<double> still = limitNumber(stillText);
        if (limit) limits.see(*limit, fields[0].line);
        // Secondary rows are left out, as their still limits are all the made-up 0.
        if (mainKind && still) stills.see(*still, fields[1].line);

        // Exactly kMaxChartRows rows are accepted. The test comes before the limits are checked,
        // so a row too many is reported as such even if its limit is bad too.
        if (++count > kMaxChartRows) {
            return ChartFailure{kTooLargeStage, 0, "", fields[0].line,
                                "more than " + std::to_string(kMaxChartRows) + " rows"};
        }
        ChartEntry entry;
        if (auto bad = limitFailure(limit, limitText, "limit", fields[0].line, entry.limit)) {
            // An overflow keeps its own cause. Only a limit that is no number at all hints at
            // shifted fields and is worth a count of the line.
            return limit ? bad : limitLineWhy(*bad);
        }
        if (auto bad =
                limitFailure(still, stillText, "still limit", fields[1].line, entry.stillLimit)) {
            return still ? bad : limitLineWhy(*bad);
        }
        storeRowText(entry, fields[2].value, encoding);
        // A doubtful text is only noted; the row is still kept.
        if (auto warning = rtfTextWarning(entry.text)) {
            textWarnings.push_back({fields[2].line, *warning});
        }
        lastLine = fields[2].line;
        fieldsOnLast = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A secondary row's still limit is not in the file.
            if ((mainKind || i != 1) && fields[i].line == lastLine) ++fieldsOnLast;
        }
        entry.line = fields[0].line;
        record.rows.push_back(std::move(entry));
    }

    // Of the two columns, the larger value that broke the order is named.
    const auto& a = limits.drop();
    const auto& b = stills.drop();
    if (a && b) {
        // With the limits falling to 20 and the still limits to 35, the still limits are reported;
        // on a tie it is the limits.
        outOfOrder = b->value > a->value ? b : a;
    } else {
        outOfOrder = a ? a : b;
    }
    return std::nullopt;
}

}  // namespace

// The record's old rows go at once, even if the parse then fails. Of the record only the rows are
// touched here; the file name and source are set by the loader.
EncounterParse parseEncounterChart(std::string_view bytes, bool mainKind, ChartRecord& record) {
    EncounterParse parse;
    record.rows.clear();
    const ChartText text = chartText(bytes);
    FieldReader reader(text.bytes);
    parse.failure = readHeader(reader, mainKind ? kMainHeader : kSecondaryHeader, bytes);
    if (!parse.failure) {
        parse.failure = readEncounterRows(reader, text.encoding, mainKind, record, parse.outOfOrder,
                                          parse.textWarnings);
    }
    // Drops whatever was gathered before the failure, so that a caller never sees half a chart, or
    // an order warning beside an error.
    if (parse.failure) {
        record.rows.clear();
        parse.outOfOrder.reset();
        parse.textWarnings.clear();
    }
    return parse;
}

// textWarnings may be null, and then texts are not checked. Warnings are appended without clearing
// the list, and those found before a failing row stay in it, so they count only when nothing is
// returned.
std::optional<ChartFailure> parseWeatherChart(std::string_view bytes, WeatherChart& chart,
                                              std::vector<LineNote>* textWarnings) {
    chart.rows.clear();
    const ChartText text = chartText(bytes);
    FieldReader reader(text.bytes);
    // The rows were cleared above, so this return leaves the chart empty without further work.
    if (auto failure = readHeader(reader, kWeatherHeader, bytes)) return failure;
    int count = 0;
    while (!reader.atEnd()) {
        std::array<Field, 5> fields;
        if (auto failure = readRow(reader, fields)) {
            // Rows already read are dropped, so a failure never leaves part of a chart.
            chart.rows.clear();
            return failure;
        }
        if (++count > kMaxWeatherRows) {
            chart.rows.clear();
            return ChartFailure{kTooLargeStage, 0, "", fields[0].line,
                                "more than " + std::to_string(kMaxWeatherRows) + " rows"};
        }
        // Passes on whether the field was quoted, because generalValue takes that into account
        // along with the text.
        const auto general = [&](const Field& field) {
            return generalValue(decodeToRtfAscii(field.value, text.encoding), field.quoted);
        };
        WeatherEntry& entry = chart.rows.emplace_back();
        entry.temperature = general(fields[0]);
        entry.humidity = general(fields[1]);
        entry.cloud = general(fields[2]);
        entry.precipitation = general(fields[3]);
        // The wind is kept as decoded text and does not go through generalValue like the other
        // four.
        entry.wind = decodeToRtfAscii(fields[4].value, text.encoding);
        entry.line = fields[0].line;
        if (textWarnings) {
            // Walks along with the list below, so the list must keep the order of the file's
            // fields: the third value, cloud, takes its line from fields[2].
            int item = 0;
            for (const std::string* value : {&entry.temperature, &entry.humidity, &entry.cloud,
                                             &entry.precipitation, &entry.wind}) {
                if (auto warning = rtfTextWarning(*value))
                    textWarnings->push_back(
                        {fields[static_cast<std::size_t>(item)].line, *warning});
                ++item;
            }
        }
    }
    return std::nullopt;
}

}  // namespace olvar
