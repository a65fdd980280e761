// SPDX-License-Identifier: MIT
#include "window/tools/campaign/campaign_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "campaign/campaign_setup.h"

namespace olvar {

namespace {

// Shows a campaign's clock as one row of four read-only labels. The constructor creates them
// empty, and showClock fills them all from a single clockStatus result, so they agree with each
// other. Nothing here watches the campaign: showClock has to be called again after each change.
QLabel* part(const char* name, const char* accessible, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QString::fromLatin1(accessible));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

CampaignStatusBar::CampaignStatusBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("staCampaign"));
    setAccessibleName(QStringLiteral("Campaign clock"));
    setFrameShape(QFrame::StyledPanel);
    lblCampaignDate = part("lblCampaignDate", "Date and time", this);
    lblCampaignSeason = part("lblCampaignSeason", "Season", this);
    lblCampaignMoons = part("lblCampaignMoons", "Moons", this);
    lblCampaignDaylight = part("lblCampaignDaylight", "Daylight", this);
    lblCampaignMoons->setWordWrap(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(12);
    layout->addWidget(lblCampaignDate);
    layout->addWidget(lblCampaignSeason);
    // The only part with a stretch factor, so it takes the spare width while the others keep to
    // their text.
    layout->addWidget(lblCampaignMoons, 1);
    layout->addWidget(lblCampaignDaylight);
}

void CampaignStatusBar::showClock(const Campaign& campaign) {
    const ClockStatus status = clockStatus(campaign);
    lblCampaignDate->setText(qs(status.date + ", " + status.time));
    lblCampaignSeason->setText(qs(status.season));
    QStringList moons;
    for (const std::string& moon : status.moons) moons << qs(moon);
    lblCampaignMoons->setText(moons.join(QStringLiteral("; ")));
    // One moon to a line, for when the unwrapped label is too narrow to show them all. With no
    // moons both texts are empty.
    lblCampaignMoons->setToolTip(moons.join(QLatin1Char('\n')));
    lblCampaignDaylight->setText(qs(status.daylight));
}

}  // namespace olvar
