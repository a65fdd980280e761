// SPDX-License-Identifier: MIT
#include "window/controls/form_pieces.h"

#include <QLabel>

namespace olvar {

// Makes the caption and sets the field as its buddy, which leaves the field's ownership unchanged.
QLabel* captionFor(QWidget* field, const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(field);
    return caption;
}

}  // namespace olvar
