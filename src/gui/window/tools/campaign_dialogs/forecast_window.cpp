// SPDX-License-Identifier: MIT
#include "window/tools/campaign_dialogs/forecast_window.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "campaign/campaign_setup.h"
#include "journeys/journey.h"
#include "window/controls/form_pieces.h"
#include "window/tools/campaign_dialogs/campaign_room.h"
#include "window/tools/tool_window.h"

namespace olvar {

namespace {

// Lists the pinned weather from the clock's day on and passes requests to pin or re-roll days to
// the CampaignRoom. The buttons do not update the list themselves: the room changes the campaign
// and emits campaignChanged, and refresh() rebuilds the rows from the clock. Each row carries its
// day number under kDayRole, which is how a row is named to the room and found again after a
// rebuild.
constexpr int kDayRole = Qt::UserRole;
constexpr int kMaxDays = 366;
constexpr int kDefaultDays = 7;

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it.
ForecastWindow::ForecastWindow(CampaignRoom& room, QWidget* parent)
    : QWidget(parent, Qt::Window), room_(room) {
    setObjectName(QStringLiteral("frmForecast"));
    setWindowTitle(tr("Forecast"));
    resize(520, 360);
    tvwForecast = objectNamed(new QTreeWidget(this), "tvwForecast");
    tvwForecast->setHeaderLabels({tr("Date"), tr("Season"), tr("Weather")});
    tvwForecast->setRootIsDecorated(false);
    tvwForecast->setWordWrap(true);
    tvwForecast->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvwForecast->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    spnForecastDays = objectNamed(new QSpinBox(this), "spnForecastDays");
    // Set before the value, since a spin box clamps to its range and by default stops at 99.
    spnForecastDays->setRange(1, kMaxDays);
    spnForecastDays->setValue(kDefaultDays);
    spnForecastDays->setAccessibleName(tr("Days"));
    spnForecastPersistence = objectNamed(new QDoubleSpinBox(this), "spnForecastPersistence");
    spnForecastPersistence->setRange(0.0, 1.0);
    spnForecastPersistence->setSingleStep(0.1);
    // Starts from the persistence a new Journey has, so both begin alike. The box rounds it to its
    // two decimals.
    spnForecastPersistence->setValue(Journey{}.persistence);
    spnForecastPersistence->setAccessibleName(tr("Persistence"));
    cmdForecastPin = objectNamed(new QPushButton(tr("&Pin"), this), "cmdForecastPin");
    cmdForecastReroll = objectNamed(new QPushButton(tr("&Re-roll Day"), this), "cmdForecastReroll");

    auto* controls = new QHBoxLayout;
    controls->addWidget(captionFor(spnForecastDays, tr("&Days:"), this));
    controls->addWidget(spnForecastDays);
    controls->addWidget(captionFor(spnForecastPersistence, tr("P&ersistence:"), this));
    controls->addWidget(spnForecastPersistence);
    controls->addWidget(cmdForecastPin);
    controls->addStretch(1);
    controls->addWidget(cmdForecastReroll);
    controls->addWidget(addCloseControls(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvwForecast, 1);
    layout->addLayout(controls);

    connect(cmdForecastPin, &QPushButton::clicked, this, [this] {
        room_.pinForecast(spnForecastDays->value(), spnForecastPersistence->value());
    });
    connect(cmdForecastReroll, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = tvwForecast->currentItem();
        // The call leads to refresh(), which deletes this item while the room is still working.
        // The day is read out as an argument beforehand, and the item must not be used after the
        // call.
        if (item != nullptr)
            room_.rerollForecast(item->data(0, kDayRole).toLongLong(),
                                 spnForecastPersistence->value());
    });
    connect(tvwForecast, &QTreeWidget::currentItemChanged, this,
            [this] { cmdForecastReroll->setEnabled(tvwForecast->currentItem() != nullptr); });
    connect(&room_, &CampaignRoom::campaignChanged, this, &ForecastWindow::refresh);
    placeBesideParent(this);
    // The signal reports changes only, so the first rows have to be filled in here.
    refresh();
}

void ForecastWindow::refresh() {
    const QTreeWidgetItem* current = tvwForecast->currentItem();
    // Taken before clear(), which deletes the items. The day number outlives them, while the
    // pointer would be left dangling.
    const qlonglong selected = current != nullptr ? current->data(0, kDayRole).toLongLong() : -1;
    // Kept apart from the number, so that the -1 above is never matched as if it were a selected
    // day.
    const bool hadSelection = current != nullptr;
    tvwForecast->clear();
    const CampaignClock& clock = room_.clock();
    cmdForecastPin->setEnabled(clock.active());
    if (clock.active()) {
        for (const ForecastDay& day : forecastFromClock(clock.campaign())) {
            auto* item = new QTreeWidgetItem(tvwForecast);
            item->setText(0, QString::fromStdString(day.date));
            item->setText(1, QString::fromStdString(day.season));
            // Lines are trimmed and blank ones dropped: "Rain", an empty line and "  Wind" become
            // "Rain; Wind" in the cell and two lines in the tooltip.
            QStringList lines;
            for (const QString& line : QString::fromStdString(day.weather).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty()) lines << line.trimmed();
            item->setText(2, lines.join(QStringLiteral("; ")));
            item->setToolTip(2, lines.join(QLatin1Char('\n')));
            item->setData(0, kDayRole, QVariant::fromValue<qlonglong>(day.day));
            // Selects the same day again, so it can be re-rolled several times in a row. If the
            // clock has moved past that day, no row matches.
            if (hadSelection && day.day == selected) tvwForecast->setCurrentItem(item);
        }
    }
    // Set once more after the rebuild, so the button is right even when the list came out empty.
    cmdForecastReroll->setEnabled(tvwForecast->currentItem() != nullptr);
}

}  // namespace olvar
