// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The save dialog of the result: title, filter and preselected filter.
inline constexpr const char* kSaveResultTitle = "Save encounter results as";
inline constexpr const char* kSaveResultFilter =
    "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt|Markdown (*.md)|*.md|"
    "All Files (*.*)|*.*";

// The name to save under: a name whose file part has no extension gets the extension of the
// filter selected (1 .rtf, 2 .txt, 3 .md; none for All Files); any other name is kept, its
// extension alone deciding the format.
std::string nameWithFilterExtension(std::string_view fileName, int filterIndex);

// The name the save dialog suggests: "<main chart name> <date>.rtf", or "Encounters <date>.rtf"
// while no main chart is loaded. The date is given as the caller wants it shown (2026-12-22).
std::string suggestedSaveName(std::string_view mainChartName, std::string_view date);

// Whether a file of this name gets Markdown: it ends in ".md", any case.
bool savesAsMarkdown(std::string_view fileName);

// Whether a file of this name gets the RTF document: its last four characters, upper-cased, are
// ".RTF". Any other name gets the plain text, whatever filter was chosen.
bool savesAsRtf(std::string_view fileName);

// The file's content: the RTF document as the view gives it, Markdown made from it for a .md
// name, or the plain text; text lines ended by CR LF, and either followed by CR LF.
std::string savedResultText(std::string_view fileName, std::string_view rtf,
                            std::string_view plainText);

}  // namespace olvar
