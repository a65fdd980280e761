#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "output/print_report.h"
#include "view/result_view.h"
#include "window/frm_encounters.h"
#include "window/journey_action.h"
#include "window/print_result.h"
#include "window/save_result.h"

namespace olvar {

void frmEncounters::connectOutputActions() {
    connect(cmdECopy, &QPushButton::clicked, this, &frmEncounters::copyResult);
    connect(cmdESave, &QPushButton::clicked, this, &frmEncounters::saveResult);
    connect(cmdEPrint, &QPushButton::clicked, this, &frmEncounters::printResult);
}

// Plain-text receivers get the visible text, word processors the formatted document.
void frmEncounters::copyResult() {
    platform_.setClipboardDocument(rtbEncounters->plainText(), rtbEncounters->rtf());
}

void frmEncounters::saveResult() {
    saveResultAs(platform_, rtbEncounters->rtf(), rtbEncounters->plainText());
}

void frmEncounters::printResult() {
    ReportParameters parameters = reportParameters();
    parameters.journey = shownJourneyParameters(*this);
    printResultReport(platform_, *rtbEncounters, parameters);
}

ReportParameters frmEncounters::reportParameters() const {
    ReportParameters parameters;
    parameters.mainChart = lblMainChart->text().toStdString();
    parameters.social = lblSecSocial->text().toStdString();
    parameters.vegetation = lblSecVeg->text().toStdString();
    parameters.water = lblSecWater->text().toStdString();
    parameters.terrain = lblSecTerrain->text().toStdString();
    parameters.still = isStill();
    parameters.hours = hoursText();
    parameters.season = cmbSecWeather->currentText().toStdString();
    return parameters;
}

}  // namespace olvar
