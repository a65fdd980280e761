/*
 * Passes each press to QLabel first, then emits pressed().
 */
#include "window/pressable_label.h"

#include <QMouseEvent>

namespace olvar {

void PressableLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit pressed();
}

}  // namespace olvar
