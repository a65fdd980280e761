// SPDX-License-Identifier: MIT
#include "window/tools/journey/journey_dialog.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "charts/chart_names.h"
#include "common/numbers.h"
#include "journeys/day_plan.h"
#include "journeys/journey_document.h"
#include "journeys/journey_random.h"
#include "ports/settings_store.h"
#include "window/controls/form_pieces.h"

namespace olvar {

namespace {

namespace keys = journey_settings;

// Builds the journey form, fills it from the stored settings and turns its widgets back into a
// Journey. The day plan lives only in the table, where each row holds a mode box and an hours box
// that are read back on demand. Adding, removing or moving a row, changing hours, applying a
// preset or typing a seed runs refresh(), which shows the first problem found and enables OK only
// when there is none. The caller reads the journey and saves the settings after the dialog is
// accepted.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The charts Generate rolls on, in the order the message names them.
constexpr std::array<ChartSlot, 5> kNeededSlots{kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot,
                                                kTerrainSlot};

// Gives the names of the needed charts that have no rows, joined by ", " in kNeededSlots order. An
// empty text means that nothing is missing, which is how refresh() reads it.
std::string missingCharts(const ChartStore& store) {
    std::string missing;
    for (const ChartSlot slot : kNeededSlots) {
        if (!store.charts[slot].rows.empty()) continue;
        if (!missing.empty()) missing += ", ";
        // Trimmed so that padding in a chart name does not show inside the sentence.
        missing += QString::fromStdString(ChartName(slot)).trimmed().toStdString();
    }
    return missing;
}

}  // namespace

// Creates all the widgets, then lays them out, loads the values and connects the signals, in that
// order. The store and the settings are kept as references, so both must outlive the dialog.
JourneyDialog::JourneyDialog(const ChartStore& store, SettingsStore& settings, Season windowSeason,
                             QWidget* parent)
    : QDialog(parent), store_(store), settings_(settings) {
    setObjectName(QStringLiteral("dlgJourney"));
    setWindowTitle(tr("Journey"));

    spnJourneyDays = objectNamed(new QSpinBox(this), "spnJourneyDays");
    spnJourneyDays->setRange(1, kMaxJourneyDays);
    tedJourneyStart = objectNamed(new QTimeEdit(this), "tedJourneyStart");
    tedJourneyStart->setDisplayFormat(QStringLiteral("HH:mm"));

    tblJourneyPlan = objectNamed(new QTableWidget(0, 2, this), "tblJourneyPlan");
    tblJourneyPlan->setHorizontalHeaderLabels({tr("Mode"), tr("Hours")});
    tblJourneyPlan->horizontalHeader()->setStretchLastSection(true);
    tblJourneyPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblJourneyPlan->setSelectionMode(QAbstractItemView::SingleSelection);
    tblJourneyPlan->setAccessibleName(tr("Day plan"));
    cmdJourneyAdd = objectNamed(new QPushButton(tr("&Add"), this), "cmdJourneyAdd");
    cmdJourneyRemove = objectNamed(new QPushButton(tr("&Remove"), this), "cmdJourneyRemove");
    cmdJourneyUp = objectNamed(new QPushButton(tr("&Up"), this), "cmdJourneyUp");
    cmdJourneyDown = objectNamed(new QPushButton(tr("Do&wn"), this), "cmdJourneyDown");
    cmbJourneyPreset = objectNamed(new QComboBox(this), "cmbJourneyPreset");
    // Added in planPresets() order with nothing in between, because the preset button uses the
    // box's index to look up the same list.
    for (const PlanPreset& preset : planPresets())
        cmbJourneyPreset->addItem(qs(std::string(preset.name) + ": " + dayPlanText(preset.plan)));
    cmdJourneyPreset = objectNamed(new QPushButton(tr("Use &preset"), this), "cmdJourneyPreset");

    cmbJourneySeason = objectNamed(new QComboBox(this), "cmbJourneySeason");
    // The season's number travels as item data; both the preselection below and journey() go by it
    // and not by the position in the box.
    for (const Season season : kSeasons)
        cmbJourneySeason->addItem(qs(seasonName(season)), seasonNumber(season));
    spnJourneyPersistence = objectNamed(new QDoubleSpinBox(this), "spnJourneyPersistence");
    spnJourneyPersistence->setRange(0.0, 1.0);
    spnJourneyPersistence->setDecimals(2);
    spnJourneyPersistence->setSingleStep(0.05);
    chkJourneySocial = objectNamed(new QCheckBox(tr("Soc&ial/Culture"), this), "chkJourneySocial");
    chkJourneyVeg = objectNamed(new QCheckBox(tr("&Vegetation"), this), "chkJourneyVeg");
    chkJourneyWater = objectNamed(new QCheckBox(tr("Wa&ter Source"), this), "chkJourneyWater");
    chkJourneyTerrain = objectNamed(new QCheckBox(tr("Terrai&n"), this), "chkJourneyTerrain");
    txtJourneySeed = objectNamed(new QLineEdit(this), "txtJourneySeed");
    // Limits the box to ten digits but not to 32 bits: 9999999999 can still be typed, so
    // typedSeed() checks the range.
    txtJourneySeed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,10}")), txtJourneySeed));
    txtJourneySeed->setPlaceholderText(tr("from the clock"));
    lblJourneyProblem = objectNamed(new QLabel(this), "lblJourneyProblem");
    lblJourneyProblem->setWordWrap(true);
    bbxJourney = objectNamed(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "bbxJourney");

    auto* planButtons = new QVBoxLayout;
    for (QPushButton* button : {cmdJourneyAdd, cmdJourneyRemove, cmdJourneyUp, cmdJourneyDown})
        planButtons->addWidget(button);
    // Takes up the spare height, keeping the four buttons together at the top beside the table.
    planButtons->addStretch();
    auto* planRow = new QHBoxLayout;
    planRow->addWidget(tblJourneyPlan);
    planRow->addLayout(planButtons);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(cmbJourneyPreset, 1);
    presetRow->addWidget(cmdJourneyPreset);
    auto* daily = new QHBoxLayout;
    for (QCheckBox* box : {chkJourneySocial, chkJourneyVeg, chkJourneyWater, chkJourneyTerrain})
        daily->addWidget(box);

    auto* form = new QFormLayout;
    form->addRow(tr("&Days:"), spnJourneyDays);
    form->addRow(tr("Start ti&me:"), tedJourneyStart);
    // A row of a layout gets no buddy of its own: the label's mnemonic goes to the plan's table.
    QLabel* planLabel = captionFor(tblJourneyPlan, tr("Day p&lan:"), this);
    form->addRow(planLabel, planRow);
    form->addRow(QString(), presetRow);
    form->addRow(tr("&Season:"), cmbJourneySeason);
    form->addRow(tr("Weat&her persistence:"), spnJourneyPersistence);
    form->addRow(tr("Daily rolls:"), daily);
    form->addRow(tr("S&eed:"), txtJourneySeed);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblJourneyProblem);
    layout->addWidget(bbxJourney);

    // The remembered values; anything unreadable falls back to the defaults.
    const auto read = [&](const char* key, const char* fallback) {
        return settings_.readSetting(keys::kSection, key, fallback);
    };
    const double days = readNumber(read(keys::kDays, "1"));
    // The range is tested before the cast, so a stored 0 gives 1 day, while 2.7 is cut to 2.
    spnJourneyDays->setValue(days >= 1 && days <= kMaxJourneyDays ? static_cast<int>(days) : 1);
    // 360 is 06:00 in minutes after midnight. A stored 07:45 is 465, which splits into 465 / 60 =
    // 7 and 465 % 60 = 45.
    const int start = parseClockTime(read(keys::kStart, "06:00")).value_or(360);
    tedJourneyStart->setTime(QTime(start / 60, start % 60));
    PlanOutcome plan = parseDayPlan(read(keys::kPlan, ""));
    // A stored plan that does not parse is replaced as a whole by the first preset. setPlan()
    // calls refresh(), which reads nearly every field, so all the widgets must exist by now.
    setPlan(plan.error.empty() ? plan.plan : planPresets().front().plan);
    const double persistence = readNumber(read(keys::kPersistence, "0.5"));
    spnJourneyPersistence->setValue(persistence >= 0 && persistence <= 1 ? persistence : 0.5);
    const std::string dailyRolls = read(keys::kDaily, "");
    const auto hasWord = [&](const char* word) {
        // Commas around both the list and the word make it match whole words only: "veg" is found
        // in "social,veg" but not in "vegetation". A space after a comma would stop the match.
        return ("," + dailyRolls + ",").find(std::string(",") + word + ",") != std::string::npos;
    };
    chkJourneySocial->setChecked(hasWord("social"));
    chkJourneyVeg->setChecked(hasWord("veg"));
    chkJourneyWater->setChecked(hasWord("water"));
    chkJourneyTerrain->setChecked(hasWord("terrain"));
    // The seed is not remembered: the same seed again would give the same journey without a
    // word. A stored one from earlier runs is left alone.
    const int seasonIndex = cmbJourneySeason->findData(seasonNumber(windowSeason));
    // findData gives -1 for a season that is not in the box; the first entry is then taken.
    cmbJourneySeason->setCurrentIndex(seasonIndex < 0 ? 0 : seasonIndex);

    connect(cmdJourneyAdd, &QPushButton::clicked, this, [this] {
        // The new row goes below the current one, or at the end when there is none: with row 1
        // current it becomes row 2. It starts as four hours of moving.
        const int row = tblJourneyPlan->currentRow() < 0 ? tblJourneyPlan->rowCount()
                                                         : tblJourneyPlan->currentRow() + 1;
        addSegment(Segment{SegmentMode::Moving, 4}, row);
        tblJourneyPlan->selectRow(row);
        refresh();
    });
    connect(cmdJourneyRemove, &QPushButton::clicked, this, [this] {
        // Without a current row there is nothing to remove.
        if (tblJourneyPlan->currentRow() >= 0)
            tblJourneyPlan->removeRow(tblJourneyPlan->currentRow());
        refresh();
    });
    connect(cmdJourneyUp, &QPushButton::clicked, this, [this] { moveSegment(-1); });
    connect(cmdJourneyDown, &QPushButton::clicked, this, [this] { moveSegment(1); });
    connect(cmdJourneyPreset, &QPushButton::clicked, this, [this] {
        const int index = cmbJourneyPreset->currentIndex();
        // setPlan() replaces the whole table and refreshes by itself.
        if (index >= 0) setPlan(planPresets()[static_cast<std::size_t>(index)].plan);
    });
    connect(txtJourneySeed, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(bbxJourney, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bbxJourney, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The refresh inside setPlan() ran before the persistence, the daily rolls and the season were
    // loaded, so the finished form is checked once more.
    refresh();
}

// Inserts a row and fills it with its two editors. The row may be 0 up to the row count, where the
// count itself appends. It does not refresh, so a caller can add several rows and check them once.
void JourneyDialog::addSegment(const Segment& segment, int row) {
    tblJourneyPlan->insertRow(row);
    auto* mode = new QComboBox;
    mode->addItem(tr("moving"));
    mode->addItem(tr("still"));
    // Index 1 must stay "still", since segmentAt() reads the mode by position and not by its
    // translated text.
    mode->setCurrentIndex(segment.mode == SegmentMode::Still ? 1 : 0);
    auto* hours = new QDoubleSpinBox;
    // The box clamps what it is given, so a segment of 0.1 hours would appear as 0.25.
    hours->setRange(0.25, kHoursPerDay);
    hours->setDecimals(2);
    hours->setSingleStep(1.0);
    hours->setValue(segment.hours);
    // Connected after the value is set; otherwise filling the box would run refresh() while the
    // new row still has no editors.
    connect(hours, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
    // The table takes ownership of both editors, which is why they are made without a parent, and
    // deletes them with their row.
    tblJourneyPlan->setCellWidget(row, 0, mode);
    tblJourneyPlan->setCellWidget(row, 1, hours);
}

// Reads the editors of one row. A row without them reads as moving for 0 hours instead of failing.
Segment JourneyDialog::segmentAt(int row) const {
    const auto* mode = qobject_cast<QComboBox*>(tblJourneyPlan->cellWidget(row, 0));
    const auto* hours = qobject_cast<QDoubleSpinBox*>(tblJourneyPlan->cellWidget(row, 1));
    return Segment{mode && mode->currentIndex() == 1 ? SegmentMode::Still : SegmentMode::Moving,
                   hours ? hours->value() : 0.0};
}

std::vector<Segment> JourneyDialog::plan() const {
    std::vector<Segment> segments;
    segments.reserve(static_cast<std::size_t>(tblJourneyPlan->rowCount()));
    for (int row = 0; row < tblJourneyPlan->rowCount(); ++row) segments.push_back(segmentAt(row));
    return segments;
}

// Empties the table first, then appends in the given order and checks once at the end, so
// half-built plans are not judged.
void JourneyDialog::setPlan(const std::vector<Segment>& segments) {
    tblJourneyPlan->setRowCount(0);
    for (const Segment& segment : segments) addSegment(segment, tblJourneyPlan->rowCount());
    refresh();
}

// Moves the current row by one step, -1 up or 1 down, and does nothing without a current row or
// past either end.
void JourneyDialog::moveSegment(int by) {
    const int row = tblJourneyPlan->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= tblJourneyPlan->rowCount()) return;
    // Read before the removal, because the row's editors are deleted with it and have to be built
    // anew at the target.
    const Segment moved = segmentAt(row);
    tblJourneyPlan->removeRow(row);
    // The target needs no correction after the removal. Moving row 1 down gives target 2: the old
    // row 2 has slid to 1, and inserting at 2 lands behind it.
    addSegment(moved, target);
    // The selection follows the segment, so pressing the button again moves the same one further.
    tblJourneyPlan->selectRow(target);
    refresh();
}

// The tests form a chain, so only the first problem is shown: missing charts, then the journey
// itself, then the seed. The seed needs its own test because journey() quietly replaces an
// unusable one with a clock seed. The 0 passed there stands in for the clock, as that journey is
// only checked and not rolled.
void JourneyDialog::refresh() {
    std::string problem;
    if (const std::string missing = missingCharts(store_); !missing.empty())
        problem = "A journey needs charts with rows for: " + missing + ".";
    else if (const std::string wrong = journeyProblem(journey(0)); !wrong.empty())
        problem = "The journey cannot start: " + wrong + ".";
    else if (!txtJourneySeed->text().isEmpty() && !typedSeed())
        problem = "The journey cannot start: the seed must be 0 to 4294967295.";
    lblJourneyProblem->setText(qs(problem));
    lblJourneyProblem->setVisible(!problem.empty());
    // OK is the only way to accept the dialog's values, so disabling it keeps a journey with a
    // known problem from being started.
    bbxJourney->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
}

// Builds the journey afresh from the widgets at each call and changes nothing, so refresh() and
// saveSettings() can use it too.
Journey JourneyDialog::journey(std::uint64_t clockTicks) const {
    Journey journey;
    journey.days = spnJourneyDays->value();
    const QTime start = tedJourneyStart->time();
    // Minutes after midnight, so 07:45 becomes 7 * 60 + 45 = 465.
    journey.startMinute = start.hour() * 60 + start.minute();
    journey.plan = plan();
    // Spring is taken when the entry's data is not a valid season number.
    journey.season = seasonFromNumber(cmbJourneySeason->currentData().toInt()).value_or(kSpring);
    journey.persistence = spnJourneyPersistence->value();
    // The slots are added in this fixed order, whatever order the boxes were ticked in, and
    // saveSettings() writes them in the same order.
    if (chkJourneySocial->isChecked()) journey.dailySlots.push_back(kSocialSlot);
    if (chkJourneyVeg->isChecked()) journey.dailySlots.push_back(kVegetationSlot);
    if (chkJourneyWater->isChecked()) journey.dailySlots.push_back(kWaterSlot);
    if (chkJourneyTerrain->isChecked()) journey.dailySlots.push_back(kTerrainSlot);
    // A usable typed seed wins, 0 included; an empty or unusable one gives way to the clock.
    journey.seed = typedSeed().value_or(journeySeedFromClock(clockTicks));
    return journey;
}

// Empty when the box is empty, holds no number or goes beyond 32 bits. Callers that must tell an
// empty box from a wrong seed have to look at the text as well, as refresh() does.
std::optional<std::uint32_t> JourneyDialog::typedSeed() const {
    bool typed = false;
    const qulonglong seed = txtJourneySeed->text().toULongLong(&typed);
    // 4294967295 still passes and 4294967296 does not, so the cast below cannot lose digits.
    if (!typed || seed > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

void JourneyDialog::saveSettings() const {
    // The clock reading only affects the seed, and the seed is not written, so 0 will do.
    const Journey values = journey(0);
    settings_.writeSetting(keys::kSection, keys::kDays, std::to_string(values.days));
    settings_.writeSetting(keys::kSection, keys::kStart, clockTimeText(values.startMinute));
    settings_.writeSetting(keys::kSection, keys::kPlan, dayPlanText(values.plan));
    settings_.writeSetting(keys::kSection, keys::kPersistence, numberText(values.persistence));
    std::string daily;
    for (const ChartSlot slot : values.dailySlots) {
        // Joined by bare commas, the form the constructor searches; the words must also be the
        // ones it looks for. With no box ticked the text is empty, which clears an earlier choice.
        if (!daily.empty()) daily += ',';
        daily += dailyRollWord(slot);
    }
    settings_.writeSetting(keys::kSection, keys::kDaily, daily);
}

}  // namespace olvar
