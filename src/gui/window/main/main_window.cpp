// SPDX-License-Identifier: MIT
#include "window/main/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "charts/file_name_part.h"
#include "common/twips.h"
#include "output/button_states.h"
#include "output/result_document.h"
#include "view/result_view.h"
#include "window/controls/control_factory.h"
#include "window/layout/control_geometry.h"
#include "window/main/window_menus.h"
#include "window/output/result_clipboard.h"
#include "window/panels/chart_drop.h"
#include "window/panels/dice_bar_panel.h"
#include "window/panels/encounters_panel.h"
#include "window/panels/main_chart_panel.h"
#include "window/panels/secondary_charts_panel.h"
#include "window/settings/saved_state.h"
#include "window/style/app_icon.h"
#include "window/tools/editor/chart_editor_action.h"
#include "window/tools/help/help_windows.h"
#include "window/tools/interchange/interchange_actions.h"
#include "window/tools/journey/journey_action.h"
#include "window/tools/odds/chart_odds_action.h"

namespace olvar {

EncountersWindow::EncountersWindow(GuiPlatform& platform, std::unique_ptr<RandomSource> random,
                                   QWidget* parent)
    : QWidget(parent), platform_(platform), session_(std::move(random)) {
    setObjectName(QStringLiteral("frmEncounters"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(appIcon());
    setAccessibleName(QString::fromUtf8(kAppTitle));
    setFont([this] {
        QFont font = this->font();
        font.setPointSizeF(kControlPointSize);
        return font;
    }());

    menus_ = new WindowMenus(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    diceBarPanel_ = new DiceBarPanel(client_);
    mainChart_ = new MainChartPanel(client_);
    secondary_ = new SecondaryChartsPanel(client_);
    encounters_ = new EncountersPanel(client_);
    for (const ChartSlot slot : {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot})
        chartNames_[slot] = "(none)";
    shown_ = {resultView()->rtf(), currentParameters()};

    // The client area never gets smaller than designed; the outer size follows from it.
    const QSize design(twipsToPixels(kDesignClientWidth), twipsToPixels(kDesignClientHeight));
    setMinimumSize(design.width(), design.height() + menuBarHeight());
    resize(minimumSize());

    wirePanels();
    wireMenus();
    syncMenuStates();
    connectDiceBar();
    setTabChain();
    mainChart_->hoursBox()->setFocus();
    installDefaultKeys();
    // The tools, in the Tools menu.
    toolsMenu()->addAction(createJourneyAction(*this));
    toolsMenu()->addAction(createChartOddsAction(*this));
    toolsMenu()->addAction(createChartEditorAction(*this));
    addInterchangeActions(*this);
}

EncountersWindow::~EncountersWindow() = default;

int EncountersWindow::menuBarHeight() const {
    return menus_->menuBar()->sizeHint().height();
}

QMenu* EncountersWindow::toolsMenu() const {
    return menus_->toolsMenu();
}

QMenuBar* EncountersWindow::menuBar() const {
    return menus_->menuBar();
}

void EncountersWindow::wireMenus() {
    WindowMenus& m = *menus_;
    const auto clickOn = [this](QAction* action, const char* button) {
        auto* target = findChild<QPushButton*>(QString::fromLatin1(button));
        connect(action, &QAction::triggered, target, &QPushButton::click);
    };
    clickOn(m.save, "cmdESave");
    clickOn(m.print, "cmdEPrint");
    clickOn(m.clear, "cmdEClear");
    clickOn(m.generate, "cmdEGenerate");
    clickOn(m.social, "cmdSecSocial");
    clickOn(m.vegetation, "cmdSecVeg");
    clickOn(m.water, "cmdSecWater");
    clickOn(m.terrain, "cmdSecTerrain");
    clickOn(m.weather, "cmdSecWeather");
    connect(m.openRegion, &QAction::triggered, this, &EncountersWindow::openRegion);
    connect(m.recentRegionsMenu(), &QMenu::aboutToShow, this, &EncountersWindow::fillRecentRegions);
    connect(m.weatherCharts, &QAction::triggered, this, &EncountersWindow::showWeatherCharts);
    connect(m.universalMonsters, &QAction::triggered, this,
            [this] { chooseUniversalChart(kMonstersSlot); });
    connect(m.universalAnimals, &QAction::triggered, this,
            [this] { chooseUniversalChart(kAnimalsSlot); });
    connect(m.quit, &QAction::triggered, this, &QWidget::close);
    // Edit > Copy takes the view's selection when there is one.
    connect(m.copy, &QAction::triggered, this, [this] {
        if (hasResult()) platform_.setClipboardContents(resultClipboard(*resultView(), true));
    });
    connect(m.copyMarkdown, &QAction::triggered, this, &EncountersWindow::copyResultAsMarkdown);
    connect(m.chartFiles, &QAction::triggered, this, [this] { showChartFilesGuide(this); });
    connect(m.about, &QAction::triggered, this, [this] {
        showAbout(this, QString::fromStdString(store_.charts[kMainSlot].count() > 0
                                                   ? store_.charts[kMainSlot].fileName
                                                   : std::string()));
    });
    connect(m.zoomIn, &QAction::triggered, this,
            [this] { resultView()->setZoomSteps(resultView()->zoomSteps() + 1); });
    connect(m.zoomOut, &QAction::triggered, this,
            [this] { resultView()->setZoomSteps(resultView()->zoomSteps() - 1); });
    // The zoom is remembered as soon as it changes.
    connect(resultView(), &ResultView::zoomChanged, this, [this](int steps) {
        platform_.writeSetting(settings::kWindow, settings::kResultZoom, std::to_string(steps));
    });
    // A chart file dropped on the result view goes to its slot; a folder loads as a region.
    new ChartDropTarget(
        resultView(), [this](const std::string& path) { loadDroppedChart(path); }, true);
    resultView()->viewport()->setAcceptDrops(true);
    fillRecentRegions();
}

void EncountersWindow::syncMenuStates() {
    WindowMenus& m = *menus_;
    const auto follow = [this](QAction* action, const char* button) {
        action->setEnabled(findChild<QPushButton*>(QString::fromLatin1(button))->isEnabled());
    };
    follow(m.save, "cmdESave");
    follow(m.print, "cmdEPrint");
    follow(m.clear, "cmdEClear");
    follow(m.copy, "cmdECopy");
    follow(m.copyMarkdown, "cmdECopy");
    follow(m.generate, "cmdEGenerate");
    follow(m.social, "cmdSecSocial");
    follow(m.vegetation, "cmdSecVeg");
    follow(m.water, "cmdSecWater");
    follow(m.terrain, "cmdSecTerrain");
    follow(m.weather, "cmdSecWeather");
}

void EncountersWindow::wirePanels() {
    connect(encounters_, &EncountersPanel::generateRequested, this,
            &EncountersWindow::generateEncounters);
    connect(encounters_, &EncountersPanel::clearRequested, this, &EncountersWindow::clearResult);
    connect(encounters_, &EncountersPanel::copyRequested, this, &EncountersWindow::copyResult);
    connect(encounters_, &EncountersPanel::saveRequested, this, &EncountersWindow::saveResult);
    connect(encounters_, &EncountersPanel::printRequested, this, &EncountersWindow::printResult);
    connect(secondary_, &SecondaryChartsPanel::rollRequested, this,
            &EncountersWindow::rollSecondary);
    connect(secondary_, &SecondaryChartsPanel::weatherRequested, this,
            &EncountersWindow::rollWeather);
    connect(secondary_, &SecondaryChartsPanel::browseRequested, this,
            &EncountersWindow::chooseChart);
    connect(secondary_, &SecondaryChartsPanel::chartFileDropped, this,
            &EncountersWindow::loadChartInto);
    connect(mainChart_, &MainChartPanel::browseRequested, this, [this] { chooseChart(kMainSlot); });
    connect(mainChart_, &MainChartPanel::chartFileDropped, this,
            [this](const std::string& path) { loadChartInto(kMainSlot, path); });
}

// The order a referee works in: the main chart and hours, Generate and the result buttons, the
// secondary charts, then the dice bar.
void EncountersWindow::setTabChain() {
    const QList<QWidget*> chain = mainChart_->tabChain() + encounters_->tabChain() +
                                  secondary_->tabChain() + diceBarPanel_->tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

bool EncountersWindow::isStill() const {
    return mainChart_->isStill();
}

Season EncountersWindow::currentSeason() const {
    return secondary_->season();
}

std::string EncountersWindow::hoursText() const {
    return mainChart_->hoursText().toStdString();
}

RollContext EncountersWindow::rollContext() const {
    return RollContext{isStill(), hoursText(), currentSeason()};
}

Session& EncountersWindow::session() {
    session_.setChoices(rollContext());
    return session_;
}

ResultView* EncountersWindow::resultView() const {
    return encounters_->view();
}

bool EncountersWindow::hasResult() const {
    return olvar::hasResult(resultView()->plainText());
}

void EncountersWindow::EnableDisableButtons() {
    const ButtonStates states = buttonStates(store_, hasResult());
    encounters_->applyButtonStates(states);
    secondary_->setRollEnabled(kSocialSlot, states.social);
    secondary_->setRollEnabled(kVegetationSlot, states.veg);
    secondary_->setRollEnabled(kTerrainSlot, states.terrain);
    secondary_->setRollEnabled(kWaterSlot, states.water);
    syncMenuStates();
}

void EncountersWindow::showBody(std::string_view body) {
    resultView()->setRtf(resultDocument(body));
    shown_ = {resultView()->rtf(), currentParameters()};
    EnableDisableButtons();
}

void EncountersWindow::showBody(std::string_view body, const ReportParameters& parameters) {
    resultView()->setRtf(resultDocument(body));
    shown_ = {resultView()->rtf(), parameters};
    EnableDisableButtons();
}

ReportParameters EncountersWindow::currentParameters() const {
    ReportParameters parameters;
    parameters.mainChart = chartNames_[kMainSlot];
    parameters.social = chartNames_[kSocialSlot];
    parameters.vegetation = chartNames_[kVegetationSlot];
    parameters.water = chartNames_[kWaterSlot];
    parameters.terrain = chartNames_[kTerrainSlot];
    parameters.still = isStill();
    parameters.hours = hoursText();
    parameters.season = secondary_->seasonName().toStdString();
    return parameters;
}

void EncountersWindow::showChartName(ChartSlot slot, const std::string& path) {
    const std::string name = parseFilenamePart(path);
    chartNames_[slot] = name;
    const QString shown = QString::fromStdString(name);
    const QString whole = QString::fromStdString(path);
    if (slot == kMainSlot)
        mainChart_->showChartName(shown, whole);
    else
        secondary_->showChartName(slot, shown, whole);
}

void EncountersWindow::showNoChart(ChartSlot slot) {
    chartNames_[slot] = "(none)";
    const QString none = QStringLiteral("(none)");
    if (slot == kMainSlot)
        mainChart_->showChartName(none, QString());
    else
        secondary_->showChartName(slot, none, QString());
}

}  // namespace olvar
