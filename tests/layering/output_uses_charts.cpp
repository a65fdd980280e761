// SPDX-License-Identifier: MIT
// Compiled as part of the output document, which builds on the chart store: this include is found.
#include "charts/chart_record.h"
