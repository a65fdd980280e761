/*
 * Builds the log entries for chart results and for dice rolls, without storing them. Both kinds
 * take the same path: the fields are filled, a body is wrapped into an RTF document, and the plain
 * text is derived from that document and not from the body. Id, session and time stay 0 for the
 * log to fill in.
 */
#include "log/result_entry.h"

#include "charts/chart_names.h"
#include "charts/file_name_part.h"
#include "log/file_hash.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"

namespace olvar::log {

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// "\b 3d6: 4 + 2 + 6 = 12\plain\f2\fs17\par Result 12, total 30". The texts are numbers and
// dice names, which hold none of RTF's signs.
std::string diceBody(const LogEntry& entry) {
    // Parts that already begin with the roll are kept as they are; otherwise the roll goes in
    // front, so "d20" with "14" becomes "d20: 14".
    const std::string line = entry.parts.starts_with(entry.rolled + ":")
                                 ? entry.parts
                                 : entry.rolled + ": " + entry.parts;
    return "\\b " + line + "\\plain\\f2\\fs17\\par Result " + entry.result + ", total " +
           entry.total;
}

}  // namespace

LogEntry resultEntry(std::string kind, std::string_view body, const ChartStore& charts,
                     const RollChoices& choices) {
    LogEntry entry;
    entry.kind = std::move(kind);
    entry.still = choices.still;
    entry.hours = choices.hours;
    entry.season = choices.season;
    for (const ChartSlot slot : kChartSlots) {
        const std::string& path = charts.charts[slot].fileName;
        // A slot without a file name leaves no record in the entry.
        if (path.empty()) continue;
        entry.charts.push_back(
            {trimmed(ChartName(slot)), parseFilenamePart(path), path, sha256OfFile(path)});
    }
    entry.rtf = resultDocument(body);
    entry.plainText = rtfToPlainText(entry.rtf);
    return entry;
}

LogEntry diceEntry(std::string rolled, std::string parts, std::string result, std::string total) {
    LogEntry entry;
    entry.kind = kKindDice;
    entry.rolled = std::move(rolled);
    entry.parts = std::move(parts);
    entry.result = std::move(result);
    entry.total = std::move(total);
    // diceBody reads the entry's fields, so they have to be filled before this.
    entry.rtf = resultDocument(diceBody(entry));
    entry.plainText = rtfToPlainText(entry.rtf);
    return entry;
}

}  // namespace olvar::log
