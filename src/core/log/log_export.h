// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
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

// Writes entries as one document with a heading for each, one entry at a time as they come:
// the document's opening at once, each entry on write, the closing on finish.
class ExportWriter {
  public:
    ExportWriter(std::ostream& out, ExportFormat format);
    // What was written and not yet handed to the stream goes to it, even without finish.
    ~ExportWriter();
    ExportWriter(const ExportWriter&) = delete;
    ExportWriter& operator=(const ExportWriter&) = delete;
    void write(const LogEntry& entry);
    void finish();

  private:
    void flush();
    // The local time of the moment, worked out once a second rather than once an entry.
    const std::string& timeText(std::int64_t ms);
    std::string heading(const LogEntry& entry);

    std::ostream& out_;
    ExportFormat format_;
    bool first_ = true;
    // The entries' text not yet handed to the stream: a few hundred kilobytes go at once, and
    // so by the stream straight to the file.
    std::string pending_;
    std::int64_t timeSecond_ = -1;
    std::string timeText_;
    // The JSON of the last entry's charts: most entries name the same charts as the one before.
    std::vector<ChartUse> lastCharts_;
    std::string lastChartsJson_;
};

// The entries as one document with a heading for each, in the order given.
std::string exportEntries(const std::vector<LogEntry>& entries, ExportFormat format);

// The title of entries as one document, the name printing it to a file suggests: one entry's is
// the result's own, from its kind and main chart ("Encounters – Greywood Marches"), as the main
// window gives it; several are "Session Log – 3 Entries".
std::string exportTitle(const std::vector<LogEntry>& entries);

}  // namespace olvar::log
