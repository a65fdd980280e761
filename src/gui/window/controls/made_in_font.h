// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QWidget;

namespace olvar {

// While alive, the application's default font is the font of the control being made in. A line
// edit lays its text out, and a text edit its empty document, in the application's font while
// they are made, before they take their own: made here instead, they load no face that nothing
// shows. Only controls inside a window belong here: a window made here would keep this font.
class MadeInFont {
  public:
    explicit MadeInFont(const QWidget& parent);
    ~MadeInFont();
    MadeInFont(const MadeInFont&) = delete;
    MadeInFont& operator=(const MadeInFont&) = delete;

  private:
    QFont application_;
};

}  // namespace olvar
