// SPDX-License-Identifier: MIT
// Compiled as part of the chart store, which must not see the output document: this include is
// refused.
#include "output/result_document.h"
