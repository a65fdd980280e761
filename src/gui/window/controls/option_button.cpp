// SPDX-License-Identifier: MIT
#include "window/controls/option_button.h"

namespace olvar {

bool OptionButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace olvar
