#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;

namespace olvar {

struct WindowLayout;

// The "Secondary Charts" group: a roll button, the chart's name and a folder button for each of
// the social/culture, vegetation, water source and terrain charts, and the Weather button with
// the season list. Slots are the chart slot numbers 2 to 5.
class SecondaryChartsPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit SecondaryChartsPanel(QWidget* parent = nullptr);

    void setRollEnabled(std::int16_t slot, bool enabled);
    void showChartName(std::int16_t slot, const QString& name, const QString& path);

    // The season number (1 spring to 4 winter) and its name.
    std::int16_t season() const;
    QString seasonName() const;
    // Selects the season of this name, any case; spring when none has it.
    void selectSeasonNamed(const QString& name);

    void applyLayout(const WindowLayout& layout);

    // The controls in the order Tab visits them.
    const QList<QWidget*>& tabChain() const { return tabChain_; }

  signals:
    void rollRequested(std::int16_t slot);
    void weatherRequested();
    void browseRequested(std::int16_t slot);
    void chartFileDropped(std::int16_t slot, const std::string& path);

  private:
    QList<QWidget*> tabChain_;
    struct Row {
        std::int16_t slot = 0;
        QPushButton* roll = nullptr;
        QLabel* name = nullptr;
        QPushButton* browse = nullptr;
        QString accessibleName;
    };
    Row* rowFor(std::int16_t slot);

    std::array<Row, 4> rows_;
    QPushButton* weather_ = nullptr;
    QComboBox* seasons_ = nullptr;
};

}  // namespace olvar
