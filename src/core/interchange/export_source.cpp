// SPDX-License-Identifier: MIT
#include "interchange/export_source.h"

#include <filesystem>

#include "charts/chart_file.h"
#include "charts/chart_names.h"
#include "charts/chart_parser.h"
#include "common/ascii_case.h"
#include "interchange/chart_import.h"

namespace olvar::interchange {

namespace {}  // namespace

// Works out what kind of chart a file holds, what its exported tables are called, and loads its
// content for export. The kind is decided apart from the loading: loadForExport takes it as an
// argument, uses it to pick the weather or the encounter parser, and gets the name from
// exportName. Extensions are compared in lower case, and for .oem the weather header is tested
// before the file name, so a weather chart with "animal" in its name is still weather.
std::optional<ImportKind> chartFileKind(const std::string& path, std::string_view bytes) {
    const std::filesystem::path p(path);
    const std::string extension = asciiLowered(p.extension().string());
    if (extension == ".oen") return ImportKind::Main;
    if (extension == ".oes") return ImportKind::Social;
    if (extension == ".oev") return ImportKind::Vegetation;
    if (extension == ".oew") return ImportKind::Water;
    if (extension == ".oet") return ImportKind::Terrain;
    if (extension != ".oem") return std::nullopt;
    if (bytes.substr(0, kWeatherHeader.size()) == kWeatherHeader) return ImportKind::Weather;
    return asciiLowered(p.stem().string()).find("animal") != std::string::npos
               ? ImportKind::Animals
               : ImportKind::Monsters;
}

std::string exportName(const std::string& path, ImportKind kind) {
    std::string name = std::filesystem::path(path).stem().string();
    // slotOf is dereferenced unchecked below, so a kind added to this test must have a slot.
    if (kind == ImportKind::Social || kind == ImportKind::Vegetation || kind == ImportKind::Water ||
        kind == ImportKind::Terrain) {
        // Blanks at the end of the chart's name are cut so they do not end up in the exported
        // table name.
        std::string slotName = ChartName(*slotOf(kind));
        while (!slotName.empty() && slotName.back() == ' ') slotName.pop_back();
        name += " " + slotName;
    }
    return name;
}

std::optional<ChartFileProblem> loadForExport(const std::string& path, ImportKind kind,
                                              ExportChart& chart) {
    const ChartFileRead file = readChartFile(path);
    if (!file.ok) return ChartFileProblem{0, file.why.empty() ? file.description : file.why};
    // Kind and name are set before parsing, so after a parse failure the chart is partly filled
    // and should not be used. A failed read leaves it untouched.
    chart.kind = kind;
    chart.name = exportName(path, kind);
    if (kind == ImportKind::Weather) {
        if (const auto failure = parseWeatherChart(file.bytes, chart.weather))
            return ChartFileProblem{failure->line,
                                    failure->why.empty() ? failure->stage : failure->why};
        return std::nullopt;
    }
    // The flag tells the parser whether this is a main chart. The result goes to chart.record,
    // while weather fills chart.weather.
    const EncounterParse parsed =
        parseEncounterChart(file.bytes, kind == ImportKind::Main, chart.record);
    // The parser's stage stands in when it gives no reason, so the caller has something to show.
    if (parsed.failure)
        return ChartFileProblem{parsed.failure->line, parsed.failure->why.empty()
                                                          ? parsed.failure->stage
                                                          : parsed.failure->why};
    return std::nullopt;
}

}  // namespace olvar::interchange
