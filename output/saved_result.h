#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The save dialog of the result: title, filter and preselected filter.
inline constexpr const char* kSaveResultTitle = "Save encounter results as";
inline constexpr const char* kSaveResultFilter =
    "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

// Whether a file of this name gets the RTF document: its last four characters, upper-cased, are
// ".RTF". Any other name gets the plain text, whatever filter was chosen.
bool savesAsRtf(std::string_view fileName);

// The file's content: the RTF document as the view gives it, or the plain text with every line
// ended by CR LF; either followed by CR LF.
std::string savedResultText(std::string_view fileName, std::string_view rtf,
                            std::string_view plainText);

}  // namespace olvar
