// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace olvar {

// What the printed report says about the state that produced the result: the captions of the
// five chart labels, the movement, the hours text and the chosen season's name.
struct ReportParameters {
    std::string mainChart;
    std::string social;
    std::string vegetation;
    std::string water;
    std::string terrain;
    bool still = false;
    std::string hours;
    std::string season;
    std::string journey;   // a journey's parameters when the result is a journey
    std::string campaign;  // the result's date and time span when a campaign was in use
};

// The result as printed: the view's document without rtfHeader (and the delimiter a body
// beginning with a digit has after it) at its start and rtfFooter at its end (each only when
// present), every "\fs17" enlarged to "\fs24".
std::string printedBody(std::string_view viewRtf);

// The report document: a 15-point title, the parameter block and the printed body at 12 points,
// closed by rtfFooter.
std::string reportDocument(const ReportParameters& parameters, std::string_view viewRtf);

}  // namespace olvar
