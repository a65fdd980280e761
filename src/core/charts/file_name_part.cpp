// SPDX-License-Identifier: MIT
#include "charts/file_name_part.h"

namespace olvar {

// Cuts the folder off before looking for the dot, working on views and copying only the result. A
// name such as ".oen" gives the empty text.
std::string parseFilenamePart(std::string_view fname) {
    std::string_view name = fname;
    if (const auto separator = name.find_last_of("/\\"); separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace olvar
