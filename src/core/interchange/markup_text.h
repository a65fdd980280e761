// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interchange/source_table.h"

namespace olvar::interchange {

// How the text of a source entry is marked up.
enum class SourceMarkup {
    Html,      // Foundry results: tags and entities
    Markdown,  // a Markdown table cell: **bold**, *italic*, backslash escapes, inline HTML
    Plain,     // CSV cells and lines of text: inline HTML tags and entities still read
};

// A source text as a chart text: bold, italic and underline become the chart's RTF words
// ("\b Ogre\b0 "), line breaks "\line ", other markup plain text; entities are decoded; runs of
// blanks and line ends are one blank. Backslashes, braces and double quotes, which a chart text
// cannot hold as they are, become RTF character escapes. A text that begins with "!" keeps its
// link, and one that begins with "\a\b" its two alternatives. What was changed beyond plain
// conversion is told against item.
std::string chartTextFrom(std::string_view source, SourceMarkup markup, const std::string& item,
                          std::vector<Notice>& notices);

// How exports write a chart text.
enum class ExportMarkup {
    Html,      // <b>, <i>, <u>, <br>, & < > as entities
    Markdown,  // **bold**, *italic*, <u>underline</u>, <br>, Markdown and table escapes
    Light,     // CSV: <b>, <i>, <u>, <br>; & and < as entities only where they would be read as
               // markup
};

// A chart text as read from a chart file (RTF, ASCII with \uN escapes) in the export's markup.
// Link and alternative markers stay as they are; the alternatives are converted each on its
// own. alternativeSplit is the index of the backslash between two alternatives, or npos.
std::string markupFromChartText(std::string_view chartText, std::size_t alternativeSplit,
                                ExportMarkup markup);

// The visible text of a chart text, for previews and reports: UTF-8, no markup.
std::string plainFromChartText(std::string_view chartText);

}  // namespace olvar::interchange
