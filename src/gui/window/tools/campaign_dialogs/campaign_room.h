// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QObject>

#include "session/campaign_clock.h"
#include "window/main/result_clock.h"

class QAction;

namespace olvar {

class CampaignStatusBar;
class EncountersWindow;
class ForecastWindow;
class Messages;

// The settings of the campaign tool.
namespace settings {
inline constexpr const char* kCampaign = "Campaign";
inline constexpr const char* kCampaignFile = "File";  // the campaign in use, empty for none
inline constexpr const char* kGenerateMovesClock = "GenerateMovesClock";  // "1" or "0"
}  // namespace settings

// The campaign in use in the window: Tools > Campaign (new, open, edit, set the date) and
// Forecast, Roll > Advance Time and Generate Moves the Clock, and the clock under the designed
// area. It stamps the window's results with their date and time span, shows the pinned weather
// of the day, lets the season box follow the date until the referee picks another season, and
// writes the campaign back after each change. The campaign in use is remembered and opened again
// in the next run.
class CampaignRoom : public QObject, public ResultClock {
    Q_OBJECT
  public:
    explicit CampaignRoom(EncountersWindow& window);
    ~CampaignRoom() override;

    const CampaignClock& clock() const { return clock_; }
    // Where the campaign's dialogs tell what went wrong.
    Messages& messages();
    bool generateMovesClock() const;

    // Each tells the user what went wrong, if anything; true when the campaign changed.
    bool newCampaign();
    bool openCampaign();
    bool openCampaignFile(const std::string& path);
    void closeCampaign();
    bool replaceCampaign(Campaign edited);
    bool moveClock(const ClockMove& move);
    bool pinForecast(int days, double persistence);
    bool rerollForecast(std::int64_t day, double persistence);

    // ResultClock: a journey begins at the clock; results get their span, Generate moves the
    // clock on when asked to and a journey always does.
    void placeJourney(Journey& journey) override;
    void stamp(SessionResult& result, long long spanMinutes) override;

    QAction* actCampaign = nullptr;
    QAction* actForecast = nullptr;
    QAction* actAdvanceTime = nullptr;
    QAction* actGenerateMovesClock = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // The campaign in use, or its clock or forecast, changed.
    void campaignChanged();

  private:
    // The status bar, the season box, the actions and the remembered file follow the campaign.
    void changed(bool remember = true);
    bool told(const std::string& why);
    void openDialog();
    void openAdvanceTime();
    void openForecast();

    EncountersWindow& window_;
    CampaignClock clock_;
    CampaignStatusBar* bar_ = nullptr;
    ForecastWindow* forecast_ = nullptr;
    bool followSeason_ = true;
    bool settingSeason_ = false;
};

}  // namespace olvar
