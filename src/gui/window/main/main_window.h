// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QStringList>
#include <QWidget>

#include "charts/chart_record.h"
#include "output/print_report.h"
#include "platform/gui_platform.h"
#include "session/session.h"
#include "session/shown_result.h"
#include "window/main/result_clock.h"

class QCloseEvent;
class QComboBox;
class QMenu;
class QMenuBar;

namespace olvar {

class ChartLoading;
class DiceBarPanel;
class ResultHistory;
class ResultNavigation;
class SessionLogHook;
class EncountersPanel;
class MainChartPanel;
class WindowCommands;
class WindowMenus;
class ResultView;
class SecondaryChartsPanel;
struct WindowLayout;
namespace log {
class SessionLog;
struct LogEntry;
}  // namespace log

// The program's one window. It works on a session it is given (the charts, the random source, the
// roller and the dice bar), lays out its four groups (each a panel that owns its controls) under
// the menu bar, and forwards the commands to the session and to the small objects that do their
// work; the commands' enabled states follow the loaded charts, the result on show and the
// history. In window/main/:
//   main_window.cpp          construction, the wiring, window state, command states
//   main_window_layout.cpp   the resize rule
//   default_keys.cpp         Enter (Generate), Esc (the dice bar's C), Ctrl+Z in the hours box
//   encounter_actions.cpp    Generate and the single-chart rolls
//   startup.cpp, shutdown.cpp  settings read at startup and written on close
// and the objects it owns, each a concern of its own:
//   chart_loading.*          charts chosen, dropped, saved in the editor or loaded as a region;
//                            the recent regions, universal and weather charts
//   result_navigation.*      Back, Forward, Undo, Redo, Clear, Pin and Note through the results
//                            shown
//   session_log_hook.*       appending results and dice rolls to the session log; an entry's marks
//   result_output.*          Copy, Save and Print
//   dice_bar_commands.*      the dice bar's commands at work
class EncountersWindow : public QWidget {
    Q_OBJECT
  public:
    // The session outlives the window.
    EncountersWindow(GuiPlatform& platform, Session& session, QWidget* parent = nullptr);
    ~EncountersWindow() override;

    // Window state the generators read.
    bool isStill() const;
    Season currentSeason() const;
    std::string hoursText() const;
    // The three together, as a roll takes them.
    RollContext rollContext() const;

    // Replaces the view's document by the result document of this body, keeps the parameters
    // that produced it for printing.
    void showBody(std::string_view body);
    // The same for a body rolled with other parameters than the controls show.
    void showBody(std::string_view body, const ReportParameters& parameters);
    // A result of the session replaces the one on show, with its own parameters; it can be
    // stepped back to, and the replacement undone (result_actions.cpp).
    void showResult(const SessionResult& result);
    // A log entry shown again, with the parameters the log kept for it; nothing is appended.
    void showLoggedEntry(const log::LogEntry& entry);
    const ShownResult& shownResult() const;
    const ResultHistory& resultHistory() const;
    // The parameters the controls give now, as the report prints them.
    ReportParameters currentParameters() const;

    // Whether the view holds a result (anything but the empty-result text).
    bool hasResult() const;

    GuiPlatform& platform() { return platform_; }
    // The commands the buttons and menu entries present.
    const WindowCommands& commands() const { return *commands_; }
    // The session, its choices those the controls show now: the tool windows work on it.
    Session& session();
    // The dice bar's captions and remembered custom-die parameters.
    DiceBar& diceBar() { return diceBar_; }
    const DiceBar& diceBar() const { return diceBar_; }

    ResultView* resultView() const;

    // The Tools menu, for the tool windows to add their entries to; it shows once it has one.
    QMenu* toolsMenu() const;
    // The Roll menu, for the tools that add a roll of their own.
    QMenu* rollMenu() const;

    // ---- The campaign's clock (window/tools/campaign_dialogs)
    // ------------------------------------------ Stamps the results from now on (none when null);
    // the window does not own it.
    void setResultClock(ResultClock* clock) { resultClock_ = clock; }
    ResultClock* resultClock() const { return resultClock_; }
    // A bar under the designed area, which keeps its designed size above it; the window lays it
    // out while it is shown. Call barShownOrHidden after showing or hiding it.
    void setStatusBar(QWidget* bar);
    void barShownOrHidden();
    // The season list of the secondary group, which a campaign's date may choose.
    QComboBox* seasonBox() const;
    // The result's parameters for the report: the controls' now, with the campaign's span.
    ReportParameters parametersOf(const SessionResult& result) const;
    QMenuBar* menuBar() const;

    // Loads the region of a main chart or a folder (main and secondary charts by the same name)
    // and remembers it among the recent regions.
    void loadRegion(const std::string& chosen);
    // A chart file dropped on the result view.
    void loadDroppedChart(const std::string& path);
    // Loads a chart saved in the chart editor into its slot or season, as a chosen chart loads.
    void reloadChart(ChartSlot slot, const std::string& path);
    void reloadWeatherChart(Season season, const std::string& path);

    // Restores the placement and the last choices from the settings store, loads the
    // remembered charts and makes sure the universal and weather charts are loaded, asking for
    // missing files. Call it once before the window is shown. False when the user chose to quit
    // rather than locate a universal chart: nothing has been written then, and the window should
    // close unseen.
    bool startup();
    // Writes the placement, the choices and the paths of the loaded main and secondary charts to
    // the settings store. A window closes through it once its startup has gone through.
    void saveSettings();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The area under the menu bar that the layout rule lays out.
    QWidget* clientArea() const { return client_; }
    int menuBarHeight() const;
    // The menu bar and the status bar together: the window's height beyond the client area.
    int chromeHeight() const;

    void wirePanels();
    void wireCommands();
    void setTabChain();
    // Enables the commands as the loaded charts, the result on show and the history allow.
    void followCommandStates();

    // main_window_layout.cpp
    void applyLayout(const WindowLayout& layout);
    void relayOut();

    // default_keys.cpp
    void installDefaultKeys();
    bool handleDefaultKey(QObject* watched, int key);

    // encounter_actions.cpp
    void generateEncounters();
    void rollSecondary(ChartSlot slot);
    void rollWeather();

    // Ctrl+Z and Ctrl+Shift+Z in the hours box undo its typing while it has any, and the
    // results otherwise.
    bool handleUndoKeys(QObject* watched, QEvent* event);

    // ---- Session log ---------------------------------------------------------------------------
  public:
    // Every result shown and every dice-bar roll from now on is appended to this log (none
    // when null). A failed append is told once, until one succeeds again.
    void setSessionLog(log::SessionLog* log);
    // The same, the log asked for only when the first entry is to be appended.
    void setSessionLogSource(std::function<log::SessionLog*()> source);
    // Puts a logged document back in the view, as it was shown; nothing is appended.
    void showLoggedDocument(const std::string& rtf);
    // Appends a result of the session; a failed append is told once, until one succeeds again.
    void recordResult(const SessionResult& result);
    // The log appended to (asked for now if it has not been yet); null without a log.
    log::SessionLog* sessionLog();
    // The pins and notes of the log have changed elsewhere (the log window).
    void sessionLogMarksChanged();

  signals:
    // An entry has been appended.
    void sessionLogChanged();
    // A chart has been loaded, replaced or emptied (anyone changing the session's charts says
    // so here).
    void chartsChanged();

  private:
    // ---- end of session log -------------------------------------------------------------------

    GuiPlatform& platform_;
    Session& session_;
    // The session's store and dice bar, as the window's members reach them.
    ChartStore& store_ = session_.store();
    DiceBar& diceBar_ = session_.diceBar();

    WindowCommands* commands_ = nullptr;
    WindowMenus* menus_ = nullptr;
    QWidget* client_ = nullptr;
    DiceBarPanel* diceBarPanel_ = nullptr;
    MainChartPanel* mainChart_ = nullptr;
    SecondaryChartsPanel* secondary_ = nullptr;
    EncountersPanel* encounters_ = nullptr;

    ChartLoading* charts_ = nullptr;
    SessionLogHook* logHook_ = nullptr;
    ResultNavigation* navigation_ = nullptr;
    bool startedUp_ = false;
    ResultClock* resultClock_ = nullptr;
    QWidget* statusBar_ = nullptr;
};

}  // namespace olvar
