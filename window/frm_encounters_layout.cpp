/*
 * Rearranges the controls whenever the window changes size. The client size is turned from pixels
 * into twips, the layout rule works out the rectangles from it, and pixelRect makes each one ready
 * to apply. Controls absent from the layout, such as the dice bar and Generate, keep the place
 * createControls gave them.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "common/twips.h"
#include "view/result_view.h"
#include "window/frm_encounters.h"
#include "window/layout_rule.h"
#include "window/pixel_rect.h"

namespace olvar {

// The groups follow the client area: the encounters group takes all the extra width and
// height, the two chart groups share the extra width, the secondary group taking the odd twip.
void frmEncounters::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimised window has no useful size to lay out for, so the last arrangement stays.
    if (isMinimized()) return;
    applyLayout(layoutForClientSize(pixelsToTwips(width()), pixelsToTwips(height())));
}

// A control inside a group is placed relative to its frame, so moving a frame carries its contents
// along.
void frmEncounters::applyLayout(const WindowLayout& layout) {
    fraEncounters->setGeometry(pixelRect(layout.fraEncounters));
    rtbEncounters->setGeometry(pixelRect(layout.rtbEncounters));
    // Unlike the rectangles, the margin is handed over in twips.
    rtbEncounters->setRightMarginTwips(layout.rtbRightMargin);
    cmdECopy->setGeometry(pixelRect(layout.cmdECopy));
    cmdEPrint->setGeometry(pixelRect(layout.cmdEPrint));
    cmdESave->setGeometry(pixelRect(layout.cmdESave));
    cmdEClear->setGeometry(pixelRect(layout.cmdEClear));

    fraSecondary->setGeometry(pixelRect(layout.fraSecondary));
    cmdSecSocialBrowse->setGeometry(pixelRect(layout.cmdSecSocialBrowse));
    cmdSecVegBrowse->setGeometry(pixelRect(layout.cmdSecVegBrowse));
    cmdSecWaterBrowse->setGeometry(pixelRect(layout.cmdSecWaterBrowse));
    cmdSecTerrainBrowse->setGeometry(pixelRect(layout.cmdSecTerrainBrowse));
    lblSecSocial->setGeometry(pixelRect(layout.lblSecSocial));
    lblSecVeg->setGeometry(pixelRect(layout.lblSecVeg));
    lblSecWater->setGeometry(pixelRect(layout.lblSecWater));
    lblSecTerrain->setGeometry(pixelRect(layout.lblSecTerrain));
    cmbSecWeather->setGeometry(pixelRect(layout.cmbSecWeather));

    fraMainChart->setGeometry(pixelRect(layout.fraMainChart));
    cmdMainBrowse->setGeometry(pixelRect(layout.cmdMainBrowse));
    lblMainChart->setGeometry(pixelRect(layout.lblMainChart));
    // Geometry does not affect stacking, so the hours box stays above this label whichever is
    // placed first.
    lblMainHours->setGeometry(pixelRect(layout.lblMainHours));
    cmbMainHours->setGeometry(pixelRect(layout.cmbMainHours));
}

}  // namespace olvar
