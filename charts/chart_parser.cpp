/*
 * Turns the bytes of a chart file into numbered rows, for encounter charts and for weather charts.
 * Both parsers drop a byte order mark, check the header line and then take rows from the same
 * FieldReader until it is at its end, so the header has to be read first. A failure travels up as
 * a filled optional; an empty one means success. The count is zeroed at the start and set after
 * the last row, so a failed chart reads as empty even though some of its entries have been
 * overwritten.
 */
#include "charts/chart_parser.h"

#include <array>

#include "charts/field_reader.h"
#include "charts/field_values.h"
#include "charts/row_text.h"
#include "charts/text_decoding.h"
#include "common/numbers.h"

namespace olvar {

namespace {

constexpr const char* kReadingHeaderStage = " reading first line of file";
constexpr const char* kFormatStage = ": file not of proper format -";
constexpr const char* kReadingStage = " reading file";
constexpr const char* kBuildingStage = " building chart";
constexpr const char* kTooLargeStage = ": chart file too large -";

// The file's bytes after the byte order mark a UTF-8 editor may have put in front, and the
// encoding all of its fields are read in.
struct ChartText {
    std::string_view bytes;
    TextEncoding encoding;
};

// The result is a view into the caller's bytes, not a copy, so those bytes must outlive it and the
// reader built on it.
ChartText chartText(std::string_view bytes) {
    const TextEncoding encoding = detectEncoding(bytes);
    // A mark left in place would stand before the header, whose comparison starts at the first
    // byte, and the file would be refused.
    if (encoding == TextEncoding::Utf8) bytes.remove_prefix(utf8ByteOrderMark(bytes).size());
    return {bytes, encoding};
}

// The comparison covers the beginning of the line, so a first line with more text after the header
// passes.
std::optional<ChartFailure> readHeader(FieldReader& reader, std::string_view header) {
    std::string_view line;
    if (!reader.readLine(line)) {
        return ChartFailure{kReadingHeaderStage, kInputPastEndError, "Input past end of file", 1,
                            "the file is empty"};
    }
    // A line shorter than the header is compared whole, and so never matches.
    if (line.substr(0, header.size()) != header) {
        return ChartFailure{kFormatStage, 0, "", 1,
                            "the first line does not begin with \"" + std::string(header) + "\""};
    }
    return std::nullopt;
}

// Reads the next row's fields, which all must be there.
template <std::size_t N>
std::optional<ChartFailure> readRow(FieldReader& reader, std::array<Field, N>& fields) {
    // Until a field has been read, the reader's own line stands in. The first field then fixes the
    // row's line, so a file that ends inside a row is reported where that row begins.
    int rowLine = reader.line();
    for (std::size_t i = 0; i < N; ++i) {
        switch (reader.next(fields[i])) {
            case FieldStatus::Read:
                if (i == 0) rowLine = fields[i].line;
                break;
            // With three fields wanted and two read, i is 2 here and the message says "2 of the 3
            // fields".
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

    // For 10, 30, 30, 20, 5 the drop is 20: the second 30 is not lower than the first, and 5 comes
    // after the drop is set.
    void see(double value, int line) {
        if (drop_) return;
        if (started_ && value < previous_) {
            drop_ = OrderProblem{value, line, stillColumn_};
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

// Writes stored on success and leaves it alone on failure. Text that is no number and a number too
// large for 16 bits are separate errors: "abc" gives a type mismatch, 40000 an overflow.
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

// Rows out of order are no failure: they are stored as they stand, and the problem is handed back
// through outOfOrder for the caller to deal with.
std::optional<ChartFailure> readEncounterRows(FieldReader& reader, TextEncoding encoding,
                                              bool mainKind, ChartRecord& record,
                                              std::optional<OrderProblem>& outOfOrder) {
    OrderTracker limits(false);
    OrderTracker stills(true);
    int count = 0;
    while (!reader.atEnd()) {
        std::array<Field, 3> fields;
        std::optional<ChartFailure> failure;
        if (mainKind) {
            failure = readRow(reader, fields);
        } else {
            // A secondary row has no still limit. A "0" is put in its place, on the line of the
            // row's first field, so that the text is at index 2 for both kinds and the code below
            // needs one path.
            std::array<Field, 2> two;
            failure = readRow(reader, two);
            fields = {two[0], Field{"0", false, two[0].line}, two[1]};
        }
        if (failure) return failure;

        const std::string limitText = decodeToRtfAscii(fields[0].value, encoding);
        const std::string stillText = decodeToRtfAscii(fields[1].value, encoding);
        const std::optional<double> limit = limitNumber(limitText);
        const std::optional<double> still = limitNumber(stillText);
        // Order is judged on the numbers before rounding, so 10.4 followed by 10.3 is a drop
        // although both are stored as 10. A limit that is no number is passed over here and fails
        // below.
        if (limit) limits.see(*limit, fields[0].line);
        if (mainKind && still) stills.see(*still, fields[1].line);

        // Counting before storing puts the first row at index 1. Row 201 fails here, before it
        // could be written past the last index, 200.
        if (++count > kMaxChartRows) {
            return ChartFailure{kTooLargeStage, 0, "", fields[0].line,
                                "more than " + std::to_string(kMaxChartRows) + " rows"};
        }
        // The row is built aside and moved into the record once both limits have passed, so a bad
        // limit leaves the record's entry at that index as it was.
        ChartEntry entry;
        if (auto bad = limitFailure(limit, limitText, "limit", fields[0].line, entry.limit)) {
            return bad;
        }
        if (auto bad =
                limitFailure(still, stillText, "still limit", fields[1].line, entry.stillLimit)) {
            return bad;
        }
        storeRowText(entry, fields[2].value, encoding);
        record.entries[static_cast<std::size_t>(count)] = std::move(entry);
    }
    record.count = static_cast<std::int16_t>(count);

    // Of the two columns, the larger value that broke the order is named.
    const auto& a = limits.drop();
    const auto& b = stills.drop();
    // A drop to 20 in the limits and one to 35 in the still limits names the 35, whichever line
    // comes first. Equal values name the limit column.
    if (a && b) {
        outOfOrder = b->value > a->value ? b : a;
    } else {
        outOfOrder = a ? a : b;
    }
    return std::nullopt;
}

}  // namespace

// After a failure the entries may mix rows of this file with older ones, so readers must go by
// count. The record's fileName is not touched here; setting it is left to the caller.
EncounterParse parseEncounterChart(std::string_view bytes, bool mainKind, ChartRecord& record) {
    EncounterParse parse;
    record.count = 0;
    const ChartText text = chartText(bytes);
    FieldReader reader(text.bytes);
    parse.failure = readHeader(reader, mainKind ? kMainHeader : kSecondaryHeader);
    if (!parse.failure) {
        parse.failure =
            readEncounterRows(reader, text.encoding, mainKind, record, parse.outOfOrder);
    }
    if (parse.failure) {
        record.count = 0;
        parse.outOfOrder.reset();
    }
    return parse;
}

// Unlike encounter rows, weather items stay text, have no order to check and are written straight
// into the chart.
std::optional<ChartFailure> parseWeatherChart(std::string_view bytes, WeatherChart& chart) {
    chart.count = 0;
    const ChartText text = chartText(bytes);
    FieldReader reader(text.bytes);
    if (auto failure = readHeader(reader, kWeatherHeader)) return failure;
    int count = 0;
    while (!reader.atEnd()) {
        std::array<Field, 5> fields;
        // Each failure inside the loop returns with count 0, so rows already written do not show
        // as a partial chart.
        if (auto failure = readRow(reader, fields)) {
            chart.count = 0;
            return failure;
        }
        if (++count > kMaxWeatherRows) {
            chart.count = 0;
            return ChartFailure{kTooLargeStage, 0, "", fields[0].line,
                                "more than " + std::to_string(kMaxWeatherRows) + " rows"};
        }
        // The first four items go through generalValue, which is also told whether the field was
        // quoted. The wind, the fifth item, is kept as decoded text.
        const auto general = [&](const Field& field) {
            return generalValue(decodeToRtfAscii(field.value, text.encoding), field.quoted);
        };
        WeatherEntry& entry = chart.entries[static_cast<std::size_t>(count)];
        entry.temperature = general(fields[0]);
        entry.humidity = general(fields[1]);
        entry.cloud = general(fields[2]);
        entry.precipitation = general(fields[3]);
        entry.wind = decodeToRtfAscii(fields[4].value, text.encoding);
    }
    chart.count = static_cast<std::int16_t>(count);
    return std::nullopt;
}

}  // namespace olvar
