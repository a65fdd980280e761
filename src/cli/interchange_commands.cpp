// SPDX-License-Identifier: MIT
#include "cli/interchange_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "charts/chart_file.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "interchange/atomic_file.h"
#include "interchange/chart_export.h"
#include "interchange/chart_import.h"
#include "interchange/export_source.h"
#include "interchange/source_readers.h"

namespace olvar::cli {

namespace {

namespace ix = olvar::interchange;

// Runs the import and export commands on options whose form has been checked beforehand. An import
// reads one source, turns it to UTF-8, picks a format, reads its tables and fits one of them to a
// chart. An export loads all its charts before it converts any, so a chart that cannot be loaded
// ends the command with nothing written. Charts and tables go to out or to files, while notices
// and errors go to errors, which keeps piped output free of messages.
int usage(std::ostream& errors, const std::string& why) {
    errors << "olvar-encounters-cli: " << why << '\n' << usageHint() << '\n';
    return kExitUsage;
}

// Works on its own copy of the name and puts '-' for the characters Windows refuses in file names.
// Both slashes are among them, so a table name cannot add a folder level: "Hills/Night: 2" becomes
// "Hills-Night- 2".
std::string fileNameOf(std::string name) {
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return name;
}

// An empty path, which outPath() gives when --out is absent, sends the text to out. Otherwise
// false means the file was not written and the reason is already on errors, so callers only turn
// it into an exit code.
bool writeOut(const std::string& path, const std::string& text, std::ostream& out,
              std::ostream& errors) {
    if (path.empty()) {
        out << text;
        return true;
    }
    std::string why;
    if (ix::writeFileAtomically(path, text, why)) return true;
    errors << path << ": " << why << '\n';
    return false;
}

}  // namespace

// Needs at least one entry in files, as front() on an empty list is undefined;
// readInterchangeArguments ensures this by accepting exactly one source.
int runImport(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const InterchangeOptions& p = options.interchange;
    const ix::ImportKind kind = p.kind.value_or(ix::ImportKind::Main);
    const std::string& source = p.files.front();
    const ChartFileRead file = readChartFile(source);
    if (!file.ok) {
        errors << source << ": cannot be read: " << (file.why.empty() ? file.description : file.why)
               << '\n';
        return kExitFailed;
    }
    // Decoding comes before the format is known, because both detectFormat and readSource work on
    // the UTF-8 text. Its notices wait here until there is a SourceRead to hold them.
    std::vector<ix::Notice> decoding;
    const std::string utf8 = ix::sourceAsUtf8(file.bytes, decoding);
    // A format given with --format wins. The argument of value_or is evaluated either way, so
    // detection runs then too and its answer is dropped.
    const ix::SourceFormat used = p.source.value_or(ix::detectFormat(utf8, source));
    ix::ReadOptions reading;
    // Weather rows are read with five text columns, those of the other kinds with one, so the kind
    // has to be settled before the source is read.
    reading.textColumns = kind == ix::ImportKind::Weather ? 5 : 1;
    ix::SourceRead read = ix::readSource(utf8, used, reading);
    // Put in front, so that the notices stay in the order of the steps that gave them.
    read.notices.insert(read.notices.begin(), decoding.begin(), decoding.end());
    // A table without a name takes the file's name less folder and extension: "maps/swamp.csv"
    // gives "swamp". This has to be done before importChart gets the tables.
    const std::string stem = std::filesystem::path(source).stem().string();
    for (ix::SourceTable& t : read.tables)
        if (t.name.empty()) t.name = stem;
    const ix::ChartImport result = ix::importChart(read, kind, p.tableText(), p.nameText());
    if (result.failure) {
        errors << source << ":" << (result.failure->item.empty() ? "table" : result.failure->item)
               << ": " << result.failure->message << '\n';
        return kExitFailed;
    }
    // The report is written before the chart, so it is there even when writing the chart fails.
    errors << source << ": read as " << ix::formatName(used) << '\n' << ix::importReport(result);
    return writeOut(p.outPath(), result.fileText, out, errors) ? kExitOk : kExitFailed;
}

int runExport(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const InterchangeOptions& p = options.interchange;
    const ix::ExportFormat format = p.target;
    const std::optional<ix::ImportKind>& asked = p.kind;
    const std::string outPath = p.outPath();
    // A path counts as a folder when it exists as one or ends in a slash, so "tables/" works
    // before the folder is there, while a new "tables" is taken as a file.
    const bool toFolder = !outPath.empty() && (std::filesystem::is_directory(outPath) ||
                                               outPath.back() == '/' || outPath.back() == '\\');
    // Without this check the charts would be written to the same file in turn, leaving only the
    // last, or run together on standard output.
    if (format == ix::ExportFormat::Csv && p.files.size() > 1 && !toFolder)
        return usage(errors, "CSV holds one chart a file: give --out with a folder for several");

    std::vector<ix::ExportChart> charts;
    for (const std::string& path : p.files) {
        const ChartFileRead file = readChartFile(path);
        if (!file.ok) {
            errors << path
                   << ": cannot be read: " << (file.why.empty() ? file.description : file.why)
                   << '\n';
            return kExitFailed;
        }
        // A kind given with --as holds for all the files; otherwise each file's kind is found on
        // its own, so one export can mix kinds.
        const std::optional<ix::ImportKind> kind =
            asked ? asked : ix::chartFileKind(path, file.bytes);
        if (!kind) {
            errors << path
                   << ": the kind of chart does not show in its name (.oen, .oes, .oev, "
                      ".oew, .oet or .oem): give --as\n";
            return kExitFailed;
        }
        ix::ExportChart chart;
        if (const auto problem = ix::loadForExport(path, *kind, chart)) {
            errors << path << ":"
                   << (problem->line > 0 ? "line " + std::to_string(problem->line) : "file") << ": "
                   << problem->why << '\n';
            return kExitFailed;
        }
        charts.push_back(std::move(chart));
    }
    std::vector<std::pair<std::string, ix::ExportOutcome>> outcomes;
    // CSV gives one outcome a chart. The other formats take all the charts in one call, since
    // links between charts become links between tables.
    if (format == ix::ExportFormat::Csv) {
        for (const ix::ExportChart& chart : charts) {
            ix::ExportOutcome o = ix::exportCsv(chart);
            // The folder branch below writes only parts and the other branch only text, so the CSV
            // text is put in both. This must come before o is moved away.
            o.parts.emplace_back(chart.name, o.text);
            outcomes.emplace_back(chart.name, std::move(o));
        }
    } else {
        ix::ExportOutcome o = format == ix::ExportFormat::Foundry ? ix::exportFoundry(charts)
                                                                  : ix::exportMarkdown(charts);
        // The empty name makes the notices start with "export", as this outcome belongs to no
        // single chart.
        outcomes.emplace_back("", std::move(o));
    }
    bool ok = true;
    for (const auto& [name, o] : outcomes) {
        for (const ix::Notice& n : o.notices)
            errors << (name.empty() ? "export" : name) << ":" << n.item << ": " << n.message
                   << '\n';
        if (toFolder) {
            // Needed for a path that ends in a slash but does not exist yet; nothing happens when
            // the folder is there.
            std::filesystem::create_directories(outPath);
            for (const auto& [partName, text] : o.parts) {
                const std::string file = (std::filesystem::path(outPath) /
                                          (fileNameOf(partName) + ix::exportExtension(format)))
                                             .string();
                // The write stands before ok in the && so that it runs even after an earlier
                // failure: one bad file does not hold back the rest, but the exit code still tells
                // of it.
                ok = writeOut(file, text, out, errors) && ok;
            }
        } else {
            ok = writeOut(outPath, o.text, out, errors) && ok;
        }
    }
    return ok ? kExitOk : kExitFailed;
}

// States the exit codes and streams of runImport in words, so a change there has to be made here
// too.
std::string importHelp() {
    return "Reads a roll table kept elsewhere into a chart file of the KIND (main, social,\n"
           "vegetation, water, terrain, monsters, animals, weather): a Foundry VTT RollTable\n"
           "export (JSON), a CSV file (comma, semicolon, tab or pipe; a range or weight column), "
           "a\n"
           "Markdown pipe table (\"dice: 1d100\" in its first header cell) or text pasted from a\n"
           "book (one entry a line, led by its roll or range). The format comes from the file\n"
           "when --format is not given; --table picks one of several tables by number or name.\n"
           "Each row's limit is chosen so that the chart, rolled as the program rolls that kind\n"
           "(1 to 100 for main and social, the open-ended roll for the others), gives each entry\n"
           "the source's chance as closely as whole-number limits allow. The chart goes to\n"
           "standard output, or to FILE with --out; the report of each entry's chance before and\n"
           "after, the largest difference and every decision to standard error. Exit status 1\n"
           "when the source cannot be read (SOURCE:ITEM: reason), 2 for a usage error.\n";
}

// The extensions listed here also stand in runExport's message about --as; keep the two lists the
// same.
std::string exportHelp() {
    return "Writes chart files as Foundry VTT roll tables (JSON: one table, or an array; the\n"
           "main chart as Moving and Still with a \"No encounter\" entry, the open-ended charts\n"
           "with the formula 1d100x>=96), as Markdown lookup tables for the Obsidian Dice Roller\n"
           "(a heading, \"| dice: 1d100 | ... |\", a ^block-id) or as CSV. Several charts are a\n"
           "region: their links become links between the tables. The kind comes from the\n"
           "extension (.oen .oes .oev .oew .oet .oem), else from --as. Output to standard\n"
           "output, FILE, or with a folder one file a table (Foundry) or a chart (Markdown, CSV).\n"
           "Exit status 1 when a chart cannot be read (CHART:ITEM: reason), 2 for a usage error.\n";
}

}  // namespace olvar::cli
