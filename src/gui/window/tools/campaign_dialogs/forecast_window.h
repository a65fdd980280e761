// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace olvar {

class CampaignRoom;

// The forecast in a small window of its own: the weather pinned from the clock's day on, a day a
// row; Pin rolls the days not yet pinned of the next N on their seasons' charts, Re-roll rolls the
// selected day again with the pinned days after it following on. It follows the campaign.
class ForecastWindow : public QWidget {
    Q_OBJECT
  public:
    ForecastWindow(CampaignRoom& room, QWidget* parent = nullptr);
    void refresh();

    QTreeWidget* tvwForecast = nullptr;
    QSpinBox* spnForecastDays = nullptr;
    QDoubleSpinBox* spnForecastPersistence = nullptr;
    QPushButton* cmdForecastPin = nullptr;
    QPushButton* cmdForecastReroll = nullptr;

  private:
    CampaignRoom& room_;
};

}  // namespace olvar
