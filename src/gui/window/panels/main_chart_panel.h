// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace olvar {

class WindowCommands;
struct WindowLayout;

// The "Main Chart" group: the main chart's name and folder button, still or moving, and the
// hours box. The folder button presents the window's command.
class MainChartPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit MainChartPanel(const WindowCommands& commands, QWidget* parent = nullptr);

    bool isStill() const;
    void setStill(bool still);
    QString hoursText() const;
    void setHoursText(const QString& hours);

    // The label shows the name, its tooltip the whole path; the name goes into the accessible
    // name too, so that a screen reader says which chart is loaded.
    void showChartName(const QString& name, const QString& path);
    // What reaches the folder button from the menus, told in its tooltip.
    void tellBrowseMenu(const QString& path);

    void applyLayout(const WindowLayout& layout);

    QWidget* hoursBox() const;
    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  signals:
    void chartFileDropped(const std::string& path);

  private:
    QList<QWidget*> tabChain_;
    QLabel* chartName_ = nullptr;
    QPushButton* browse_ = nullptr;
    QRadioButton* still_ = nullptr;
    QRadioButton* moving_ = nullptr;
    QComboBox* hours_ = nullptr;
    QLabel* hoursLabel_ = nullptr;
};

}  // namespace olvar
