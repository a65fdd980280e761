// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "window/copy_save_print/whole_file.h"

namespace olvar {

class Messages;
class PrintAndSaveDialogs;

// The Save button: asks for a file name, offering the suggested one (which may carry the folder
// to open in), and writes the result there: a name without extension gets the selected filter's;
// the format follows the name (.rtf RTF, .md Markdown, else plain text). A cancelled dialog does
// nothing; a failure is shown as "Error" + stage + " " + the file name + ": " + the system's
// reason. Gives the name written to, or the empty text when nothing was.
std::string saveResultAs(PrintAndSaveDialogs& dialogs, Messages& messages, const std::string& rtf,
                         const std::string& plainText, const std::string& suggestedName);

}  // namespace olvar
