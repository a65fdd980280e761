// SPDX-License-Identifier: MIT
#include "window/main/main_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include "common/twips.h"
#include "output/button_states.h"
#include "output/result_document.h"
#include "session/result_commands.h"
#include "view/result_view.h"
#include "window/commands/window_commands.h"
#include "window/controls/control_factory.h"
#include "window/layout/control_geometry.h"
#include "window/main/chart_loading.h"
#include "window/main/dice_bar_commands.h"
#include "window/main/result_navigation.h"
#include "window/main/result_output.h"
#include "window/main/session_log_hook.h"
#include "window/main/window_menus.h"
#include "window/panels/chart_drop.h"
#include "window/panels/dice_bar_panel.h"
#include "window/panels/encounters_panel.h"
#include "window/panels/main_chart_panel.h"
#include "window/panels/secondary_charts_panel.h"
#include "window/settings/saved_state.h"
#include "window/style/app_icon.h"
#include "window/tools/campaign_dialogs/campaign_room.h"
#include "window/tools/chart_odds/chart_odds_action.h"
#include "window/tools/editor/chart_editor_action.h"
#include "window/tools/help/help_windows.h"
#include "window/tools/import_export/interchange_actions.h"
#include "window/tools/journey/journey_action.h"

namespace olvar {

// Builds the main window and joins its parts: commands go to menus and panels, chart loading fills
// the store, and navigation holds the result on show. Control runs mostly through signals: a
// changed chart, result or history leads to followCommandStates, which works out the enabled
// commands afresh. Results pass through two separate steps, showing and recording, and showing has
// to come first so that the log's id reaches the right result. Much of the rest forwards to the
// panel or helper that owns the matter. The constructor's order matters, as later parts take
// references to earlier ones.
EncountersWindow::EncountersWindow(GuiPlatform& platform, Session& session, QWidget* parent)
    : QWidget(parent), platform_(platform), session_(session) {
    setObjectName(QStringLiteral("frmEncounters"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(appIcon());
    setAccessibleName(QString::fromUtf8(kAppTitle));
    // The lambda changes the size on a copy of the present font, so the family and style stay as
    // they were.
    setFont([this] {
        QFont font = this->font();
        font.setPointSizeF(kControlPointSize);
        return font;
    }());

    // The commands come before the menus and panels, which are built with a reference to them.
    commands_ = new WindowCommands(this);
    menus_ = new WindowMenus(this, *commands_);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    diceBarPanel_ = new DiceBarPanel(*commands_, client_);
    mainChart_ = new MainChartPanel(*commands_, client_);
    secondary_ = new SecondaryChartsPanel(*commands_, client_);
    encounters_ = new EncountersPanel(*commands_, client_);
    // Needs the menus to exist already, since the recent regions fill a menu that they own. The
    // platform serves as all three desktop ports.
    charts_ = new ChartLoading(*commands_, store_, {platform_, platform_, platform_}, *this,
                               *menus_->recentRegionsMenu(), this);
    logHook_ = new SessionLogHook(platform_, this);
    // The log hook must exist by now. The parameters are passed as a function, so they are read
    // from the controls when asked for, not fixed at this moment.
    navigation_ = new ResultNavigation(
        *commands_, *logHook_, platform_, [this] { return currentParameters(); }, this);

    // The client area never gets smaller than designed; the outer size follows from it.
    const QSize design(twipsToPixels(kDesignClientWidth), twipsToPixels(kDesignClientHeight));
    // No status bar is set yet, so the menu bar is the one extra height; barShownOrHidden works
    // out the minimum again when a bar comes.
    setMinimumSize(design.width(), design.height() + menuBarHeight());
    resize(minimumSize());

    wirePanels();
    wireCommands();
    // The view shows what the results shown give; the commands follow the loaded charts, the
    // result on show and the history.
    connect(navigation_, &ResultNavigation::showing, resultView(), &ResultView::setRtf);
    connect(navigation_, &ResultNavigation::changed, this, &EncountersWindow::followCommandStates);
    connect(navigation_, &ResultNavigation::marked, this, &EncountersWindow::sessionLogChanged);
    connect(this, &EncountersWindow::chartsChanged, this, &EncountersWindow::followCommandStates);
    connect(resultView(), &ResultView::documentChanged, this,
            &EncountersWindow::followCommandStates);
    // The signals above tell of changes, so the first states have to be set by hand.
    followCommandStates();
    // The written return type keeps the result a reference; without it the lambda would return a
    // copy.
    new ResultOutput(
        *commands_, *resultView(), [this]() -> const ShownResult& { return shownResult(); },
        {platform_, platform_, platform_, platform_, platform_}, this);
    // Rolls from the dice bar come back through recordResult and are logged without replacing the
    // result on show.
    new DiceBarCommands(
        *commands_, *diceBarPanel_, session_, platform_, platform_,
        [this](const SessionResult& result) { recordResult(result); }, this);
    setTabChain();
    mainChart_->hoursBox()->setFocus();
    // Puts the event filter on the child widgets that exist at this point, so it has to follow the
    // panels; a control added later is not covered. The filter itself uses the panels' pointers.
    installDefaultKeys();
    // The tools, in the Tools menu.
    toolsMenu()->addAction(createJourneyAction(*this));
    // The order of these calls is the order of the entries in the Tools menu.
    toolsMenu()->addAction(createChartOddsAction(*this));
    toolsMenu()->addAction(createChartEditorAction(*this));
    addInterchangeActions(*this);
    new CampaignRoom(*this);
}

// The panels and helpers are Qt children and are deleted by the base class, after the window's own
// members are gone. Their destructors must therefore not reach back into those members.
EncountersWindow::~EncountersWindow() = default;

int EncountersWindow::menuBarHeight() const {
    // The size hint can be asked before the first layout, when the bar's real height is not
    // settled yet; the constructor relies on that.
    return menus_->menuBar()->sizeHint().height();
}

QMenu* EncountersWindow::toolsMenu() const {
    return menus_->toolsMenu();
}

QMenu* EncountersWindow::rollMenu() const {
    return menus_->rollMenu();
}

int EncountersWindow::chromeHeight() const {
    // Asks whether the bar itself is hidden, not whether it is visible on screen, as a bar in a
    // window not yet shown must count too.
    const bool bar = statusBar_ != nullptr && !statusBar_->isHidden();
    return menuBarHeight() + (bar ? statusBar_->sizeHint().height() : 0);
}

void EncountersWindow::setStatusBar(QWidget* bar) {
    statusBar_ = bar;
    // Taking the bar as a child gives the window its ownership, so the caller must not delete it
    // afterwards as its own.
    bar->setParent(this);
    barShownOrHidden();
}

// The designed area keeps its size: the window grows or shrinks by the bar.
void EncountersWindow::barShownOrHidden() {
    const int before = minimumHeight();
    // Both heights are read before the minimum changes, because raising it can enlarge the window
    // at once. With a minimum of 600, a height of 700 and a bar of 20, the new minimum is 620 and
    // the new height 700 + 620 - 600 = 720; hiding the bar gives 700 again.
    const int height = this->height();
    const QSize design(twipsToPixels(kDesignClientWidth), twipsToPixels(kDesignClientHeight));
    setMinimumSize(design.width(), design.height() + chromeHeight());
    // Raising the minimum may have grown the window already.
    if (!isMaximized() && !isFullScreen())
        resize(width(), std::max(minimumHeight(), height + minimumHeight() - before));
    // Runs for a maximized window too: its size stays, but the areas inside must still make room
    // for the bar.
    relayOut();
}

QComboBox* EncountersWindow::seasonBox() const {
    return secondary_->seasonBox();
}

ReportParameters EncountersWindow::parametersOf(const SessionResult& result) const {
    // Starts from what the controls say now; a campaign time comes from the result itself, and a
    // result without one leaves the campaign text unset.
    ReportParameters parameters = currentParameters();
    if (result.when) parameters.campaign = result.when->text;
    return parameters;
}

QMenuBar* EncountersWindow::menuBar() const {
    return menus_->menuBar();
}

void EncountersWindow::wireCommands() {
    const WindowCommands& c = *commands_;
    // The folder buttons and the season list have no text of their own to carry a mnemonic:
    // File > Charts and Roll > Season give them one, and their tooltips say so.
    for (const ChartSlot slot :
         {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot}) {
        // The same action sits in the menu and behind the folder button, so the tooltip's menu
        // path is derived from it, not written out a second time. The main chart has its own
        // panel, hence the two branches.
        QAction* choose = c.chooseChart(slot);
        if (slot == kMainSlot)
            mainChart_->tellBrowseMenu(WindowMenus::pathTo(choose));
        else
            secondary_->tellBrowseMenu(slot, WindowMenus::pathTo(choose));
    }
    connect(c.quit, &QAction::triggered, this, &QWidget::close);

    connect(c.generate, &QAction::triggered, this, &EncountersWindow::generateEncounters);

    // The main chart is not in this list; the slot is captured by value because the loop variable
    // does not outlive the loop.
    for (const ChartSlot slot : {kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot})
        connect(c.roll(slot), &QAction::triggered, this, [this, slot] { rollSecondary(slot); });
    connect(c.weather, &QAction::triggered, this, &EncountersWindow::rollWeather);
    for (const Season season : kSeasons) {
        // A combo box sends activated for a user's pick, not for a change made in code, so it is
        // sent by hand here. The index is read after selectSeason and so is the new one.
        connect(c.season(season), &QAction::triggered, this, [this, season] {
            secondary_->selectSeason(season);
            // A season picked in the menu is the referee's pick as much as one in the box.
            emit seasonBox()->activated(seasonBox()->currentIndex());
        });
    }
    // Checking an action does not trigger it, so a season chosen in the box marks its menu entry
    // without running the handler above again. The capture refers to the commands object itself
    // and stays valid after this method returns.
    const auto checkSeason = [&c](Season season) { c.season(season)->setChecked(true); };
    connect(secondary_, &SecondaryChartsPanel::seasonChanged, this, checkSeason);
    // seasonChanged tells of later changes; the season the box starts with is checked here.
    checkSeason(secondary_->season());
    // "Roll > Season", the entries' menu.
    secondary_->tellSeasonMenu(
        WindowMenus::pathTo(c.seasons.front()).section(QStringLiteral(" \u25b8 "), 0, 1));

    connect(c.chartFiles, &QAction::triggered, this, [this] { showChartFilesGuide(this); });
    // An empty main chart counts as none, so the dialog gets an empty name even if the record
    // still holds a file name.
    connect(c.about, &QAction::triggered, this, [this] {
        showAbout(this, QString::fromStdString(store_.charts[kMainSlot].count() > 0
                                                   ? store_.charts[kMainSlot].fileName
                                                   : std::string()));
    });
    // Both zoom commands move one step from the present value, and the view's own zoomChanged then
    // stores it, so these handlers need not write the setting.
    connect(c.zoomIn, &QAction::triggered, this,
            [this] { resultView()->setZoomSteps(resultView()->zoomSteps() + 1); });
    connect(c.zoomOut, &QAction::triggered, this,
            [this] { resultView()->setZoomSteps(resultView()->zoomSteps() - 1); });
    // The zoom is remembered as soon as it changes.
    connect(resultView(), &ResultView::zoomChanged, this, [this](int steps) {
        // The steps are stored as decimal text, for example "2" or "-1".
        platform_.writeSetting(settings::kWindow, settings::kResultZoom, std::to_string(steps));
    });
    // A chart file dropped on the result view goes to its slot; a folder loads as a region.
    new ChartDropTarget(
        resultView(), [this](const std::string& path) { charts_->loadDroppedChart(path); }, true);
    // In a scroll area drops arrive at the viewport, not at the outer widget, so the viewport has
    // to accept them.
    resultView()->viewport()->setAcceptDrops(true);
}

void EncountersWindow::wirePanels() {
    // This signal carries slot and path, just what loadChartInto takes. The main panel's signal
    // has a path alone, so the lambda after it adds the slot.
    connect(secondary_, &SecondaryChartsPanel::chartFileDropped, charts_,
            &ChartLoading::loadChartInto);
    connect(mainChart_, &MainChartPanel::chartFileDropped, charts_,
            [this](const std::string& path) { charts_->loadChartInto(kMainSlot, path); });
    // Anyone changing the session's charts says so on the window.
    connect(charts_, &ChartLoading::chartsChanged, this, &EncountersWindow::chartsChanged);
    // The loader does not know the panels; the window passes the name on to the panel that has the
    // slot's box.
    connect(charts_, &ChartLoading::chartNameChanged, this,
            [this](ChartSlot slot, const QString& name, const QString& path) {
                if (slot == kMainSlot)
                    mainChart_->showChartName(name, path);
                else
                    secondary_->showChartName(slot, name, path);
            });
}

// The order a referee works in: the main chart and hours, Generate and the result buttons, the
// secondary charts, then the dice bar.
void EncountersWindow::setTabChain() {
    const QList<QWidget*> chain = mainChart_->tabChain() + encounters_->tabChain() +
                                  secondary_->tabChain() + diceBarPanel_->tabChain();
    // Links neighbours in pairs, starting at 1 so that i - 1 is valid: A, B, C gives A to B, then
    // B to C. The pairs must be set from front to back, since each call places the second widget
    // after the first. An empty chain or a single widget links nothing.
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
    // A fresh copy of the controls' values, given in the order of the struct's fields: still,
    // hours, season.
    return RollContext{isStill(), hoursText(), currentSeason()};
}

Session& EncountersWindow::session() {
    // Passes the controls' present choices on before giving out the session, so a roll made as
    // session().generate() uses what the user sees. Code that uses session_ directly gets the
    // choices passed on last.
    session_.setChoices(rollContext());
    return session_;
}

ResultView* EncountersWindow::resultView() const {
    return encounters_->view();
}

bool EncountersWindow::hasResult() const {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument and hides the free function.
    return olvar::hasResult(resultView()->plainText());
}

// The one place the commands' enabled states come from: the loaded charts and the result on
// show, whenever either changes.
void EncountersWindow::followCommandStates() {
    // The first call covers the states that depend on charts and result, the second those that
    // depend on history and marks. Both read the present state anew, so extra calls do no harm and
    // the order of signals does not matter.
    commands_->follow(buttonStates(store_, hasResult()));
    // Only a result kept in the log can bear marks.
    const bool markable = shownResult().logId != 0 && hasResult() && logHook_->openLog() != nullptr;
    commands_->follow(resultCommandStates(navigation_->history(), markable, navigation_->marks()));
}

const ShownResult& EncountersWindow::shownResult() const {
    return navigation_->shown();
}

const ResultHistory& EncountersWindow::resultHistory() const {
    return navigation_->history();
}

void EncountersWindow::showBody(std::string_view body) {
    // Without parameters of its own, the body is paired with what the controls give at this
    // moment.
    showBody(body, currentParameters());
}

void EncountersWindow::showBody(std::string_view body, const ReportParameters& parameters) {
    navigation_->show({resultDocument(body), parameters}, "Show Result");
}

// Call this before recordResult for the same result, as generateEncounters does: the id from the
// log is given to the result on show.
void EncountersWindow::showResult(const SessionResult& result) {
    navigation_->show(shownResultOf(result), ResultNavigation::stepNameOf(result.kind));
}

void EncountersWindow::showLoggedEntry(const log::LogEntry& entry) {
    // The parameters come from the entry, not from the controls, so an old entry is reported as it
    // was rolled.
    navigation_->show(shownResultOf(entry), "Show Log Entry");
}

// ---- Session log --------------------------------------------------------------------------------

void EncountersWindow::setSessionLog(log::SessionLog* log) {
    logHook_->setLog(log);
}

void EncountersWindow::setSessionLogSource(std::function<log::SessionLog*()> source) {
    logHook_->setSource(std::move(source));
}

log::SessionLog* EncountersWindow::sessionLog() {
    return logHook_->log();
}

// A document alone brings no parameters of its own: it reports what the controls give.
void EncountersWindow::showLoggedDocument(const std::string& rtf) {
    navigation_->show({rtf, currentParameters()}, "Show Log Entry");
}

// A dice-bar roll is not shown in the view: its entry is not the one on show.
void EncountersWindow::recordResult(const SessionResult& result) {
    const std::int64_t id = logHook_->record(result);
    // Zero means there is no log entry, so no id is passed on and listeners are not told of a
    // change.
    if (id == 0) return;
    if (result.kind != ResultKind::Dice) navigation_->logged(id);
    emit sessionLogChanged();
}

void EncountersWindow::sessionLogMarksChanged() {
    // The way in for marks changed outside the navigation; marks set through it go out by its
    // marked signal, which is joined to sessionLogChanged.
    navigation_->reread();
}

ReportParameters EncountersWindow::currentParameters() const {
    ReportParameters parameters;
    // These are the names the slots' boxes show, so a slot without a chart gives "(none)" and not
    // an empty text. The campaign is left unset here, and parametersOf adds it.
    parameters.mainChart = charts_->chartName(kMainSlot);
    parameters.social = charts_->chartName(kSocialSlot);
    parameters.vegetation = charts_->chartName(kVegetationSlot);
    parameters.water = charts_->chartName(kWaterSlot);
    parameters.terrain = charts_->chartName(kTerrainSlot);
    parameters.still = isStill();
    parameters.hours = hoursText();
    parameters.season = secondary_->seasonName().toStdString();
    return parameters;
}

void EncountersWindow::loadRegion(const std::string& chosen) {
    // No refresh is needed after this call or the three below: the loader emits chartsChanged,
    // which the window passes on and which updates the commands.
    charts_->loadRegion(chosen);
}

void EncountersWindow::loadDroppedChart(const std::string& path) {
    charts_->loadDroppedChart(path);
}

void EncountersWindow::reloadChart(ChartSlot slot, const std::string& path) {
    // The loader tells the universal charts from the others, so any slot may be passed here;
    // weather charts go by season through the next method.
    charts_->reloadChart(slot, path);
}

void EncountersWindow::reloadWeatherChart(Season season, const std::string& path) {
    charts_->reloadWeatherChart(season, path);
}

}  // namespace olvar
