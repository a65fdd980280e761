// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/chart_export.h"
#include "interchange/source_readers.h"
#include "interchange/source_table.h"

namespace olvar::cli {

// What `import` and `export` read: their options as typed, then what the command's arguments and
// those options say, checked for form.
struct InterchangeOptions {
    // As typed; each may be given once.
    std::optional<std::string> as;      // --as KIND
    std::optional<std::string> format;  // import --format F
    std::optional<std::string> table;   // import --table N|NAME
    std::optional<std::string> name;    // import --name NAME
    std::optional<std::string> to;      // export --to F
    std::optional<std::string> out;     // --out FILE|DIR

    std::vector<std::string> files;                   // import: SOURCE; export: CHART...
    std::optional<interchange::ImportKind> kind;      // import: always; export: when --as is given
    std::optional<interchange::SourceFormat> source;  // import: when --format is given
    interchange::ExportFormat target{};               // export: --to

    std::string tableText() const { return table.value_or(""); }
    std::string nameText() const { return name.value_or(""); }
    std::string outPath() const { return out.value_or(""); }
};

// Reads one of import's and export's options; gives the usage error, or the empty text.
std::string readInterchangeOption(InterchangeOptions& options, std::string_view name,
                                  const std::string& value);

// Reads import's (exporting false) or export's arguments and checks the options read for them;
// gives the usage error, or the empty text.
std::string readInterchangeArguments(InterchangeOptions& options, bool exporting,
                                     const std::vector<std::string>& arguments);

}  // namespace olvar::cli
