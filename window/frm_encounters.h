#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <QWidget>

#include "charts/chart_record.h"
#include "dice/dice_bar.h"
#include "generators/chart_roller.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"
#include "platform/gui_platform.h"

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace olvar {

class PressableLabel;
class ResultView;
namespace log {
class SessionLog;
struct LogEntry;
}  // namespace log
struct ReportParameters;
struct WindowLayout;

// The program's one window. It owns the charts, the random source and the roller for the life
// of the process, and forwards each control's event to the operation that owns it. Its members
// are spread over files by concern:
//   frm_encounters.cpp           construction, window state, button states, showing a body
//   frm_encounters_controls.cpp  the controls with their captions, places and initial states
//   frm_encounters_layout.cpp    the resize rule
//   default_keys.cpp             Enter (Generate) and Esc (the dice bar's C)
//   encounter_actions.cpp        Generate, the single-chart roll buttons, Clear
//   chart_selection.cpp          the folder buttons and dropped chart files
//   dice_bar_actions.cpp         the dice bar's buttons and labels
//   output_actions.cpp           Copy, Save and Print
//   startup.cpp, shutdown.cpp    settings read at startup and written on close
//   session_log_hook.cpp         appending shown results and dice rolls to the session log
class frmEncounters : public QWidget {
    Q_OBJECT
  public:
    frmEncounters(GuiPlatform& platform, std::unique_ptr<RandomSource> random,
                  QWidget* parent = nullptr);
    ~frmEncounters() override;

    // Window state the generators read.
    bool isStill() const;
    Season currentSeason() const;
    std::string hoursText() const;
    // The three together, as a roll takes them.
    RollContext rollContext() const;

    // Sets the enabled state of Generate, the four secondary roll buttons and the four output
    // buttons from the loaded charts and the view's content.
    void EnableDisableButtons();

    // Replaces the view's document by the result document of this body, then refreshes the
    // buttons.
    void showBody(std::string_view body);

    // Whether the view holds a result (anything but the empty-result text).
    bool hasResult() const;

    ChartStore& charts() { return store_; }
    const ChartStore& charts() const { return store_; }
    RandomSource& random() { return *random_; }
    ChartRoller& roller() { return roller_; }
    GuiPlatform& platform() { return platform_; }
    // The dice bar's captions and remembered custom-die parameters.
    DiceBar& diceBar() { return diceBar_; }
    const DiceBar& diceBar() const { return diceBar_; }

    // The controls, named as designed. Frames.
    QGroupBox* fraDiceBar = nullptr;
    QGroupBox* fraMainChart = nullptr;
    QGroupBox* fraSecondary = nullptr;
    QGroupBox* fraEncounters = nullptr;

    // Dice bar.
    PressableLabel* lblDBResult = nullptr;
    PressableLabel* lblDBTotal = nullptr;
    QPushButton* cmdDBOpen = nullptr;
    QPushButton* cmdDBClear = nullptr;  // the cancel button: Esc clicks it
    QPushButton* cmdDBHiOpen = nullptr;
    QPushButton* cmdDBPlus = nullptr;
    QPushButton* cmdDBLoOpen = nullptr;
    QPushButton* cmdDBMinus = nullptr;
    QPushButton* cmdDBd4 = nullptr;
    QPushButton* cmdDBd12 = nullptr;
    QPushButton* cmdDBd6 = nullptr;
    QPushButton* cmdDBd20 = nullptr;
    QPushButton* cmdDBd8 = nullptr;
    QPushButton* cmdDBd30 = nullptr;
    QPushButton* cmdDBd10 = nullptr;
    QPushButton* cmdDBPercent = nullptr;
    QPushButton* cmdDBdX = nullptr;
    QPushButton* cmdDBXdY = nullptr;

    // Main chart.
    QLabel* lblMainChart = nullptr;
    QPushButton* cmdMainBrowse = nullptr;
    QRadioButton* optMainStillMoving1 = nullptr;  // "Still"
    QRadioButton* optMainStillMoving2 = nullptr;  // "Moving"
    QComboBox* cmbMainHours = nullptr;
    QLabel* lblMainHours = nullptr;

    // Secondary charts.
    QPushButton* cmdSecSocial = nullptr;
    QLabel* lblSecSocial = nullptr;
    QPushButton* cmdSecSocialBrowse = nullptr;
    QPushButton* cmdSecVeg = nullptr;
    QLabel* lblSecVeg = nullptr;
    QPushButton* cmdSecVegBrowse = nullptr;
    QPushButton* cmdSecWater = nullptr;
    QLabel* lblSecWater = nullptr;
    QPushButton* cmdSecWaterBrowse = nullptr;
    QPushButton* cmdSecTerrain = nullptr;
    QLabel* lblSecTerrain = nullptr;
    QPushButton* cmdSecTerrainBrowse = nullptr;
    QPushButton* cmdSecWeather = nullptr;
    QComboBox* cmbSecWeather = nullptr;

    // Encounters.
    QPushButton* cmdEGenerate = nullptr;  // the default button: Enter clicks it
    QPushButton* cmdECopy = nullptr;
    QPushButton* cmdEPrint = nullptr;
    QPushButton* cmdESave = nullptr;
    QPushButton* cmdEClear = nullptr;
    ResultView* rtbEncounters = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // frm_encounters_controls.cpp
    void createControls();
    void createDiceBar();
    void createMainChart();
    void createSecondary();
    void createEncounters();

    // frm_encounters_layout.cpp
    void applyLayout(const WindowLayout& layout);

    // default_keys.cpp
    void installDefaultKeys();
    bool handleDefaultKey(QObject* watched, int key);

    // encounter_actions.cpp
    void connectEncounterActions();
    void generateEncounters();
    void rollSecondary(ChartSlot slot);
    void rollWeather();
    void clearResult();

    // output_actions.cpp: Copy, Save and Print of the view's result.
    void connectOutputActions();
    void copyResult();
    void saveResult();
    void printResult();
    ReportParameters reportParameters() const;

    // frm_encounters.cpp
    void connectStillMoving();

    // chart_selection.cpp: the folder buttons and chart files dropped on a slot's label or
    // folder button.
    void connectChartSelection();
    void chooseChart(ChartSlot slot);
    void loadChartInto(ChartSlot slot, const std::string& path);
    // The slot's label shows the chart's name; its tooltip the whole path, which the label is
    // often too narrow for.
    void showChartName(ChartSlot slot, const std::string& path);

    // dice_bar_actions.cpp: every dice-bar button, and copying the result or the total.
    void connectDiceBar();
    void showDiceCaptions();
    DiceBar diceBar_;

    // ---- Session log: window/session_log_hook.cpp ----------------------------------------------
  public:
    // Every result shown and every dice-bar roll from now on is appended to this log (none
    // when null). A failed append is told once, until one succeeds again.
    void setSessionLog(log::SessionLog* log);
    // Puts a logged document back in the view, as it was shown; nothing is appended.
    void showLoggedDocument(const std::string& rtf);

  signals:
    // An entry has been appended.
    void sessionLogChanged();

  private:
    void recordEntry(log::LogEntry entry);
    void recordResult(const char* kind, std::string_view body);
    void recordDiceRoll();
    log::SessionLog* sessionLog_ = nullptr;
    bool logFailing_ = false;
    // ---- end of session log -------------------------------------------------------------------

    // ---- Startup and shutdown: window/startup.cpp, window/shutdown.cpp ----------------------
  public:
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
    void closeEvent(QCloseEvent* event) override;

  private:
    bool startedUp_ = false;
    // ---- end of startup and shutdown ---------------------------------------------------------

    GuiPlatform& platform_;
    std::unique_ptr<RandomSource> random_;
    ChartStore store_;
    ChartRoller roller_;
};

}  // namespace olvar
