// SPDX-License-Identifier: MIT
#include "window/panels/secondary_charts_panel.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "charts/chart_names.h"
#include "window/commands/window_commands.h"
#include "window/controls/action_button.h"
#include "window/controls/control_factory.h"
#include "window/controls/elided_label.h"
#include "window/layout/layout_rule.h"
#include "window/layout/pixel_rect.h"
#include "window/panels/chart_drop.h"

namespace olvar {

namespace {

// Builds the four secondary chart rows from one table, followed by the weather button and the
// season list. Each row ties a chart slot to its roll button, name label and folder button, and
// later calls find the row again by that slot. Dropped files and season changes leave as signals;
// the panel loads nothing itself. Chart names and menu paths come back in through the show and
// tell methods.
struct RowDesign {
    ChartSlot slot;
    const char* rollName;
    const char* rollAccessible;
    const char* labelName;
    const char* labelAccessible;
    const char* browseName;
    const char* browseAccessible;
};

// The order sets the Tab order and must match the two arrays in applyLayout, which are paired with
// the rows by index: entry 0 is the social chart in all three.
constexpr std::array<RowDesign, 4> kRows{{
    {kSocialSlot, "cmdSecSocial", "Roll on the social/culture chart", "lblSecSocial",
     "Social/culture chart", "cmdSecSocialBrowse", "Choose the social/culture chart"},
    {kVegetationSlot, "cmdSecVeg", "Roll on the vegetation chart", "lblSecVeg", "Vegetation chart",
     "cmdSecVegBrowse", "Choose the vegetation chart"},
    {kWaterSlot, "cmdSecWater", "Roll on the water source chart", "lblSecWater",
     "Water source chart", "cmdSecWaterBrowse", "Choose the water source chart"},
    {kTerrainSlot, "cmdSecTerrain", "Roll on the terrain chart", "lblSecTerrain", "Terrain chart",
     "cmdSecTerrainBrowse", "Choose the terrain chart"},
}};

}  // namespace

// For each row the roll button comes before the folder button in the tab chain; the name labels
// are left out. The weather button and the season list close the chain.
SecondaryChartsPanel::SecondaryChartsPanel(const WindowCommands& commands, QWidget* parent)
    : QGroupBox(tr("Secondary Charts"), parent) {
    placeAsDesigned(this, "fraSecondary");
    setAccessibleName(title());

    const auto chain = [this](QWidget* next) { tabChain_.append(next); };
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowDesign& design = kRows[i];
        Row& row = rows_[i];
        row.slot = design.slot;
        // Kept without the chart's name, so that showChartName can build the full name afresh each
        // time instead of adding to the last one.
        row.accessibleName = tr(design.labelAccessible);
        row.roll = actionButton(this, design.rollName, commands.roll(design.slot),
                                tr(design.rollAccessible));
        row.name = named(new ElidedLabel(QStringLiteral("(none)"), this), design.labelName,
                         row.accessibleName + QStringLiteral(": (none)"));
        makeValueBox(row.name, Qt::AlignLeft);
        row.browse = folderButton(this, design.browseName, tr(design.browseAccessible));

        // A copy that the drop handler can capture by value, since the handler runs long after the
        // loop.
        const ChartSlot slot = design.slot;
        presentActionByIcon(row.browse, commands.chooseChart(slot));
        const auto dropped = [this, slot](const std::string& path) {
            emit chartFileDropped(slot, path);
        };
        // Two targets share one handler, so a drop on the button or on the label reports the same
        // slot.
        new ChartDropTarget(row.browse, dropped);
        new ChartDropTarget(row.name, dropped);
        chain(row.roll);
        chain(row.browse);
    }

    weather_ = actionButton(this, "cmdSecWeather", commands.weather, tr("Roll the weather"));
    seasons_ = named(new QComboBox(this), "cmbSecWeather", tr("Season"));
    // A screen reader on Unix names a list box by its entry ("Spring"): the description says
    // what the entry is.
    seasons_->setAccessibleDescription(tr("Season"));
    seasons_->setToolTip(tr("Season of the weather"));
    for (const Season season : kSeasons)
        seasons_->addItem(QString::fromStdString(olvar::seasonName(season)), seasonNumber(season));
    // Set before the signal is connected, so filling the list does not emit seasonChanged.
    seasons_->setCurrentIndex(0);
    // This signal comes for changes made in code as well as by the user, so selectSeason and
    // selectSeasonNamed also emit seasonChanged, but only when the index really changes.
    connect(seasons_, &QComboBox::currentIndexChanged, this,
            [this] { emit seasonChanged(season()); });
    chain(weather_);
    chain(seasons_);
}

// Gives null for a slot that has no row here; callers must check for it and then do nothing.
SecondaryChartsPanel::Row* SecondaryChartsPanel::rowFor(ChartSlot slot) {
    for (Row& row : rows_)
        if (row.slot == slot) return &row;
    return nullptr;
}

void SecondaryChartsPanel::showChartName(ChartSlot slot, const QString& name, const QString& path) {
    Row* row = rowFor(slot);
    if (row == nullptr) return;
    row->name->setText(name);
    row->name->setToolTip(QDir::toNativeSeparators(path));
    row->name->setAccessibleName(row->accessibleName + QStringLiteral(": ") + name);
}

// Reads the number stored with the entry, not its index or text. With no entry selected the data
// converts to 0, and a number that names no season falls back to spring.
Season SecondaryChartsPanel::season() const {
    return seasonFromNumber(seasons_->currentData().toInt()).value_or(kSpring);
}

QString SecondaryChartsPanel::seasonName() const {
    return seasons_->currentText();
}

void SecondaryChartsPanel::selectSeasonNamed(const QString& name) {
    // MatchFixedString ignores case, so "winter" finds "Winter". An unknown name gives -1, which
    // max turns into 0, the first entry.
    seasons_->setCurrentIndex(std::max(0, seasons_->findText(name, Qt::MatchFixedString)));
}

void SecondaryChartsPanel::selectSeason(Season season) {
    // Looks for the number stored with each entry, so it does not depend on the order of the list;
    // a missing one selects the first entry.
    seasons_->setCurrentIndex(std::max(0, seasons_->findData(seasonNumber(season))));
}

void SecondaryChartsPanel::tellSeasonMenu(const QString& path) {
    seasons_->setToolTip(tr("Season of the weather (%1)").arg(path));
}

void SecondaryChartsPanel::tellBrowseMenu(ChartSlot slot, const QString& path) {
    if (Row* row = rowFor(slot))
        row->browse->setToolTip(row->browse->accessibleName() + QStringLiteral(" (") + path +
                                QLatin1Char(')'));
}

// Places the group, the folder buttons, the labels and the season list. The roll buttons and the
// weather button are not touched and keep their geometry.
void SecondaryChartsPanel::applyLayout(const WindowLayout& layout) {
    setGeometry(pixelRect(layout.fraSecondary));
    // Pointers into the layout, used only during this call. Both arrays must keep the order of the
    // row table, or a row would take another row's place.
    const std::array<const TwipsRect*, 4> browse{&layout.cmdSecSocialBrowse,
                                                 &layout.cmdSecVegBrowse, &layout.cmdSecWaterBrowse,
                                                 &layout.cmdSecTerrainBrowse};
    const std::array<const TwipsRect*, 4> names{&layout.lblSecSocial, &layout.lblSecVeg,
                                                &layout.lblSecWater, &layout.lblSecTerrain};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].browse->setGeometry(pixelRect(*browse[i]));
        rows_[i].name->setGeometry(pixelRect(*names[i]));
    }
    seasons_->setGeometry(pixelRect(layout.cmbSecWeather));
}

}  // namespace olvar
