// SPDX-License-Identifier: MIT
#include "window/tools/import_export/write_all.h"

#include "interchange/atomic_file.h"
#include "ports/messages.h"

namespace olvar {

// Writes path and text pairs in list order, and at the first failure shows the path with its
// reason and returns false. Files written before it stay; an empty list gives true.
bool writeAll(Messages& messages, const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [path, text] : files) {
        std::string why;
        if (!interchange::writeFileAtomically(path, text, why)) {
            std::string message = "Error writing " + path;
            message += ": " + why;
            messages.showMessage(message);
            return false;
        }
    }
    return true;
}

}  // namespace olvar
