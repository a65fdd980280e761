// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "charts/chart_record.h"
#include "editing/chart_document.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"

namespace olvar::editing {

// One roll on the edited chart, with the loaded charts for its links, as the window's button for
// the place would roll it: the result body (RTF), or why the chart cannot be rolled yet.
struct EditedRoll {
    bool rolled = false;
    std::string body;
    std::string why;
};

EditedRoll rollDocument(const ChartDocument& document, const ChartPlace& place,
                        const ChartStore& loaded, RandomSource& random, const RollContext& context);

}  // namespace olvar::editing
