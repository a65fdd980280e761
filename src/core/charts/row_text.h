// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "charts/chart_record.h"
#include "charts/text_decoding.h"

namespace olvar {

// Where an authored row text splits into its two alternatives: the position of the first
// backslash after a leading one, or npos when the text does not offer two alternatives.
std::size_t alternativeSplit(std::string_view authored);

// Stores a row text read from a chart file: its ASCII form in entry.text, and where its
// alternatives split as read on the bytes the author wrote, since the stored escape of an
// accented letter ("\u201\'c9" for "É") begins with a backslash too.
void storeRowText(ChartEntry& entry, std::string_view authored, TextEncoding encoding);

// The position in entry.text of the backslash between its two alternatives, or npos.
std::size_t storedAlternativeSplit(const ChartEntry& entry);

}  // namespace olvar
