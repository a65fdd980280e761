// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace olvar {

// The clear button of a search box: a cross in a round grey badge, drawn rather than looked up
// in the icon theme (which the style's own clear button searches).
QIcon clearIcon(int pixels);

}  // namespace olvar
