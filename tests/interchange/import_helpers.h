// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "charts/chart_parser.h"
#include "charts/chart_record.h"
#include "interchange/chart_import.h"
#include "interchange/source_readers.h"

namespace olvar::testing {

namespace ix = olvar::interchange;

// Takes a source text through the whole import and back into a chart, so that tests can check what
// the loader sees as well as what the importer reports. importText turns the bytes into UTF-8,
// reads them in the given format and imports them; loaded parses the resulting file text into a
// record, and limitsOf takes one column from it. told looks for a notice in a condition, while
// notices joins them for the message of a failed check.
inline ix::ChartImport importText(const std::string& source, ix::SourceFormat format,
                                  ix::ImportKind kind, const std::string& table = "") {
    std::vector<ix::Notice> decoding;
    const std::string utf8 = ix::sourceAsUtf8(source, decoding);
    ix::ReadOptions options;
    options.textColumns = kind == ix::ImportKind::Weather ? 5 : 1;
    ix::SourceRead read = ix::readSource(utf8, format, options);
    // Decoding comes before reading, so its notices go in front of the reader's.
    read.notices.insert(read.notices.begin(), decoding.begin(), decoding.end());
    return ix::importChart(read, kind, table, "Test");
}

// The chart as the program loads it.
inline ChartRecord loaded(const ix::ChartImport& import) {
    ChartRecord record;
    const EncounterParse parsed =
        parseEncounterChart(import.fileText, import.kind == ix::ImportKind::Main, record);
    // Rows read before a failure are dropped, so a chart that fails to load compares as empty and
    // not as half a chart.
    if (parsed.failure) record.rows.clear();
    return record;
}

inline std::vector<int> limitsOf(const ChartRecord& record, bool still = false) {
    std::vector<int> limits;
    for (const ChartEntry& e : record.rows) limits.push_back(still ? e.stillLimit : e.limit);
    return limits;
}

inline bool told(const ix::ChartImport& import, const std::string& item, const std::string& words) {
    for (const ix::Notice& n : import.notices)
        if (n.item == item && n.message.find(words) != std::string::npos) return true;
    return false;
}

inline std::string notices(const ix::ChartImport& import) {
    std::string all;
    for (const ix::Notice& n : import.notices) all += n.item + ": " + n.message + "\n";
    if (import.failure) all += "FAILED " + import.failure->item + ": " + import.failure->message;
    return all;
}

}  // namespace olvar::testing
