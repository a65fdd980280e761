// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>

#include <QIcon>

class QPainter;

namespace olvar {

// Paints a picture on a transparent square of the given side, antialiased.
using IconPainter = std::function<void(QPainter& painter, double side)>;

// An icon drawn rather than looked up in the icon theme, at each of the sides; a side is painted
// when a size that shows it is first asked for.
QIcon drawnIcon(std::initializer_list<int> sides, const IconPainter& paint);

}  // namespace olvar
