// SPDX-License-Identifier: MIT
#include "window/panels/main_chart_panel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window/commands/window_commands.h"
#include "window/controls/action_button.h"
#include "window/controls/control_factory.h"
#include "window/controls/elided_label.h"
#include "window/controls/option_button.h"
#include "window/layout/layout_rule.h"
#include "window/layout/pixel_rect.h"
#include "window/panels/chart_drop.h"

namespace olvar {

MainChartPanel::MainChartPanel(const WindowCommands& commands, QWidget* parent)
    : QGroupBox(tr("Main Chart"), parent) {
    placeAsDesigned(this, "fraMainChart");
    setAccessibleName(title());

    chartName_ = named(new ElidedLabel(QStringLiteral("(none)"), this), "lblMainChart",
                       tr("Main chart: (none)"));
    makeValueBox(chartName_, Qt::AlignLeft);
    browse_ = folderButton(this, "cmdMainBrowse", tr("Choose the main chart"));
    presentActionByIcon(browse_, commands.chooseMain);

    still_ =
        named(new OptionButton(tr("St&ill"), this), "optMainStillMoving1", tr("Party is still"));
    moving_ =
        named(new OptionButton(tr("&Moving"), this), "optMainStillMoving2", tr("Party is moving"));
    moving_->setChecked(true);

    hours_ = named(new QComboBox(this), "cmbMainHours", tr("Hours"));
    hours_->setEditable(true);
    // Typing a number of hours does not add it to the list.
    hours_->setInsertPolicy(QComboBox::NoInsert);
    for (const int hours : {1, 2, 4, 6, 8}) hours_->addItem(QString::number(hours), hours);
    hours_->setCurrentIndex(hours_->findData(4));
    hours_->lineEdit()->setAccessibleName(tr("Hours"));
    hours_->setAccessibleDescription(tr("Hours"));
    hours_->lineEdit()->setAccessibleDescription(tr("Hours of the stretch Generate rolls"));

    hoursLabel_ = named(new QLabel(tr("ho&urs"), this), "lblMainHours", tr("hours"));
    hoursLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hoursLabel_->setBuddy(hours_);
    // The hours box overlaps the label's left end by design; the box stays on top.
    hoursLabel_->stackUnder(hours_);

    // Choosing still or moving suggests the hours: a resting party waits 2 hours, a moving one
    // travels 4, whatever was typed before.
    const auto suggestHours = [this] {
        hours_->setEditText(isStill() ? QStringLiteral("2") : QStringLiteral("4"));
    };
    connect(still_, &QRadioButton::clicked, this, suggestHours);
    connect(moving_, &QRadioButton::clicked, this, suggestHours);

    // A chart file dropped on the folder button or on the name beside it loads as if chosen.
    const auto dropped = [this](const std::string& path) { emit chartFileDropped(path); };
    new ChartDropTarget(browse_, dropped);
    new ChartDropTarget(chartName_, dropped);

    // Tab follows the screen, top to bottom: the chart's folder, still, moving, the hours, and
    // from the hours on to Generate.
    tabChain_ = {browse_, still_, moving_, hours_};
}

bool MainChartPanel::isStill() const {
    return still_->isChecked();
}

void MainChartPanel::setStill(bool still) {
    (still ? still_ : moving_)->setChecked(true);
}

QString MainChartPanel::hoursText() const {
    return hours_->currentText();
}

void MainChartPanel::setHoursText(const QString& hours) {
    hours_->setEditText(hours);
}

void MainChartPanel::showChartName(const QString& name, const QString& path) {
    chartName_->setText(name);
    chartName_->setToolTip(QDir::toNativeSeparators(path));
    chartName_->setAccessibleName(tr("Main chart: %1").arg(name));
}

void MainChartPanel::tellBrowseMenu(const QString& path) {
    browse_->setToolTip(browse_->accessibleName() + QStringLiteral(" (") + path + QLatin1Char(')'));
}

void MainChartPanel::applyLayout(const WindowLayout& layout) {
    setGeometry(pixelRect(layout.fraMainChart));
    browse_->setGeometry(pixelRect(layout.cmdMainBrowse));
    chartName_->setGeometry(pixelRect(layout.lblMainChart));
    hoursLabel_->setGeometry(pixelRect(layout.lblMainHours));
    hours_->setGeometry(pixelRect(layout.cmbMainHours));
}

QWidget* MainChartPanel::hoursBox() const {
    return hours_;
}

}  // namespace olvar
