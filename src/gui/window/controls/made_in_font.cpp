// SPDX-License-Identifier: MIT
#include "window/controls/made_in_font.h"

#include <QGuiApplication>
#include <QWidget>

namespace olvar {

// QGuiApplication's, not QApplication's: the fonts the desktop gives each kind of control stay.
MadeInFont::MadeInFont(const QWidget& parent) : application_(QGuiApplication::font()) {
    QGuiApplication::setFont(parent.font());
}

MadeInFont::~MadeInFont() {
    QGuiApplication::setFont(application_);
}

}  // namespace olvar
