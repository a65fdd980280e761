// SPDX-License-Identifier: MIT
#pragma once

#include "charts/chart_record.h"

namespace olvar {

// The enabled state of every button whose use depends on the loaded charts or on the presence
// of a result. The Weather button is always enabled and is not among them.
struct ButtonStates {
    bool generate = false;
    bool social = false;
    bool veg = false;
    bool terrain = false;
    bool water = false;
    bool copy = false;
    bool save = false;
    bool print = false;
    bool clear = false;

    friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
};

// Generate needs the main chart and the four secondary charts; each roll button needs its own
// chart; the output buttons need a result in the view. The universal charts are not needed.
ButtonStates buttonStates(const ChartStore& store, bool hasResult);

}  // namespace olvar
