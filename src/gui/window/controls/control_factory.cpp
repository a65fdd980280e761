// SPDX-License-Identifier: MIT
#include "window/controls/control_factory.h"

#include <QLabel>
#include <QPushButton>

#include "window/layout/control_geometry.h"
#include "window/layout/pixel_rect.h"
#include "window/style/folder_icon.h"

namespace olvar {

namespace {

// Builds the window's buttons and value boxes in layers: the symbol and folder buttons start from
// designedButton, which gets its name and place through named() and placeAsDesigned.
constexpr int kFolderIconPixels = 13;

}  // namespace

// The name serves twice, as objectName and as the key to the design rectangle, so renaming a
// control means renaming its design entry too.
void placeAsDesigned(QWidget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(pixelRect(designRect(name)));
}

// Changes a copy of the present font, so family and weight stay as they were.
void setPointSize(QWidget* control, double points) {
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

QPushButton* designedButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& accessibleName) {
    auto* control = named(new QPushButton(caption, parent), name, accessibleName);
    control->setToolTip(accessibleName);
    control->setAutoDefault(false);
    return control;
}

QPushButton* symbolButton(QWidget* parent, const char* name, const QString& symbol,
                          const QString& accessibleName) {
    QPushButton* control = designedButton(parent, name, symbol, accessibleName);
    setPointSize(control, kArrowPointSize);
    return control;
}

QPushButton* folderButton(QWidget* parent, const char* name, const QString& accessibleName) {
    QPushButton* control = designedButton(parent, name, QString(), accessibleName);
    control->setIcon(folderIcon(kFolderIconPixels));
    control->setIconSize(QSize(kFolderIconPixels, kFolderIconPixels));
    return control;
}

void makeValueBox(QLabel* label, Qt::Alignment alignment) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setLineWidth(1);
    // Without this a plain label does not fill its background, and the Base role below would not
    // show.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    label->setMargin(0);
    label->setIndent(2);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Keeps Qt from reading a text with markup-like characters as rich text; it is shown
    // literally.
    label->setTextFormat(Qt::PlainText);
}

}  // namespace olvar
