// SPDX-License-Identifier: MIT
#include "window/tools/campaign_dialogs/campaign_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/campaign_file.h"
#include "campaign/campaign_setup.h"
#include "common/numbers.h"
#include "ports/messages.h"
#include "window/controls/form_pieces.h"
#include "window/tools/campaign_dialogs/campaign_room.h"

namespace olvar {

namespace {

// Builds the campaign form and carries its edits back to the CampaignRoom it is given. New, Open
// and Stop Using act on the room at once; fill() then loads the fields from the room's clock and
// keeps the strings it put there. On OK, apply() compares the fields with those strings, reads the
// changed ones into a copy of the campaign and hands the copy to the room. OK closes the dialog
// only when apply() returns true.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Degrees, used for both ends of the range: apply() refuses 90.5 and -90.5 alike.
constexpr double kMaxLatitude = 90.0;

}  // namespace

CampaignDialog::CampaignDialog(CampaignRoom& room, QWidget* parent) : QDialog(parent), room_(room) {
    setObjectName(QStringLiteral("dlgCampaign"));
    setWindowTitle(tr("Campaign"));
    resize(560, 520);
    lblCampaignFile = objectNamed(new QLabel(this), "lblCampaignFile");
    lblCampaignFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdCampaignNew = objectNamed(new QPushButton(tr("&New\u2026"), this), "cmdCampaignNew");
    cmdCampaignOpen = objectNamed(new QPushButton(tr("&Open\u2026"), this), "cmdCampaignOpen");
    cmdCampaignClose = objectNamed(new QPushButton(tr("&Stop Using"), this), "cmdCampaignClose");
    txtCampaignDate = objectNamed(new QLineEdit(this), "txtCampaignDate");
    txtCampaignDate->setPlaceholderText(tr("YEAR-MONTH-DAY HH:MM"));
    txtCampaignDate->setAccessibleName(tr("Date and time"));
    txtCampaignLatitude = objectNamed(new QLineEdit(this), "txtCampaignLatitude");
    txtCampaignLatitude->setAccessibleName(tr("Latitude"));
    txtCampaignText = objectNamed(new QPlainTextEdit(this), "txtCampaignText");
    txtCampaignText->setAccessibleName(tr("Calendar, moons and daylight"));
    txtCampaignText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtCampaignText->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* files = new QHBoxLayout;
    files->addWidget(lblCampaignFile, 1);
    files->addWidget(cmdCampaignNew);
    files->addWidget(cmdCampaignOpen);
    files->addWidget(cmdCampaignClose);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Date and time:"), txtCampaignDate);
    fields->addRow(tr("&Latitude (north +):"), txtCampaignLatitude);
    QLabel* textLabel =
        captionFor(txtCampaignText, tr("Calendar, &moons and daylight (the campaign file):"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdCampaignOk = objectNamed(buttons->button(QDialogButtonBox::Ok), "cmdCampaignOk");
    // Enter accepts the dialog, never makes a new campaign.
    for (QPushButton* each : {cmdCampaignNew, cmdCampaignOpen, cmdCampaignClose})
        each->setAutoDefault(false);
    cmdCampaignOk->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(fields);
    layout->addWidget(textLabel);
    layout->addWidget(txtCampaignText, 1);
    layout->addWidget(buttons);

    // A cancelled or failed choice returns false and leaves the fields as typed. A new campaign
    // refills them, which drops edits not yet confirmed with OK.
    connect(cmdCampaignNew, &QPushButton::clicked, this, [this] {
        if (room_.newCampaign()) fill();
    });
    connect(cmdCampaignOpen, &QPushButton::clicked, this, [this] {
        if (room_.openCampaign()) fill();
    });
    connect(cmdCampaignClose, &QPushButton::clicked, this, [this] {
        room_.closeCampaign();
        fill();
    });
    // A false from apply() keeps the dialog open with the typed text still there to correct.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fill();
}

// Sets both the fields and the shown strings that apply() compares them with. The two must be set
// together, or an untouched field would count as edited.
void CampaignDialog::fill() {
    const CampaignClock& clock = room_.clock();
    const bool active = clock.active();
    lblCampaignFile->setText(active ? qs(clock.path()) : tr("No campaign in use"));
    cmdCampaignClose->setEnabled(active);
    for (QWidget* field :
         {static_cast<QWidget*>(txtCampaignDate), static_cast<QWidget*>(txtCampaignLatitude),
          static_cast<QWidget*>(txtCampaignText)})
        field->setEnabled(active);
    // Cleared first, so that without a campaign the fields are set to empty rather than keeping
    // the values of the one just closed.
    shownDate_.clear();
    shownLatitude_.clear();
    shownText_.clear();
    if (active) {
        const Campaign& campaign = clock.campaign();
        shownDate_ = qs(dateKey(dateOfDay(campaign.calendar, campaign.day)) + " " +
                        minuteText(campaign.minute));
        // A campaign without a latitude leaves the field empty. The empty string is then the one
        // compared with, so apply() does not try to read it as a number.
        if (campaign.latitude) shownLatitude_ = qs(numberText(*campaign.latitude));
        shownText_ = qs(campaignText(campaign));
    }
    txtCampaignDate->setText(shownDate_);
    txtCampaignLatitude->setText(shownLatitude_);
    txtCampaignText->setPlainText(shownText_);
}

void CampaignDialog::tell(const QString& why) {
    room_.messages().showMessage(why.toStdString());
}

// Works on a copy, so a field that cannot be read returns early with the room's campaign
// untouched, even if the fields before it were read well.
bool CampaignDialog::apply() {
    const CampaignClock& clock = room_.clock();
    // Without a campaign there is nothing to write, and OK just closes the dialog.
    if (!clock.active()) return true;
    Campaign campaign = clock.campaign();
    // The text first; the date and the latitude, when changed, over it.
    if (txtCampaignText->toPlainText() != shownText_) {
        const CampaignRead read = parseCampaign(txtCampaignText->toPlainText().toStdString());
        if (!read.ok()) {
            tell(tr("The campaign text cannot be read at line %1: %2")
                     .arg(read.line)
                     .arg(qs(read.error)));
            return false;
        }
        // The parsed text replaces the whole copy. The day, minute and latitude it holds stand
        // unless their own fields were changed too.
        campaign = read.campaign;
    }
    // Read with the copy's calendar, which is the new one if the text was edited as well. A date
    // typed together with a new calendar must therefore fit the new calendar.
    if (txtCampaignDate->text() != shownDate_) {
        const DateTimeRead date =
            readDateTime(campaign.calendar, txtCampaignDate->text().trimmed().toStdString());
        if (!date.error.empty()) {
            tell(tr("The date cannot be set: %1").arg(qs(date.error)));
            return false;
        }
        campaign.day = date.day;
        // A date typed without a time means minute 0 of that day, not the time the clock showed
        // before.
        campaign.minute = date.minute.value_or(0);
    }
    if (txtCampaignLatitude->text() != shownLatitude_) {
        // The flag tells text that is no number from a real 0. An emptied field also fails here,
        // so clearing a latitude that was shown is refused.
        bool number = false;
        const double latitude = txtCampaignLatitude->text().trimmed().toDouble(&number);
        if (!number || latitude < -kMaxLatitude || latitude > kMaxLatitude) {
            tell(tr("The latitude is a number of degrees from -90 to 90, not '%1'")
                     .arg(txtCampaignLatitude->text()));
            return false;
        }
        campaign.latitude = latitude;
        // Drops the daylight table when a latitude is typed, so that the old table does not stay
        // beside the new latitude.
        campaign.daylightTable.clear();
    }
    // OK without a real change succeeds here and does not have the room write the campaign again.
    if (campaign == clock.campaign()) return true;
    // The room tells the user about a failed write itself, so only the result is passed on.
    return room_.replaceCampaign(std::move(campaign));
}

}  // namespace olvar
