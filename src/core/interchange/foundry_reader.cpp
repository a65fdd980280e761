// SPDX-License-Identifier: MIT
// Foundry VTT RollTable exports: a table, or an array of tables, as the VTT writes them from
// version 10 on. Results keep their text in "text" (versions 10 to 12) or in "name" and
// "description" (version 13); results that point at other documents keep their names.
#include <cmath>
#include <nlohmann/json.hpp>

#include "interchange/markup_text.h"
#include "interchange/source_readers.h"

namespace olvar::interchange {

namespace {

using nlohmann::json;

// The flag our own exports put on results that are links, holding the link letter.
constexpr const char* kFlagScope = "olvar-encounters";

// Reads roll tables from JSON into SourceTable entries, collecting notices for results it drops or
// changes and a failure for input it cannot use. readFoundry accepts one table or an array and
// passes each to readTable, which appends to the shared SourceRead; the first failure ends the
// reading. A missing field and one of the wrong type both come back from stringField as empty
// text, which is what lets the callers fall back from one field to the next with a plain empty()
// test.
std::string stringField(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

// A number means text only when it is 0, a string only when it is "text". A missing, null or
// otherwise odd type also counts as text, so such a result keeps its wording and is not reported
// as a link.
bool isTextType(const json& result) {
    const auto type = result.find("type");
    if (type == result.end() || type->is_null()) return true;
    if (type->is_number()) return type->get<double>() == 0;
    if (type->is_string()) return type->get<std::string>() == "text";
    return true;
}

std::string linkedKind(const json& result) {
    std::string collection = stringField(result, "documentCollection");
    if (collection.empty()) collection = stringField(result, "collection");
    const std::string uuid = stringField(result, "documentUuid");
    if (!uuid.empty()) {
        // Takes the part before the last dot: "Compendium.world.beasts.Actor.a1" gives "Actor.a1"
        // and then "Actor". With a single dot, as in "Actor.a1", the search finds nothing and the
        // cut starts at 0. A uuid overrides the collection fields.
        const auto dot = uuid.rfind('.', uuid.rfind('.') - 1);
        collection = uuid.substr(dot == std::string::npos ? 0 : dot + 1);
        collection = collection.substr(0, collection.find('.'));
    }
    return collection.empty() ? "document" : collection;
}

void readTable(const json& table, std::size_t number, const ReadOptions& options,
               SourceRead& read) {
    SourceTable out;
    out.name = stringField(table, "name");
    if (out.name.empty()) out.name = "Table " + std::to_string(number);
    out.formula = stringField(table, "formula");
    const auto results = table.find("results");
    if (results == table.end() || !results->is_array()) {
        // The table is not added on this path; readFoundry sees the failure and stops.
        read.failure = Notice{"table " + std::to_string(number), "has no results"};
        return;
    }
    std::size_t index = 0;
    for (const json& result : *results) {
        // Counted before the checks, so "result 3" in a notice is the third in the file even when
        // earlier ones were left out.
        ++index;
        const std::string item = "result " + std::to_string(index);
        if (!result.is_object()) {
            read.notices.push_back({item, "not a result: left out"});
            continue;
        }
        SourceEntry entry;
        entry.item = item;
        // A range needs exactly two numbers; otherwise the entry stays without one, silently.
        // Fractions are rounded. [0, 3] is kept because it still reaches a roll above 0, while [5,
        // 2] and [-4, 0] each get a notice and no range.
        if (const auto range = result.find("range");
            range != result.end() && range->is_array() && range->size() == 2 &&
            (*range)[0].is_number() && (*range)[1].is_number()) {
            const int low = static_cast<int>(std::lround((*range)[0].get<double>()));
            const int high = static_cast<int>(std::lround((*range)[1].get<double>()));
            if (low <= high && high > 0)
                entry.range = RollRange{low, high, false};
            else
                read.notices.push_back({item, "range " + std::to_string(low) + "-" +
                                                  std::to_string(high) + " holds no roll"});
        }
        if (const auto weight = result.find("weight");
            weight != result.end() && weight->is_number())
            entry.weight = weight->get<double>();

        std::string linkLetter;
        if (const auto flags = result.find("flags"); flags != result.end() && flags->is_object()) {
            if (const auto ours = flags->find(kFlagScope);
                ours != flags->end() && ours->is_object())
                linkLetter = stringField(*ours, "link");
        }
        std::string text;
        // Our own link flag wins over the result's type and text. Its first letter becomes the
        // entry, so "W" gives "!W".
        if (!linkLetter.empty()) {
            text = "!" + linkLetter.substr(0, 1);
        } else if (isTextType(result)) {
            // The first field that is not empty wins, so the name is used only when description
            // and text are both missing or empty.
            text = stringField(result, "description");
            if (text.empty()) text = stringField(result, "text");
            if (text.empty()) text = stringField(result, "name");
            text = chartTextFrom(text, SourceMarkup::Html, item, read.notices);
        } else {
            std::string name = stringField(result, "name");
            if (name.empty()) name = stringField(result, "text");
            read.notices.push_back({item, "a link to a document (" + linkedKind(result) +
                                              "): kept as its name \"" + name + "\""});
            // The name is converted as plain text, unlike the HTML above, so characters that look
            // like markup are not read as tags.
            text = chartTextFrom(name, SourceMarkup::Plain, item, read.notices);
        }
        if (options.textColumns > 1) {
            // A weather result holds its five items in one text, split at " / ".
            std::vector<std::string> parts;
            std::size_t start = 0;
            while (true) {
                const auto at = text.find(" / ", start);
                // On the last part at is npos, and substr stops at the end of the text. "a / b /
                // c" gives three parts; text without the separator gives one. The number of parts
                // is not compared with textColumns here.
                parts.push_back(text.substr(start, at - start));
                if (at == std::string::npos) break;
                start = at + 3;
            }
            entry.texts = std::move(parts);
        } else {
            entry.texts.push_back(std::move(text));
        }
        out.entries.push_back(std::move(entry));
    }
    read.tables.push_back(std::move(out));
}

}  // namespace

SourceRead readFoundry(std::string_view utf8, const ReadOptions& options) {
    SourceRead read;
    json document;
    try {
        document = json::parse(utf8);
    } catch (const json::parse_error& error) {
        read.failure = Notice{"byte " + std::to_string(error.byte), "not valid JSON"};
        return read;
    }
    if (document.is_object() && document.contains("results")) {
        readTable(document, 1, options, read);
    } else if (document.is_array()) {
        std::size_t number = 0;
        for (const json& table : document) {
            ++number;
            if (!table.is_object()) {
                read.failure = Notice{"table " + std::to_string(number), "not a roll table"};
                return read;
            }
            readTable(table, number, options, read);
            // Tables read before the failure stay in read.tables, so callers need to look at
            // failure first.
            if (read.failure) return read;
        }
    } else {
        read.failure = Notice{"table 1", "not a roll table (no \"results\")"};
    }
    // Catches an empty array, which passes the loop without a failure. A table with an empty
    // results array does count as a table.
    if (!read.failure && read.tables.empty()) read.failure = Notice{"table 1", "no table"};
    return read;
}

}  // namespace olvar::interchange
