/*
 * Builds the window, answers what its controls currently say, and puts results on show. The
 * constructor creates the controls before it connects them, because their pointers are null until
 * then. Showing a body replaces the view's document first and recomputes the buttons second, since
 * their states depend on the text in the view.
 */
#include "window/frm_encounters.h"
#include "output/weather_report.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/twips.h"
#include "output/button_states.h"
#include "output/result_document.h"
#include "view/result_view.h"
#include "window/app_icon.h"
#include "window/chart_odds_action.h"
#include "window/control_geometry.h"
#include "window/journey_action.h"

namespace olvar {

// roller_ is built from store_ and *random_. Members are initialised in the order the header
// declares them, so both must stay declared before roller_; the order of this list has no say.
frmEncounters::frmEncounters(GuiPlatform& platform, std::unique_ptr<RandomSource> random,
                             QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      random_(std::move(random)),
      roller_(store_, *random_, weatherReportRtf) {
    setObjectName(QStringLiteral("frmEncounters"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(appIcon());
    setAccessibleName(QString::fromUtf8(kAppTitle));

    createControls();

    // The client area never gets smaller than designed; the outer size follows from it.
    const QSize design(twipsToPixels(kDesignClientWidth), twipsToPixels(kDesignClientHeight));
    setMinimumSize(design);
    resize(design);

    connectStillMoving();
    connectEncounterActions();
    connectChartSelection();
    connectDiceBar();
    connectOutputActions();
    installDefaultKeys();
    createChartOddsAction(*this);
    createJourneyAction(*this);
}

frmEncounters::~frmEncounters() = default;

bool frmEncounters::isStill() const {
    return optMainStillMoving1->isChecked();
}

// The season box keeps each season's number as item data; a number that stands for no season falls
// back to Spring.
Season frmEncounters::currentSeason() const {
    return seasonFromNumber(cmbSecWeather->currentData().toInt()).value_or(Season::Spring);
}

std::string frmEncounters::hoursText() const {
    return cmbMainHours->currentText().toStdString();
}

RollContext frmEncounters::rollContext() const {
    return RollContext{isStill(), hoursText(), currentSeason()};
}

// The olvar:: qualifier is needed: inside the class the bare name finds this member, which hides
// the free function.
bool frmEncounters::hasResult() const {
    return olvar::hasResult(rtbEncounters->plainText());
}

void frmEncounters::EnableDisableButtons() {
    const ButtonStates states = buttonStates(store_, hasResult());
    cmdEGenerate->setEnabled(states.generate);
    cmdSecSocial->setEnabled(states.social);
    cmdSecVeg->setEnabled(states.veg);
    cmdSecTerrain->setEnabled(states.terrain);
    cmdSecWater->setEnabled(states.water);
    cmdECopy->setEnabled(states.copy);
    cmdESave->setEnabled(states.save);
    cmdEPrint->setEnabled(states.print);
    cmdEClear->setEnabled(states.clear);
}

void frmEncounters::showBody(std::string_view body) {
    rtbEncounters->setRtf(resultDocument(body));
    EnableDisableButtons();
}

// Choosing still or moving suggests the hours: a resting party waits 2 hours, a moving one
// travels 4, whatever was typed before.
void frmEncounters::connectStillMoving() {
    const auto suggestHours = [this] {
        cmbMainHours->setEditText(isStill() ? QStringLiteral("2") : QStringLiteral("4"));
    };
    // clicked, unlike toggled, is not sent when code checks a button, so a choice made with
    // setChecked leaves the hours alone.
    connect(optMainStillMoving1, &QRadioButton::clicked, this, suggestHours);
    connect(optMainStillMoving2, &QRadioButton::clicked, this, suggestHours);
}

}  // namespace olvar
