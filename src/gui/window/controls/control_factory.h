// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace olvar {

// The body font of the controls, small enough for every caption to fit its designed box; the
// symbol captions and the +, - and % buttons are a little larger.
inline constexpr double kControlPointSize = 7.5;
inline constexpr double kLargeCaptionPointSize = 9.75;
inline constexpr double kArrowPointSize = 9.0;

// Gives the control its objectName, its design place and its accessible name.
template <class Control>
Control* named(Control* control, const char* name, const QString& accessibleName);

void placeAsDesigned(QWidget* control, const char* name);
void setPointSize(QWidget* control, double points);

// A push button that never becomes the default one by taking the focus; the tooltip says what it
// does.
QPushButton* designedButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& accessibleName);
// A button showing a symbol, a little larger than the words.
QPushButton* symbolButton(QWidget* parent, const char* name, const QString& symbol,
                          const QString& accessibleName);
// A button with the drawn folder icon.
QPushButton* folderButton(QWidget* parent, const char* name, const QString& accessibleName);

// A box with a thin sunken border for a number or a chart name, drawn in the palette's colours
// for text entry (white and black in a light theme, dark in a dark one).
void makeValueBox(QLabel* label, Qt::Alignment alignment);

template <class Control>
Control* named(Control* control, const char* name, const QString& accessibleName) {
    placeAsDesigned(control, name);
    control->setAccessibleName(accessibleName);
    return control;
}

}  // namespace olvar
