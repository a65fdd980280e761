// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace olvar {

// The window's icon: a twenty-sided die seen from above, drawn at the usual icon sizes.
QIcon appIcon();

}  // namespace olvar
