// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDialog>

#include "charts/chart_record.h"
#include "journeys/journey.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

namespace olvar {

class SettingsStore;

// The settings of the journey dialog: section "Journey".
namespace journey_settings {
inline constexpr const char* kSection = "Journey";
inline constexpr const char* kDays = "Days";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kPlan = "Plan";
inline constexpr const char* kPersistence = "Persistence";
inline constexpr const char* kDaily = "Daily";
inline constexpr const char* kSeed = "Seed";
}  // namespace journey_settings

// Tools > Journey...: the days, the start time, the day plan, the season, the weather
// persistence, the daily rolls and the seed of a journey. OK is usable only while the charts
// Generate needs have rows and the plan is a day's worth of segments; the dialog says which
// charts are missing.
class JourneyDialog : public QDialog {
    Q_OBJECT
  public:
    // Starts from the values remembered in the settings; the season is the window's.
    JourneyDialog(const ChartStore& store, SettingsStore& settings, Season windowSeason,
                  QWidget* parent = nullptr);

    // The journey as set; an empty seed box takes the seed from the clock reading.
    Journey journey(std::uint64_t clockTicks) const;

    // The plan as the table shows it.
    std::vector<Segment> plan() const;
    void setPlan(const std::vector<Segment>& segments);

    // Remembers the values (all but the season, which follows the window) in the settings.
    void saveSettings() const;

    QSpinBox* spnJourneyDays = nullptr;
    QTimeEdit* tedJourneyStart = nullptr;
    QTableWidget* tblJourneyPlan = nullptr;
    QPushButton* cmdJourneyAdd = nullptr;
    QPushButton* cmdJourneyRemove = nullptr;
    QPushButton* cmdJourneyUp = nullptr;
    QPushButton* cmdJourneyDown = nullptr;
    QComboBox* cmbJourneyPreset = nullptr;
    QPushButton* cmdJourneyPreset = nullptr;
    QComboBox* cmbJourneySeason = nullptr;
    QDoubleSpinBox* spnJourneyPersistence = nullptr;
    QCheckBox* chkJourneySocial = nullptr;
    QCheckBox* chkJourneyVeg = nullptr;
    QCheckBox* chkJourneyWater = nullptr;
    QCheckBox* chkJourneyTerrain = nullptr;
    QLineEdit* txtJourneySeed = nullptr;
    QLabel* lblJourneyProblem = nullptr;
    QDialogButtonBox* bbxJourney = nullptr;

  private:
    void addSegment(const Segment& segment, int row);
    Segment segmentAt(int row) const;
    void moveSegment(int by);
    void refresh();
    // The seed typed in its box, when it is one.
    std::optional<std::uint32_t> typedSeed() const;

    const ChartStore& store_;
    SettingsStore& settings_;
};

}  // namespace olvar
