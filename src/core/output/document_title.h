// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// The title a result carries as a document (a PDF's title): what kind of result it is and the
// main chart it came from, "Encounters – Greywood Marches". The kind is the session log's word
// for it (generate, main, social, vegetation, water, terrain, weather, journey, dice); an empty
// or unknown kind is a plain "Encounter Results". A main chart of "(none)" or no name is left
// out.
std::string documentTitle(std::string_view kind, std::string_view mainChart);

}  // namespace olvar
