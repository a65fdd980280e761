// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace olvar {

class CampaignRoom;

// Tools > Campaign: a new campaign, another one opened, or the one in use no longer used; its
// date and time and its latitude set; its calendar, moons and daylight edited in the campaign
// file's own text. OK writes the changes back, a text that cannot be read being told with its
// line.
class CampaignDialog : public QDialog {
    Q_OBJECT
  public:
    CampaignDialog(CampaignRoom& room, QWidget* parent = nullptr);

    // Reads the fields into the campaign and writes it back; false (the reason told) when a
    // field cannot be read or the file not written.
    bool apply();

    QLabel* lblCampaignFile = nullptr;
    QPushButton* cmdCampaignNew = nullptr;
    QPushButton* cmdCampaignOpen = nullptr;
    QPushButton* cmdCampaignClose = nullptr;
    QLineEdit* txtCampaignDate = nullptr;
    QLineEdit* txtCampaignLatitude = nullptr;
    QPlainTextEdit* txtCampaignText = nullptr;
    QPushButton* cmdCampaignOk = nullptr;

  private:
    // The fields show the campaign in use.
    void fill();
    void tell(const QString& why);

    CampaignRoom& room_;
    QString shownDate_;
    QString shownLatitude_;
    QString shownText_;
};

}  // namespace olvar
