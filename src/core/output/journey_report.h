// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar {

// The printed report's line for a journey: the underlined label "Journey" and its parameters,
// already RTF text.
std::string journeyReportLine(const std::string& parametersRtf);

}  // namespace olvar
