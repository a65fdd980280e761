// SPDX-License-Identifier: MIT
#include "log/log_export.h"

#include <string_view>

#include "common/json_text.h"
#include "log/log_time.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"

namespace olvar::log {

namespace {

// Cuts a stored document down to its body, so that several can share one header and footer. Each
// end is cut only if it matches exactly. The result is a view into the argument, which must
// outlive it.
std::string_view bodyOf(std::string_view document) {
    if (document.starts_with(rtfHeader())) document.remove_prefix(rtfHeader().size());
    if (document.ends_with(rtfFooter())) document.remove_suffix(rtfFooter().size());
    return document;
}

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
            unsigned code = c & (0x3fu >> (length - 1));
            for (int k = 1; k < length && i + 1 < text.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3fu);
            const int signedCode =
                code > 0x7fff ? static_cast<int>(code) - 0x10000 : static_cast<int>(code);
            out += "\\u" + std::to_string(code > 0xffff ? 63 : signedCode) + "?";
        }
    }
    return out;
}

// Writes one object, indented by two spaces and without a comma or line break after it;
// exportEntries adds those. Fields that do not apply to an entry are left out rather than written
// empty.
std::string jsonEntry(const LogEntry& entry) {
    std::string out = "  {\"id\": " + std::to_string(entry.id) +
                      ", \"session\": " + std::to_string(entry.session) +
                      ", \"time\": " + jsonString(localTimeText(entry.timeMs)) +
                      ", \"time_ms\": " + std::to_string(entry.timeMs) +
                      ", \"kind\": " + jsonString(entry.kind);
    // Three states: true, false, or no field when the entry does not record the choice.
    if (entry.still) out += std::string(", \"still\": ") + (*entry.still ? "true" : "false");
    if (!entry.hours.empty()) out += ", \"hours\": " + jsonString(entry.hours);
    if (!entry.season.empty()) out += ", \"season\": " + jsonString(entry.season);
    if (!entry.charts.empty()) {
        out += ", \"charts\": [";
        for (std::size_t i = 0; i < entry.charts.size(); ++i) {
            const ChartUse& use = entry.charts[i];
            out += (i ? ", " : "") + std::string("{\"role\": ") + jsonString(use.role) +
                   ", \"name\": " + jsonString(use.name) + ", \"path\": " + jsonString(use.path) +
                   ", \"sha256\": " + jsonString(use.sha256) + "}";
        }
        out += "]";
    }
    // The rolled text decides for all four dice fields: without it, parts, result and total are
    // left out as well.
    if (!entry.rolled.empty())
        out += ", \"rolled\": " + jsonString(entry.rolled) +
               ", \"parts\": " + jsonString(entry.parts) +
               ", \"result\": " + jsonString(entry.result) +
               ", \"total\": " + jsonString(entry.total);
    out +=
        ", \"text\": " + jsonString(entry.plainText) + ", \"rtf\": " + jsonString(entry.rtf) + "}";
    return out;
}

}  // namespace

// The match is exact and case-sensitive, so "JSON" gives nothing.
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

std::string exportEntries(const std::vector<LogEntry>& entries, ExportFormat format) {
    std::string out;
    switch (format) {
        case ExportFormat::Text:
            for (const LogEntry& entry : entries) {
                // The blank line goes in front of each entry but the first, so the document does
                // not end in one.
                if (!out.empty()) out += "\n";
                out += entryHeading(entry) + "\n" + entry.plainText + "\n";
            }
            break;
        case ExportFormat::Markdown:
            for (const LogEntry& entry : entries) {
                if (!out.empty()) out += "\n";
                out +=
                    "## " + entryHeading(entry) + "\n\n" + olvar::rtfToMarkdown(entry.rtf) + "\n";
            }
            break;
        case ExportFormat::Rtf:
            out = rtfHeader();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // A blank line between entries, whether or not a body ends its last paragraph.
                if (i > 0) out += "\\par ";
                // The heading is bold only up to \plain, which resets the character format; font
                // and size must then be set again for the body.
                out += "\\b " + rtfText(entryHeading(entries[i])) + "\\plain\\f2\\fs17\\par ";
                const std::string_view body = bodyOf(entries[i].rtf);
                out += body;
                // A body that leaves its last paragraph open gets it closed here, so that the \par
                // at the top of the next round makes a blank line instead of merely ending that
                // paragraph.
                if (!body.ends_with("\\par ") && !body.ends_with("\\par")) out += "\\par ";
            }
            out += rtfFooter();
            break;
        case ExportFormat::Json:
            out = "[\n";
            // JSON allows no comma after the last element. An empty list gives "[" and "]" on two
            // lines, still a valid array.
            for (std::size_t i = 0; i < entries.size(); ++i)
                out += jsonEntry(entries[i]) + (i + 1 < entries.size() ? ",\n" : "\n");
            out += "]\n";
            break;
    }
    return out;
}

}  // namespace olvar::log
