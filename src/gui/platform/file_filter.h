// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace olvar {

// A dialog filter in the toolkit's form: one entry a line, "Description (pattern pattern)",
// and the entry to preselect.
struct DialogFilters {
    std::vector<std::string> entries;
    std::string selected;  // one of entries, or empty when there are none
};

// Converts a filter of description and pattern pairs joined by "|" ("Charts (*.oen)|*.oen|All
// Files (*.*)|*.*") into one entry per pair. A pattern list separated by ";" becomes a list
// separated by blanks; "*.*" matches every file, with or without a dot, so it becomes "*". A
// parenthesised pattern list at the end of a description is replaced by the converted one, so
// that the toolkit reads the patterns from it. filterIndex counts from 1; an index outside the
// list selects the first entry. A trailing description without a pattern is dropped.
DialogFilters convertFilter(const std::string& filter, int filterIndex);

}  // namespace olvar
