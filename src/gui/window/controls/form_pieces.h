// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace olvar {

// Gives the widget its objectName, by which tests and the saved settings know it.
template <class Widget>
Widget* objectNamed(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The caption of a field, its mnemonic (the letter after "&") moving the focus to the field.
QLabel* captionFor(QWidget* field, const QString& text, QWidget* parent);

}  // namespace olvar
