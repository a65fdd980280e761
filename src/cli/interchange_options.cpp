// SPDX-License-Identifier: MIT
#include "cli/interchange_options.h"

#include "interchange/chart_import.h"

namespace olvar::cli {

namespace ix = olvar::interchange;

// Fills InterchangeOptions in two steps. The first stores an option's text as typed and refuses
// only unknown or repeated names; the second, which must run after the last option is read, turns
// those texts into kinds and formats. Both give a usage error as text, and the empty text means
// success.
std::string readInterchangeOption(InterchangeOptions& options, std::string_view name,
                                  const std::string& value) {
    std::optional<std::string>* field = nullptr;
    if (name == "--as")
        field = &options.as;
    else if (name == "--format")
        field = &options.format;
    else if (name == "--table")
        field = &options.table;
    else if (name == "--name")
        field = &options.name;
    else if (name == "--to")
        field = &options.to;
    else if (name == "--out")
        field = &options.out;
    if (field == nullptr) return "unknown option " + std::string(name);
    // Presence is tested, not content, so an option first given with an empty value still counts
    // as given.
    if (field->has_value()) return "option " + std::string(name) + " given twice";
    *field = value;
    return {};
}

namespace {

std::string kindError(const std::string& text) {
    return "--as takes main, social, vegetation, water, terrain, monsters, animals or weather, "
           "not '" +
           text + "'";
}

}  // namespace

std::string readInterchangeArguments(InterchangeOptions& options, bool exporting,
                                     const std::vector<std::string>& arguments) {
    options.files = arguments;
    // Absent and empty look alike from here on: --as "" is refused by import as missing and
    // ignored by export.
    const std::string as = options.as.value_or("");
    if (!exporting) {
        if (arguments.size() != 1) return "import takes one source file";
        if (as.empty())
            return "import needs --as main|social|vegetation|water|terrain|monsters|animals|"
                   "weather";
        options.kind = ix::kindNamed(as);
        if (!options.kind) return kindError(as);
        // Without a format, source stays unset and runImport detects the format from the text and
        // the file's name.
        if (const std::string format = options.format.value_or(""); !format.empty()) {
            options.source = ix::formatNamed(format);
            if (!options.source)
                return "--format takes foundry, csv, markdown or text, not '" + format + "'";
        }
        return {};
    }
    if (arguments.empty()) return "export needs at least one chart file";
    const std::string to = options.to.value_or("");
    if (to.empty()) return "export needs --to foundry|csv|markdown";
    const std::optional<ix::ExportFormat> target = ix::exportFormatNamed(to);
    if (!target) return "--to takes foundry, csv or markdown, not '" + to + "'";
    options.target = *target;
    // For export the kind may stay unset; runExport then finds it for each chart file.
    if (!as.empty()) {
        options.kind = ix::kindNamed(as);
        if (!options.kind) return kindError(as);
    }
    return {};
}

}  // namespace olvar::cli
