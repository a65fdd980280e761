// SPDX-License-Identifier: MIT
#include "interchange/source_readers.h"

#include <algorithm>
#include <filesystem>

#include "charts/text_decoding.h"
#include "common/ascii_case.h"
#include "rtf/code_pages.h"

namespace olvar::interchange {

// Takes a source from raw bytes to the reader for its format. sourceAsUtf8 comes first, since
// detectFormat and readSource both expect UTF-8; the format that detectFormat picks is the value
// readSource switches on. readRisingNumbersAsLimits works at the other end, on a table whose
// entries a reader has already filled. No state is kept between calls: what was decided about the
// bytes or the ranges is appended to the caller's notices.
const char* formatName(SourceFormat format) {
    switch (format) {
        case SourceFormat::Foundry:
            return "foundry";
        case SourceFormat::Csv:
            return "csv";
        case SourceFormat::Markdown:
            return "markdown";
        case SourceFormat::Text:
            return "text";
    }
    return "";
}

// Compares against formatName itself, so the two directions cannot drift apart. The match is
// exact, case included, and a new format must also join this list to be found.
std::optional<SourceFormat> formatNamed(std::string_view name) {
    for (const SourceFormat f :
         {SourceFormat::Foundry, SourceFormat::Csv, SourceFormat::Markdown, SourceFormat::Text})
        if (name == formatName(f)) return f;
    return std::nullopt;
}

SourceFormat detectFormat(std::string_view utf8, std::string_view fileName) {
    const std::string extension =
        asciiLowered(std::filesystem::path(fileName).extension().string());
    if (extension == ".json") return SourceFormat::Foundry;
    if (extension == ".csv" || extension == ".tsv") return SourceFormat::Csv;
    if (extension == ".md" || extension == ".markdown") return SourceFormat::Markdown;
    if (extension == ".txt") return SourceFormat::Text;

    // Reached only when the extension settled nothing. A brace or bracket as the first character
    // that is not blank is enough; the JSON is not parsed here.
    const auto first = utf8.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (utf8[first] == '{' || utf8[first] == '['))
        return SourceFormat::Foundry;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < utf8.size();) {
        // The last line may lack a newline: find then gives npos, min cuts it to the size, and
        // start = end + 1 passes the size and ends the loop.
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        std::string_view line = utf8.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") != std::string_view::npos) lines.push_back(line);
        start = end + 1;
    }
    // Must come before the delimiter count: a pipe table's lines also split alike on '|' and would
    // be taken for CSV.
    if (std::any_of(lines.begin(), lines.end(), isMarkdownSeparator)) return SourceFormat::Markdown;
    // A single line always agrees with itself, so one sentence with a comma in it would pass as
    // CSV without this check.
    if (lines.size() >= 2) {
        for (const char delimiter : {'\t', ';', '|', ','}) {
            auto fields = [&](std::string_view line) {
                std::size_t count = 1;
                // Delimiters between quotes do not count: 1,"wolves, two" has two fields. A
                // doubled quote flips the flag twice and leaves it as it was.
                bool quoted = false;
                for (const char c : line) {
                    if (c == '"') quoted = !quoted;
                    if (c == delimiter && !quoted) ++count;
                }
                return count;
            };
            const std::size_t count = fields(lines.front());
            if (count >= 2 && std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
                    return fields(line) == count;
                }))
                return SourceFormat::Csv;
        }
    }
    return SourceFormat::Text;
}

std::string sourceAsUtf8(std::string_view bytes, std::vector<Notice>& notices) {
    bytes.remove_prefix(utf8ByteOrderMark(bytes).size());
    if (detectEncoding(bytes) == TextEncoding::Utf8) return std::string(bytes);
    notices.push_back({"", "not UTF-8: read as Windows-1252"});
    std::string out;
    // The cast matters where char is signed: bytes from 0x80 up would otherwise arrive as negative
    // numbers.
    for (const char c : bytes) rtf::appendByte(out, static_cast<unsigned char>(c), 1252);
    return out;
}

SourceRead readSource(std::string_view utf8, SourceFormat format, const ReadOptions& options) {
    switch (format) {
        case SourceFormat::Foundry:
            return readFoundry(utf8, options);
        case SourceFormat::Csv:
            return readCsv(utf8, options);
        case SourceFormat::Markdown:
            return readMarkdown(utf8, options);
        case SourceFormat::Text:
            break;
    }
    return readText(utf8, options);
}

void readRisingNumbersAsLimits(SourceTable& table, std::vector<Notice>& notices) {
    auto lone = [](const std::optional<RollRange>& r) {
        return r && !r->openTop && r->low == r->high;
    };
    for (const bool still : {false, true}) {
        auto rangeOf = [&](SourceEntry& e) -> std::optional<RollRange>& {
            return still ? e.stillRange : e.range;
        };
        // Two numbers are the least that can have a gap between them.
        if (table.entries.size() < 2) return;
        bool allLone = true;
        bool rising = true;
        bool gap = false;
        int previous = 0;
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            const auto& r = rangeOf(table.entries[i]);
            // An entry without a range counts as not lone, so a table with no still column passes
            // through the second round unchanged.
            if (!lone(r)) {
                allLone = false;
                break;
            }
            if (i > 0 && r->low <= previous) rising = false;
            if (i > 0 && r->low > previous + 1) gap = true;
            previous = r->low;
        }
        // Without a gap the numbers stay single rolls: 1, 2, 3 is left alone, while 10, 25, 40
        // goes on. A repeated number is not rising and also stops the change.
        if (!allLone || !rising || !gap) continue;
        int low = 1;
        for (SourceEntry& e : table.entries) {
            auto& r = rangeOf(e);
            // 10, 25, 40 become 1-10, 11-25 and 26-40. The min keeps low from passing high when
            // the first number is below 1: 0, 5 become 0-0 and 1-5.
            r->low = std::min(low, r->high);
            low = r->high + 1;
        }
        notices.push_back({"", std::string(still ? "the still column's" : "the") +
                                   " lone numbers rise with gaps between them: each is read as "
                                   "its entry's highest roll"});
    }
}

}  // namespace olvar::interchange
