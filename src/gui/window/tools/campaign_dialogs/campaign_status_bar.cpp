// SPDX-License-Identifier: MIT
#include "window/tools/campaign_dialogs/campaign_status_bar.h"

#include <QGridLayout>
#include <QLabel>

#include "campaign/campaign_setup.h"
#include "window/controls/elided_label.h"

namespace olvar {

namespace {

// Cut with an ellipsis where the window is too narrow for it; the tooltip has it whole.
QLabel* part(const char* name, const char* accessible, QWidget* parent) {
    auto* label = new ElidedLabel(parent);
    // Lets the label shrink below the width of its text. Otherwise a long list of moons could set
    // the least width of the whole window.
    label->setMinimumWidth(1);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QString::fromLatin1(accessible));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The labels start without text; nothing is shown in them until showClock() is called.
CampaignStatusBar::CampaignStatusBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("staCampaign"));
    setAccessibleName(QStringLiteral("Campaign clock"));
    setFrameShape(QFrame::StyledPanel);
    lblCampaignDate = part("lblCampaignDate", "Date and time", this);
    lblCampaignSeason = part("lblCampaignSeason", "Season", this);
    lblCampaignMoons = part("lblCampaignMoons", "Moons", this);
    lblCampaignDaylight = part("lblCampaignDaylight", "Daylight", this);
    // Two lines: the date and time, then the season, the moons and the daylight.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(0);
    // The date spans all three columns, so its length does not widen the season column below it.
    layout->addWidget(lblCampaignDate, 0, 0, 1, 3);
    layout->addWidget(lblCampaignSeason, 1, 0);
    layout->addWidget(lblCampaignMoons, 1, 1);
    layout->addWidget(lblCampaignDaylight, 1, 2, Qt::AlignRight);
    // Spare width goes to the moons in the middle, which keeps the daylight at the right edge.
    layout->setColumnStretch(1, 1);
}

// Keeps no reference to the campaign, so it must be called again after each change;
// CampaignRoom::changed() does that.
void CampaignStatusBar::showClock(const Campaign& campaign) {
    const ClockStatus status = clockStatus(campaign);
    lblCampaignDate->setText(qs(status.date + ", " + status.time));
    lblCampaignDate->setToolTip(lblCampaignDate->text());
    lblCampaignSeason->setText(qs(status.season));
    // The same list is joined in two ways: moons "A" and "B" give "A; B" in the label and two
    // lines in the tooltip. Without moons both are empty.
    QStringList moons;
    for (const std::string& moon : status.moons) moons << qs(moon);
    lblCampaignMoons->setText(moons.join(QStringLiteral("; ")));
    lblCampaignMoons->setToolTip(moons.join(QLatin1Char('\n')));
    lblCampaignDaylight->setText(qs(status.daylight));
    lblCampaignDaylight->setToolTip(lblCampaignDaylight->text());
}

}  // namespace olvar
