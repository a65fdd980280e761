// SPDX-License-Identifier: MIT
#include "charts/row_text.h"

namespace olvar {

std::size_t alternativeSplit(std::string_view authored) {
    if (authored.empty() || authored.front() != '\\') return std::string_view::npos;
    return authored.find('\\', 1);
}

void storeRowText(ChartEntry& entry, std::string_view authored, TextEncoding encoding) {
    // A backslash is one byte in both encodings and never part of a longer sequence, so the
    // two sides of it decode on their own to the same text as the whole.
    const std::size_t split = alternativeSplit(authored);
    entry.text = decodeToRtfAscii(authored, encoding);
    entry.alternativeSplit = split == std::string_view::npos
                                 ? std::string::npos
                                 : decodeToRtfAscii(authored.substr(0, split), encoding).size();
}

std::size_t storedAlternativeSplit(const ChartEntry& entry) {
    const std::size_t split =
        entry.alternativeSplit ? *entry.alternativeSplit : alternativeSplit(entry.text);
    if (split == std::string::npos || split == 0 || split >= entry.text.size() ||
        entry.text.front() != '\\' || entry.text[split] != '\\') {
        return std::string::npos;
    }
    return split;
}

}  // namespace olvar
