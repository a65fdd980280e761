// SPDX-License-Identifier: MIT
#include "output/journey_report.h"

namespace olvar {

// Builds the underlined label line; parametersRtf goes in unescaped, so callers convert it first.
std::string journeyReportLine(const std::string& parametersRtf) {
    return "\\ul Journey\\plain\\f2\\fs24 : " + parametersRtf + "\\par ";
}

}  // namespace olvar
