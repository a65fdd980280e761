// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "log/log_entry.h"

namespace olvar::log {

enum class ExportFormat { Text, Rtf, Markdown, Json };

// "text", "rtf", "markdown" (or "md"), "json"; nothing otherwise.
std::optional<ExportFormat> exportFormatNamed(const std::string& name);

// The heading of an entry: "#12 2026-12-22 18:40:01 generate".
std::string entryHeading(const LogEntry& entry);

// The entries as one document with a heading for each, in the order given.
std::string exportEntries(const std::vector<LogEntry>& entries, ExportFormat format);

}  // namespace olvar::log
