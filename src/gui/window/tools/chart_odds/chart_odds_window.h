// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QWidget>

#include "charts/chart_record.h"
#include "session/session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace olvar {

// The Chart Odds window: for any loaded chart, the main chart's stretch figures at the top,
// then a table of its rows with the rolls that choose them, their chance drawn as a bar, the
// text as it will show and the hazards found in it. The still or moving column follows the
// party's option; the row the latest roll on the chart chose can be shown.
class ChartOddsWindow : public QWidget {
    Q_OBJECT
  public:
    // The party's state as a roll would take it now.
    using ContextSource = std::function<RollContext()>;

    // Shows the session's charts and its roller's latest rolls.
    ChartOddsWindow(const Session& session, ContextSource context, QWidget* parent = nullptr);

    // Reads the charts, the option and the latest roll again.
    void refresh();

    // Columns of the table.
    enum Column { kLineColumn, kRangeColumn, kChanceColumn, kTextColumn, kHazardColumn };

    QComboBox* cmbOddsChart = nullptr;
    QLabel* lblOddsStretch = nullptr;
    QCheckBox* chkOddsLastRoll = nullptr;
    QPushButton* cmdOddsEdit = nullptr;
    QTableWidget* tblOddsRows = nullptr;

  signals:
    // "Edit" was pressed for the chart on show: the slot's number (1 to 7), or 8 to 11 for the
    // seasons' weather charts.
    void editRequested(int chart);

  protected:
    bool event(QEvent* event) override;

  private:
    void fillChoices();
    void showChart();
    void showLastRoll();

    const ChartStore& store_;
    ContextSource context_;
    const ChartRoller& roller_;
};

}  // namespace olvar
