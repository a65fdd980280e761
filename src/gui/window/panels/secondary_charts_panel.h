// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include <QGroupBox>

#include "charts/chart_slots.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace olvar {

class WindowCommands;
struct WindowLayout;

// The "Secondary Charts" group: a roll button, the chart's name and a folder button for each of
// the social/culture, vegetation, water source and terrain charts, and the Weather button with
// the season list. The roll and folder buttons present the window's commands.
class SecondaryChartsPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit SecondaryChartsPanel(const WindowCommands& commands, QWidget* parent = nullptr);

    void showChartName(ChartSlot slot, const QString& name, const QString& path);

    // The chosen season and its name.
    Season season() const;
    QString seasonName() const;
    // Selects the season of this name, any case; spring when none has it.
    void selectSeasonNamed(const QString& name);
    void selectSeason(Season season);
    // The season list and the folder buttons: what reaches them from the menus is told in their
    // tooltips (a screen reader reads them as the description).
    void tellSeasonMenu(const QString& path);
    void tellBrowseMenu(ChartSlot slot, const QString& path);
    QComboBox* seasonBox() const { return seasons_; }

    void applyLayout(const WindowLayout& layout);

    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  signals:
    void chartFileDropped(olvar::ChartSlot slot, const std::string& path);
    void seasonChanged(olvar::Season season);

  private:
    QList<QWidget*> tabChain_;
    struct Row {
        ChartSlot slot = kSocialSlot;
        QPushButton* roll = nullptr;
        QLabel* name = nullptr;
        QPushButton* browse = nullptr;
        QString accessibleName;
    };
    Row* rowFor(ChartSlot slot);

    std::array<Row, 4> rows_;
    QPushButton* weather_ = nullptr;
    QComboBox* seasons_ = nullptr;
};

}  // namespace olvar
