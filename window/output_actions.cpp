#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "charts/text_decoding.h"
#include "output/print_report.h"
#include "view/result_view.h"
#include "window/frm_encounters.h"
#include "window/print_result.h"
#include "window/save_result.h"

namespace olvar {

namespace {

// A text shown in the window as it must stand in the report's RTF: the format's own characters
// escaped, every letter beyond ASCII as \uN with its Windows-1252 fallback.
std::string reportText(const QString& shown) {
    std::string escaped;
    for (const char c : shown.toStdString()) {
        if (c == '\\' || c == '{' || c == '}') escaped += '\\';
        escaped += c;
    }
    return decodeToRtfAscii(escaped, TextEncoding::Utf8);
}

}  // namespace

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
    printResultReport(platform_, *rtbEncounters, reportParameters());
}

ReportParameters frmEncounters::reportParameters() const {
    ReportParameters parameters;
    parameters.mainChart = reportText(lblMainChart->text());
    parameters.social = reportText(lblSecSocial->text());
    parameters.vegetation = reportText(lblSecVeg->text());
    parameters.water = reportText(lblSecWater->text());
    parameters.terrain = reportText(lblSecTerrain->text());
    parameters.still = isStill();
    parameters.hours = reportText(cmbMainHours->currentText());
    parameters.season = reportText(cmbSecWeather->currentText());
    return parameters;
}

}  // namespace olvar
