// SPDX-License-Identifier: MIT
#include "odds/report_format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "charts/chart_names.h"
#include "common/csv_text.h"
#include "common/json_text.h"
#include "rtf/markdown_text.h"

namespace olvar::odds {

namespace {

// Turns a finished OddsReport into one string, as JSON, CSV, Markdown or plain text. formatReport
// picks the writer, and one function lays out both Markdown and plain text, told apart by a flag.
// The writers only read the report and build their result in a local stream, so calls share
// nothing. A main chart is written with its moving and still chances, the other kinds with the
// single chance p. JSON and CSV give chances as fractions of 1, while the two readable forms pass
// them through percentText.
std::string number(double value) {
    std::array<char, 32> buffer{};
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 is written as 0.3,
    // where 17 digits would give 0.30000000000000004.
    std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    return buffer.data();
}

// A row of the text report stays on one line.
std::string oneLine(std::string text) {
    // Replaced one for one, so a CR LF pair becomes two blanks.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Titles, file names, row texts and warnings pass through here on their way into Markdown; the
// plain layout writes them without it.
std::string markdownCell(const std::string& text) {
    return markdownInline(text);
}

// The kind is tested first because slot defaults to Main, which would title a weather chart as the
// main one. Trailing blanks go because a colon follows the title; the empty() test keeps back()
// off a name that was all blanks.
std::string chartTitle(const ChartOdds& chart) {
    std::string name = chart.kind == ChartKind::Weather ? seasonName(chart.season) + " weather"
                                                        : ChartName(chart.slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The average is rounded to three decimals before printing: 1.23456 becomes 1234.56, then 1235,
// then 1.235. A whole number shows no decimals.
std::string stretchLine(const char* column, const StretchOdds& s) {
    return std::string(column) + ": encounter per roll " + percentText(s.pEncounter) +
           ", expected encounters " + number(std::round(s.expected * 1000) / 1000) +
           ", chance of the 25-entry warning " + percentText(s.pLimit);
}

std::string json(const OddsReport& report) {
    std::ostringstream out;
    out << "{\"charts\":[";
    for (std::size_t c = 0; c < report.charts.size(); ++c) {
        const ChartOdds& chart = report.charts[c];
        const bool main = chart.kind == ChartKind::Main;
        // The comma goes before each element except the first, so an empty list still gives a
        // valid []. The inner loops do the same.
        out << (c ? "," : "") << "{\"file\":" << jsonString(chart.file)
            << ",\"kind\":" << jsonString(kindName(chart.kind)) << ",\"rows\":[";
        for (std::size_t r = 0; r < chart.rows.size(); ++r) {
            const RowOdds& row = chart.rows[r];
            out << (r ? "," : "") << "{\"line\":" << row.line;
            if (chart.kind != ChartKind::Weather) out << ",\"limit\":" << row.limit;
            if (main) out << ",\"stillLimit\":" << row.stillLimit;
            out << ",\"text\":" << jsonString(row.shown);
            if (main)
                out << ",\"pMoving\":" << number(row.pMoving)
                    << ",\"pStill\":" << number(row.pStill);
            else
                out << ",\"p\":" << number(row.p);
            if (chart.kind == ChartKind::Weather) {
                out << ",\"pItems\":[";
                for (std::size_t i = 0; i < row.pItems.size(); ++i)
                    out << (i ? "," : "") << number(row.pItems[i]);
                out << "]";
            }
            out << "}";
        }
        out << "]";
        // Both columns must be present before either is dereferenced; if one is missing, all six
        // fields are left out.
        if (main && chart.moving && chart.still) {
            out << ",\"pEncounterMoving\":" << number(chart.moving->pEncounter)
                << ",\"pEncounterStill\":" << number(chart.still->pEncounter)
                << ",\"expectedMoving\":" << number(chart.moving->expected)
                << ",\"expectedStill\":" << number(chart.still->expected)
                << ",\"pLimitMoving\":" << number(chart.moving->pLimit)
                << ",\"pLimitStill\":" << number(chart.still->pLimit);
        }
        // Written even when empty, so a reader finds the key in every chart.
        out << ",\"warnings\":[";
        for (std::size_t w = 0; w < chart.warnings.size(); ++w) {
            out << (w ? "," : "") << "{\"line\":" << chart.warnings[w].line
                << ",\"message\":" << jsonString(chart.warnings[w].message) << "}";
        }
        out << "]}";
    }
    out << "]}\n";
    return out.str();
}

// Every record has the ten columns of the header. A value that doesn't apply to the chart's kind
// is an empty cell, which keeps the later columns in place.
std::string csv(const OddsReport& report) {
    std::ostringstream out;
    out << "file,kind,line,limit,stillLimit,text,p,pMoving,pStill,warnings\n";
    for (const ChartOdds& chart : report.charts) {
        const bool main = chart.kind == ChartKind::Main;
        if (chart.rows.empty()) {
            // A chart without rows still has its line, with what is wrong with it.
            std::string warnings;
            for (const OddsWarning& w : chart.warnings)
                warnings += (warnings.empty() ? "" : "; ") + w.message;
            // Eight commas after the kind leave the seven cells from line to pStill empty and put
            // the warnings in the tenth column.
            out << csvField(chart.file) << ',' << kindName(chart.kind) << ",,,,,,,,"
                << csvField(warnings) << '\n';
        }
        for (const RowOdds& row : chart.rows) {
            std::string warnings;
            // Warnings are matched to rows by file line; two on the same line share one cell,
            // joined by "; ".
            for (const OddsWarning& w : chart.warnings)
                if (w.line == row.line) warnings += (warnings.empty() ? "" : "; ") + w.message;
            out << csvField(chart.file) << ',' << kindName(chart.kind) << ',' << row.line << ','
                << (chart.kind == ChartKind::Weather ? "" : std::to_string(row.limit)) << ','
                << (main ? std::to_string(row.stillLimit) : "") << ',' << csvField(row.shown) << ','
                << (main ? "" : number(row.p)) << ',' << (main ? number(row.pMoving) : "") << ','
                << (main ? number(row.pStill) : "") << ',' << csvField(warnings) << '\n';
        }
    }
    return out.str();
}

std::string text(const OddsReport& report, bool markdown) {
    std::ostringstream out;
    for (std::size_t c = 0; c < report.charts.size(); ++c) {
        const ChartOdds& chart = report.charts[c];
        const bool main = chart.kind == ChartKind::Main;
        // A blank line separates charts, with none before the first or after the last.
        if (c) out << '\n';
        if (markdown)
            out << "## " << markdownCell(chartTitle(chart)) << ": " << markdownCell(chart.file)
                << "\n\n";
        else
            out << chartTitle(chart) << ": " << chart.file << '\n';
        if (main && chart.moving && chart.still) {
            const std::string bullet = markdown ? "- " : "  ";
            out << bullet << stretchLine("Moving", *chart.moving) << '\n'
                << bullet << stretchLine("Still", *chart.still) << '\n';
            // Ends the bullet list, so the table header isn't read as a continuation of the last
            // bullet.
            if (markdown) out << '\n';
        }
        if (markdown) {
            // The column counts must match the cells written per row below: six for a main chart,
            // three for weather, four for a secondary chart.
            out << (main ? "| Line | Limit moving | Limit still | Chance moving | Chance still | "
                           "Text |\n"
                           "|---:|---:|---:|---:|---:|---|\n"
                    : chart.kind == ChartKind::Weather ? "| Line | Chance | Items |\n"
                                                         "|---:|---:|---|\n"
                                                       : "| Line | Limit | Chance | Text |\n"
                                                         "|---:|---:|---:|---|\n");
        }
        for (const RowOdds& row : chart.rows) {
            if (markdown) {
                out << "| " << row.line;
                if (chart.kind != ChartKind::Weather) out << " | " << row.limit;
                if (main)
                    out << " | " << row.stillLimit << " | " << percentText(row.pMoving) << " | "
                        << percentText(row.pStill);
                else
                    out << " | " << percentText(row.p);
                out << " | " << markdownCell(row.shown) << (row.hazard ? " (!)" : "") << " |\n";
            } else {
                // The mark and the blank are equally wide, so rows with and without a hazard stay
                // aligned.
                out << "  " << (row.hazard ? '!' : ' ') << " line " << row.line;
                if (chart.kind != ChartKind::Weather) out << "  limit " << row.limit;
                // The still limit follows the moving one directly, as in "limit 40/25".
                if (main)
                    out << "/" << row.stillLimit << "  moving " << percentText(row.pMoving)
                        << "  still " << percentText(row.pStill);
                else
                    out << "  " << percentText(row.p);
                out << "  " << oneLine(row.shown) << '\n';
            }
        }
        if (!chart.warnings.empty()) {
            out << (markdown ? "\nWarnings:\n\n" : "  Warnings:\n");
            for (const OddsWarning& w : chart.warnings) {
                const std::string where =
                    w.line > 0 ? chart.file + ':' + std::to_string(w.line) : chart.file;
                // A warning on the chart as a whole names no line.
                if (markdown)
                    out << "- " << markdownCell(where + ": " + w.message) << '\n';
                else
                    out << "    " << where << ": " << w.message << '\n';
            }
        }
    }
    return out.str();
}

}  // namespace

std::string percentText(double p) {
    const double percent = p * 100.0;
    // An exact zero gets its own text, so an impossible row differs from a merely rare one. It
    // also has to leave before the logarithm below, which has no finite value at 0.
    if (percent == 0) return "0%";
    std::array<char, 32> buffer{};
    // Always in decimals, never with an exponent: four significant digits, below 0.01% three,
    // and below a millionth of a percent only that.
    constexpr double kSmallest = 1e-6;
    if (percent < kSmallest) return "< 0.000001%";
    if (percent >= 0.01) {
        // %g changes to an exponent only below 0.0001 or, with four digits, from 10000 on, so
        // percentages from 0.01 to 100 stay decimal. 33.3333 gives "33.33%" and 12.5 gives
        // "12.5%".
        std::snprintf(buffer.data(), buffer.size(), "%.4g%%", percent);
        return buffer.data();
    }
    // For 0.00314 the logarithm is about -2.5, its floor -3, and 2 + 3 = 5 decimals show
    // "0.00314%". The range left here needs 5 to 8 decimals.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(percent)));
    std::snprintf(buffer.data(), buffer.size(), "%.*f%%", decimals, percent);
    return buffer.data();
}

// Text leaves the switch for the last return, so a value outside the enumerators also gives plain
// text.
std::string formatReport(const OddsReport& report, ReportFormat format) {
    switch (format) {
        case ReportFormat::Json:
            return json(report);
        case ReportFormat::Csv:
            return csv(report);
        case ReportFormat::Markdown:
            return text(report, true);
        case ReportFormat::Text:
            break;
    }
    return text(report, false);
}

}  // namespace olvar::odds
