// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The name a chart is shown by: the file name without its folder and its extension.
// Both "/" and "\" end the folder part, and only a dot after the last of them starts the
// extension, so a dot in a folder name is kept out of it: "C:\charts\Dark Forest.oen" and
// "/home/ref/charts/Dark Forest.oen" give "Dark Forest", "C:\my.dir\chart" gives "chart",
// "archive.tar.oen" gives "archive.tar".
std::string parseFilenamePart(std::string_view fname);

}  // namespace olvar
