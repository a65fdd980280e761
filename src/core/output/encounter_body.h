// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "generators/encounter_list.h"

namespace olvar {

// The body of a timed list: one bold "hh:mm" stamp, a dash and the text per entry, each ended by
// a paragraph break; two digits each (a three-digit hour keeps its last two). No entries give
// the "No encounters." body.
rtf::RtfText formatEncounterBody(const std::vector<TimedEncounter>& encounters);
// The same body of a list kept in pieces, appended to body.
void appendEncounterBody(const EncounterPieces& list, rtf::RtfText& body);

}  // namespace olvar
