// SPDX-License-Identifier: MIT
#include "window/main/weather_charts_dialog.h"

#include <array>
#include <utility>

#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "charts/chart_names.h"
#include "ports/file_dialogs.h"
#include "ports/settings_store.h"
#include "window/main/chart_location.h"
#include "window/settings/saved_state.h"

namespace olvar {

// Builds a non-modal dialog with one row per season: the name, the chart's path and a button that
// loads another chart. A click reads the remembered path, lets the user choose a file, passes it
// to loadChart and then redraws the row from the store and the settings. The dialog stays open
// after this function returns, so the store, the settings and the file dialogs passed in must
// outlive it; loadChart itself is copied into each button's handler.
void showWeatherChartsDialog(QWidget& parent, const ChartStore& store, SettingsStore& remembered,
                             FileDialogs& dialogs,
                             const std::function<void(Season, const std::string&)>& loadChart) {
    // The search goes by object name, so the name set below must stay the same as this one. A
    // closed dialog deletes itself and is then built anew, with fresh paths.
    if (auto* open = parent.findChild<QDialog*>(QStringLiteral("weatherChartsDialog"))) {
        open->raise();
        return;
    }
    auto* dialog = new QDialog(&parent);
    dialog->setObjectName(QStringLiteral("weatherChartsDialog"));
    dialog->setWindowTitle(QDialog::tr("Weather Charts"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(dialog);
    for (const Season season : kSeasons) {
        const QString name = QString::fromStdString(seasonName(season));
        const char* key = settings::weatherKey(season);
        // Season numbers start at 1: number 1 gives row 0 and the Spring caption. The row also
        // indexes the four captions, so a number outside 1 to 4 would read past them.
        const int row = seasonNumber(season) - 1;
        auto* path = new QLabel(dialog);
        path->setObjectName(QStringLiteral("weatherPath") + name);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Captures pointers and values, never references to locals, because the click handler
        // keeps a copy and runs it long after this loop has ended.
        const auto showPath = [charts = &store, settingsStore = &remembered, path, key, season] {
            const bool loaded = charts->weatherCharts[season].count() > 0;
            const QString file = QDir::toNativeSeparators(QString::fromStdString(
                settingsStore->readSetting(settings::kFiles, key, defaultWeatherFile(season))));
            path->setText(loaded ? file : QDialog::tr("%1 (not loaded)").arg(file));
        };
        showPath();
        // Each button has the mnemonic of its season.
        static constexpr std::array<const char*, 4> kLoadCaptions{
            "Load &Spring\u2026", "Load S&ummer\u2026", "Load &Autumn\u2026", "Load &Winter\u2026"};
        auto* load =
            new QPushButton(QDialog::tr(kLoadCaptions[static_cast<std::size_t>(row)]), dialog);
        load->setObjectName(QStringLiteral("weatherLoad") + name);
        load->setAccessibleName(QDialog::tr("Load the %1 weather chart").arg(name));
        // Without this, Enter in the dialog could press a load button, since buttons in a QDialog
        // are auto-default.
        load->setAutoDefault(false);
        QObject::connect(load, &QPushButton::clicked, dialog,
                         [settingsStore = &remembered, openDialogs = &dialogs, loadChart, season,
                          key, name, showPath] {
                             const std::string current = settingsStore->readSetting(
                                 settings::kFiles, key, defaultWeatherFile(season));
                             const std::string chosen = ChooseFile(
                                 *openDialogs, "Select " + name.toStdString() + " Weather Chart",
                                 current, kMiscellaneousChartFilter, 1);
                             if (chosen.empty()) return;
                             loadChart(season, chosen);
                             // Must follow loadChart: the label is read back from the store and
                             // the settings, so it shows what the load left there, not simply the
                             // chosen file.
                             showPath();
                         });
        auto* label = new QLabel(name, dialog);
        label->setBuddy(load);
        grid->addWidget(label, row, 0);
        grid->addWidget(path, row, 1);
        grid->addWidget(load, row, 2);
    }
    grid->setColumnStretch(1, 1);
    dialog->resize(560, dialog->sizeHint().height());
    dialog->show();
}

}  // namespace olvar
