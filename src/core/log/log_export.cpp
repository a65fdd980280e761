// SPDX-License-Identifier: MIT
#include "log/log_export.h"

#include <ostream>
#include <sstream>
#include <string_view>

#include "charts/chart_names.h"
#include "common/json_text.h"
#include "log/log_time.h"
#include "output/document_title.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"

namespace olvar::log {

namespace {

// Plain text inside an RTF document: the signs RTF reserves escaped, other characters as \uN.
std::string rtfText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // A UTF-8 sequence as one code point.
            int length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
            // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for 2, 3 or 4 bytes. C3
            // A9 gives 3, then 3 * 64 + 0x29 = 233. A sequence cut off by the end of the text
            // stops there.
            unsigned code = c & (0x3fu >> (length - 1));
            for (int k = 1; k < length && i + 1 < text.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3fu);
            const int signedCode =
                code > 0x7fff ? static_cast<int>(code) - 0x10000 : static_cast<int>(code);
            // The fallback hex-escaped: a reader that takes "?" for the start of the next word
            // would lose what follows.
            out += "\\u" + std::to_string(code > 0xffff ? 63 : signedCode) + "\\'3f";
        }
    }
    return out;
}

// The charts of an entry as the JSON field that holds them, added to the end of out.
void appendJsonCharts(std::string& out, const std::vector<ChartUse>& charts) {
    // The field brings its own leading comma, so it can be put after any earlier field, and the
    // finished text can serve several entries.
    out += ", \"charts\": [";
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const ChartUse& use = charts[i];
        out += i ? ", {\"role\": " : "{\"role\": ";
        appendJsonString(out, use.role);
        out += ", \"name\": ";
        appendJsonString(out, use.name);
        out += ", \"path\": ";
        appendJsonString(out, use.path);
        out += ", \"sha256\": ";
        appendJsonString(out, use.sha256);
        out += "}";
    }
    out += "]";
}

// One entry as a JSON object, added to the end of out; chartsJson holds its charts' field and
// timeText its time as local time.
void appendJsonEntry(std::string& out, const LogEntry& entry, std::string_view chartsJson,
                     std::string_view timeText) {
    // Each field starts with a comma; that works because the id, written without one, always comes
    // first.
    const auto field = [&out](const char* name, std::string_view value) {
        out += ", \"";
        out += name;
        out += "\": ";
        appendJsonString(out, value);
    };
    out += "  {\"id\": ";
    out += std::to_string(entry.id);
    out += ", \"session\": ";
    out += std::to_string(entry.session);
    field("time", timeText);
    out += ", \"time_ms\": ";
    out += std::to_string(entry.timeMs);
    field("kind", entry.kind);
    // Left out when unset, so a reader can tell "not known" from false.
    if (entry.still) out += std::string(", \"still\": ") + (*entry.still ? "true" : "false");
    if (!entry.hours.empty()) field("hours", entry.hours);
    if (!entry.season.empty()) field("season", entry.season);
    if (!entry.charts.empty()) out += chartsJson;
    // The four dice fields appear together or not at all, even if one of the other three is empty.
    if (!entry.rolled.empty()) {
        field("rolled", entry.rolled);
        field("parts", entry.parts);
        field("result", entry.result);
        field("total", entry.total);
    }
    out += std::string(", \"pinned\": ") + (entry.pinned ? "true" : "false");
    field("note", entry.note);
    // Tests whether the minute is set, not its value: minute 0, the start of the calendar, is
    // still written.
    if (entry.campaignMinute) {
        field("campaign_when", entry.campaignWhen);
        out += ", \"campaign_minute\": ";
        out += std::to_string(*entry.campaignMinute);
    }
    field("text", entry.plainText);
    field("rtf", entry.rtf);
    out += "}";
}

}  // namespace

std::optional<ExportFormat> exportFormatNamed(const std::string& name) {
    if (name == "text") return ExportFormat::Text;
    if (name == "rtf") return ExportFormat::Rtf;
    if (name == "markdown" || name == "md") return ExportFormat::Markdown;
    if (name == "json") return ExportFormat::Json;
    return std::nullopt;
}

std::string entryHeading(const LogEntry& entry) {
    return "#" + std::to_string(entry.id) + " " + localTimeText(entry.timeMs) + " " + entry.kind;
}

namespace {

// Entries gather in memory up to about this size before they go to the stream.
constexpr std::size_t kPendingBytes = std::size_t{256} * 1024;

}  // namespace

// The opening goes straight to the stream, ahead of anything in pending_. Text and Markdown have
// none.
ExportWriter::ExportWriter(std::ostream& out, ExportFormat format) : out_(out), format_(format) {
    if (format_ == ExportFormat::Rtf) out_ << rtfHeader();
    if (format_ == ExportFormat::Json) out_ << "[\n";
}

// Writes out what is still pending but not the closing part, which only finish() adds. The stream
// has to outlive the writer.
ExportWriter::~ExportWriter() {
    flush();
}

void ExportWriter::flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

// Keeps the text of the last second asked for: 5200 and 5900 ms both fall in second 5 and share
// it. The emptiness test covers the first call, and the returned reference shows a new text after
// a call for another second.
const std::string& ExportWriter::timeText(std::int64_t ms) {
    const std::int64_t second = ms / 1000;
    if (second != timeSecond_ || timeText_.empty()) {
        timeSecond_ = second;
        timeText_ = localTimeText(ms);
    }
    return timeText_;
}

// Gives the same heading as entryHeading, but takes the time from the kept text.
std::string ExportWriter::heading(const LogEntry& entry) {
    std::string text = "#";
    text += std::to_string(entry.id);
    text += ' ';
    text += timeText(entry.timeMs);
    text += ' ';
    text += entry.kind;
    return text;
}

// Adds one entry to pending_ in the chosen format. Separators go before an entry and not after it,
// so the first has none and the last leaves nothing dangling.
void ExportWriter::write(const LogEntry& entry) {
    std::string& out = pending_;
    switch (format_) {
        case ExportFormat::Text:
            if (!first_) out += "\n";
            out += heading(entry);
            out += "\n";
            if (entry.pinned) out += "Pinned\n";
            if (!entry.note.empty()) out += "Note: " + entry.note + "\n";
            out += entry.plainText;
            out += "\n";
            break;
        case ExportFormat::Markdown:
            if (!first_) out += "\n";
            out += "## " + heading(entry) + "\n\n";
            if (entry.pinned) out += "*Pinned*\n\n";
            if (!entry.note.empty())
                out += "**Note:** " + olvar::markdownInline(entry.note) + "\n\n";
            out += olvar::rtfToMarkdown(entry.rtf) + "\n";
            break;
        case ExportFormat::Rtf: {
            // A blank line between entries, whether or not a body ends its last paragraph.
            if (!first_) out += "\\par ";
            // \plain ends the bold but also resets font and size, so \f2 and \fs17 (half-points,
            // 8.5 pt) are set again each time.
            out += "\\b " + rtfText(heading(entry)) + "\\plain\\f2\\fs17\\par ";
            if (entry.pinned) out += "\\i Pinned\\plain\\f2\\fs17\\par ";
            if (!entry.note.empty())
                out += "\\b Note:\\plain\\f2\\fs17  " + rtfText(entry.note) + "\\par ";
            // Only the body is taken, since the export has one header and one footer for all
            // entries.
            const std::string_view body = resultBody(entry.rtf);
            out += body;
            if (!body.ends_with("\\par ") && !body.ends_with("\\par")) out += "\\par ";
            break;
        }
        case ExportFormat::Json:
            if (!first_) out += ",\n";
            // The charts' JSON is built again only when the charts differ from those of the entry
            // before, in role, name, path or hash.
            if (first_ || entry.charts != lastCharts_) {
                lastCharts_ = entry.charts;
                lastChartsJson_.clear();
                appendJsonCharts(lastChartsJson_, entry.charts);
            }
            appendJsonEntry(out, entry, lastChartsJson_, timeText(entry.timeMs));
            break;
    }
    // Cleared only after the switch, whose cases read it.
    first_ = false;
    if (pending_.size() >= kPendingBytes) flush();
}

// To be called once, after the last entry. The flush comes first because the closing part bypasses
// pending_. For JSON, no entries give "[" and "]" on two lines; otherwise a line break is needed
// after the last object.
void ExportWriter::finish() {
    flush();
    if (format_ == ExportFormat::Rtf) out_ << rtfFooter();
    if (format_ == ExportFormat::Json) out_ << (first_ ? "]\n" : "\n]\n");
}

std::string exportEntries(const std::vector<LogEntry>& entries, ExportFormat format) {
    std::ostringstream out;
    ExportWriter writer(out, format);
    for (const LogEntry& entry : entries) writer.write(entry);
    writer.finish();
    return out.str();
}

// A single entry is titled from its kind and its main chart, the name staying empty when no chart
// has that role. Any other number, 0 included, gives the count.
std::string exportTitle(const std::vector<LogEntry>& entries) {
    if (entries.size() != 1)
        return "Session Log \u2013 " + std::to_string(entries.size()) + " Entries";
    const LogEntry& entry = entries.front();
    std::string mainChart;
    for (const ChartUse& use : entry.charts)
        if (use.role == ChartName(ChartSlot::Main)) mainChart = use.name;
    return documentTitle(entry.kind, mainChart);
}

}  // namespace olvar::log
