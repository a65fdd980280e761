// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The steps of writing a file, as the error message names them.
inline constexpr const char* kStageOpening = " opening file";
inline constexpr const char* kStageWriting = " writing to file";
inline constexpr const char* kStageClosing = " closing file";

// Writes the whole content to the path. The new content takes the name's place only once it is
// completely written, so a failed or interrupted write leaves an earlier file of that name as
// it was. Gives the stage that failed, or the empty text when the file was written; the system's
// reason for the failure goes to reason when given.
std::string writeWholeFile(const std::string& path, std::string_view content,
                           std::string* reason = nullptr);

}  // namespace olvar
