// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/source_table.h"

namespace olvar::interchange {

enum class SourceFormat { Foundry, Csv, Markdown, Text };

// "foundry", "csv", "markdown", "text".
const char* formatName(SourceFormat format);
std::optional<SourceFormat> formatNamed(std::string_view name);

// What the import needs of each entry.
struct ReadOptions {
    int textColumns = 1;  // 5 for a weather chart
};

// The format of a source: JSON is Foundry's, a pipe table with its dashed line Markdown, lines
// that split alike on one delimiter CSV, anything else text. The file name's extension (.json,
// .csv, .tsv, .md, .txt) decides first.
SourceFormat detectFormat(std::string_view utf8, std::string_view fileName);

// A source's bytes as UTF-8: a byte order mark is dropped, a file that is not UTF-8 throughout
// is read as Windows-1252 (and told).
std::string sourceAsUtf8(std::string_view bytes, std::vector<Notice>& notices);

SourceRead readFoundry(std::string_view utf8, const ReadOptions& options);
SourceRead readCsv(std::string_view utf8, const ReadOptions& options);
SourceRead readMarkdown(std::string_view utf8, const ReadOptions& options);
SourceRead readText(std::string_view utf8, const ReadOptions& options);

SourceRead readSource(std::string_view utf8, SourceFormat format, const ReadOptions& options);

// A Markdown table's dashed line under its header: dashes among pipes, colons and blanks, with
// at least one pipe.
bool isMarkdownSeparator(std::string_view line);

// Shared by the readers: lone numbers that rise with gaps between them ("10, 25, 40") are each
// entry's highest roll, as in this program's own charts; told when so read.
void readRisingNumbersAsLimits(SourceTable& table, std::vector<Notice>& notices);

}  // namespace olvar::interchange
