// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

#include "campaign/campaign.h"

class QLabel;

namespace olvar {

// The campaign's clock under the designed area: the date and time, the season, the moons and the
// daylight of the day.
class CampaignStatusBar : public QFrame {
    Q_OBJECT
  public:
    explicit CampaignStatusBar(QWidget* parent = nullptr);
    void showClock(const Campaign& campaign);

    QLabel* lblCampaignDate = nullptr;
    QLabel* lblCampaignSeason = nullptr;
    QLabel* lblCampaignMoons = nullptr;
    QLabel* lblCampaignDaylight = nullptr;
};

}  // namespace olvar
