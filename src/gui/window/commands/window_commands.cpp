// SPDX-License-Identifier: MIT
#include "window/commands/window_commands.h"

#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include "output/button_states.h"
#include "session/result_commands.h"

namespace olvar {

namespace {

// Makes the window's actions once, finds them again by die size, roll variety, chart slot or
// season, and switches them on and off as the state changes. The constructor builds the actions
// through the two helpers here, with the WindowCommands object as parent, so Qt deletes them
// together with it. Fixed tables describe the dice and open-ended rolls, and an entry's position
// in its table is also its position in the member array that the lookups read. The two follow()
// overloads then copy state into the actions, each covering its own set.
QAction* command(QObject* parent, const char* name, const QString& text, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    // With no caption set, Qt derives the icon text from the menu text, so an entry's iconText()
    // is still not empty.
    if (!caption.isEmpty()) action->setIconText(caption);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// A command only a menu entry presents.
QAction* entry(QObject* parent, const char* name, const QString& text,
               const QKeySequence& shortcut = {}) {
    return command(parent, name, text, QString(), shortcut);
}

// One fixed die as plain constant data. The text goes through tr() when the action is made, while
// the caption is shown as it stands.
struct DieCommand {
    const char* name;
    int size;
    const char* text;
    const char* caption;
};

// The length must match dice_, since the constructor and die() use one index for both. The sizes
// must differ, because die() returns the first match.
constexpr std::array<DieCommand, 8> kDice{{
    {"actionDie4", 4, "Roll a four-sided die", "4"},
    {"actionDie6", 6, "Roll a six-sided die", "6"},
    {"actionDie8", 8, "Roll an eight-sided die", "8"},
    {"actionDie10", 10, "Roll a ten-sided die", "10"},
    {"actionDie12", 12, "Roll a twelve-sided die", "12"},
    {"actionDie20", 20, "Roll a twenty-sided die", "20"},
    {"actionDie30", 30, "Roll a thirty-sided die", "30"},
    {"actionDiePercent", 100, "Roll percentile dice", "%"},
}};

// The same for an open-ended roll, with the variety as the key in place of a size.
struct OpenEndedCommand {
    const char* name;
    std::int16_t variety;
    const char* text;
    const char* caption;
};

// The captions are arrows outside Latin-1, so they need a different conversion from the dice
// captions.
constexpr std::array<OpenEndedCommand, 3> kOpenEnded{{
    {"actionOpenEnded", 1, "Open-ended roll", "\u2195"},
    {"actionHighOpenEnded", 2, "High open-ended roll", "\u2191"},
    {"actionLowOpenEnded", 3, "Low open-ended roll", "\u2193"},
}};

}  // namespace

// Each pointer is set once here and stays valid as long as this object keeps its children. The
// object names are fixed strings outside tr(), so they do not change with the language.
WindowCommands::WindowCommands(QObject* parent) : QObject(parent) {
    openRegion = entry(this, "actionOpenRegion", tr("&Open Region\u2026"), QKeySequence::Open);
    chooseMain = entry(this, "actionChooseMainChart", tr("&Main Chart\u2026"));
    chooseSocial = entry(this, "actionChooseSocialChart", tr("&Social/Culture Chart\u2026"));
    chooseVegetation = entry(this, "actionChooseVegetationChart", tr("&Vegetation Chart\u2026"));
    chooseWater = entry(this, "actionChooseWaterChart", tr("W&ater Source Chart\u2026"));
    chooseTerrain = entry(this, "actionChooseTerrainChart", tr("&Terrain Chart\u2026"));
    weatherCharts = entry(this, "actionWeatherCharts", tr("&Weather Charts\u2026"));
    universalMonsters =
        entry(this, "actionUniversalMonsters", tr("Universal &Monsters Chart\u2026"));
    universalAnimals = entry(this, "actionUniversalAnimals", tr("Universal &Animals Chart\u2026"));
    quit = entry(this, "actionQuit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The role tells Qt outright which entry this is, so that macOS can move it to the application
    // menu without guessing from the translated text.
    quit->setMenuRole(QAction::QuitRole);

    generate = command(this, "actionGenerate", tr("&Generate Encounters"), tr("&Generate"));
    // Has no shortcut, because the next action owns the standard Copy key. Two enabled actions
    // with the same key in one window would be ambiguous to Qt, and neither would be triggered.
    copyResult = command(this, "actionCopyResult", tr("&Copy"), tr("&Copy"));
    copy = command(this, "actionCopy", tr("&Copy"), tr("&Copy"), QKeySequence::Copy);
    copyMarkdown =
        command(this, "actionCopyMarkdown", tr("Copy as &Markdown"), tr("Copy as &Markdown"));
    print = command(this, "actionPrint", tr("&Print\u2026"), tr("&Print"), QKeySequence::Print);
    save = command(this, "actionSave", tr("&Save Result\u2026"), tr("&Save"), QKeySequence::Save);
    clear = command(this, "actionClear", tr("C&lear"), tr("C&lear"));

    undo = entry(this, "actionUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = entry(this, "actionRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    pin = entry(this, "actionPin", tr("&Pin Result"), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Qt flips the check before it emits triggered, so a handler already sees the new state.
    pin->setCheckable(true);
    note = entry(this, "actionNote", tr("&Note\u2026"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));

    back = entry(this, "actionBack", tr("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    forward = entry(this, "actionForward", tr("&Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    history =
        entry(this, "actionHistory", tr("History &Panel"), QKeySequence(Qt::CTRL | Qt::Key_H));
    history->setCheckable(true);

    // Captions carry mnemonics of their own, as the buttons share one window: Save has S, so
    // Social takes O, and Water takes A, which leaves W for Weather.
    social = command(this, "actionSocial", tr("&Social/Culture"), tr("S&ocial"));
    vegetation = command(this, "actionVegetation", tr("&Vegetation"), tr("&Veg"));
    water = command(this, "actionWater", tr("W&ater Source"), tr("W&ater"));
    terrain = command(this, "actionTerrain", tr("&Terrain"), tr("Terrai&n"));
    weather = command(this, "actionWeather", tr("Wea&ther"), tr("&Weather"));
    // An action group is exclusive by default, so checking one season unchecks the one before. No
    // season is checked here.
    auto* oneSeason = new QActionGroup(this);
    const std::array<std::pair<const char*, QString>, 4> seasonEntries{{
        {"actionSeasonSpring", tr("&Spring")},
        {"actionSeasonSummer", tr("S&ummer")},
        {"actionSeasonAutumn", tr("&Autumn")},
        {"actionSeasonWinter", tr("&Winter")},
    }};
    // season() finds an entry by its position in kSeasons, so seasonEntries must list the seasons
    // in that same order.
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        seasons[i] = entry(this, seasonEntries[i].first, seasonEntries[i].second);
        seasons[i]->setCheckable(true);
        oneSeason->addAction(seasons[i]);
    }

    chartFiles = entry(this, "actionChartFiles", tr("&Chart Files"), QKeySequence::HelpContents);
    about = entry(this, "actionAbout", tr("&About Olvar Encounters"));
    about->setMenuRole(QAction::AboutRole);
    zoomIn = entry(this, "actionZoomIn", tr("Zoom In"));
    // setShortcuts replaces the whole list, so the standard keys are named again beside Ctrl+=,
    // which zooms in without Shift where plus is a shifted key.
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = entry(this, "actionZoomOut", tr("Zoom Out"), QKeySequence::ZoomOut);

    for (std::size_t i = 0; i < kDice.size(); ++i)
        dice_[i] =
            command(this, kDice[i].name, tr(kDice[i].text), QString::fromLatin1(kDice[i].caption));
    // Each arrow takes three bytes in UTF-8; fromLatin1 would show them as three separate
    // characters.
    for (std::size_t i = 0; i < kOpenEnded.size(); ++i)
        openEnded_[i] = command(this, kOpenEnded[i].name, tr(kOpenEnded[i].text),
                                QString::fromUtf8(kOpenEnded[i].caption));
    clearTotal = command(this, "actionClearTotal", tr("Clear the total"), QStringLiteral("C"));
    bonus = command(this, "actionBonus", tr("Add a bonus"), QStringLiteral("+"));
    penalty = command(this, "actionPenalty", tr("Subtract a penalty"), QStringLiteral("-"));
    customDie =
        command(this, "actionCustomDie", tr("Roll a die of any size"), QStringLiteral("dX"));
    customDice = command(this, "actionCustomDice", tr("Roll several dice of any size"),
                         QStringLiteral("XdY"));
    copyDiceResult = entry(this, "actionCopyDiceResult", tr("Copy the dice result"));
    copyDiceTotal = entry(this, "actionCopyDiceTotal", tr("Copy the dice total"));

    // Until the first state arrives, as the window starts: nothing to roll on, no result, no
    // result to go back to.
    follow(ButtonStates{});
    // Both calls use the actions through their pointers, so they must come after the actions have
    // been made.
    follow(ResultCommandStates{});
}

// Searches the table by number of sides: die(20) matches index 5 and returns dice_[5], and
// die(100) gives the percentile dice. A size outside the table, such as 7, gives null.
QAction* WindowCommands::die(int size) const {
    for (std::size_t i = 0; i < kDice.size(); ++i)
        if (kDice[i].size == size) return dice_[i];
    return nullptr;
}

// The variety is matched by value and is not an index: openEnded(2) returns openEnded_[1]. An
// unknown variety gives null.
QAction* WindowCommands::openEnded(std::int16_t variety) const {
    for (std::size_t i = 0; i < kOpenEnded.size(); ++i)
        if (kOpenEnded[i].variety == variety) return openEnded_[i];
    return nullptr;
}

// The main slot gives null here although chooseChart() answers it, so a caller going through the
// slots must check the result.
QAction* WindowCommands::roll(ChartSlot slot) const {
    switch (slot) {
        case kSocialSlot:
            return social;
        case kVegetationSlot:
            return vegetation;
        case kWaterSlot:
            return water;
        case kTerrainSlot:
            return terrain;
        default:
            return nullptr;
    }
}

QAction* WindowCommands::chooseChart(ChartSlot slot) const {
    switch (slot) {
        case kMainSlot:
            return chooseMain;
        case kSocialSlot:
            return chooseSocial;
        case kVegetationSlot:
            return chooseVegetation;
        case kWaterSlot:
            return chooseWater;
        case kTerrainSlot:
            return chooseTerrain;
        default:
            return nullptr;
    }
}

// Unlike the other lookups this one does not return null: a season that is not in kSeasons gets
// the first entry.
QAction* WindowCommands::season(Season season) const {
    for (std::size_t i = 0; i < kSeasons.size(); ++i)
        if (kSeasons[i] == season) return seasons[i];
    return seasons.front();
}

// Sets only the enabled flags. Buttons presenting these actions need no call of their own, since
// they listen to each action's changed signal.
void WindowCommands::follow(const ButtonStates& states) {
    generate->setEnabled(states.generate);
    // One flag drives the three ways of copying, so they are enabled and disabled together.
    for (QAction* copying : {copyResult, copy, copyMarkdown}) copying->setEnabled(states.copy);
    print->setEnabled(states.print);
    save->setEnabled(states.save);
    clear->setEnabled(states.clear);
    social->setEnabled(states.social);
    vegetation->setEnabled(states.veg);
    water->setEnabled(states.water);
    terrain->setEnabled(states.terrain);
}

void WindowCommands::follow(const ResultCommandStates& states) {
    back->setEnabled(states.back);
    forward->setEnabled(states.forward);
    undo->setEnabled(states.undo.has_value());
    // The optional decides both the enabling and the name: holding "pin" it gives "&Undo pin", and
    // when empty the plain "&Undo" returns, so no old name stays behind.
    undo->setText(states.undo ? tr("&Undo %1").arg(QString::fromStdString(*states.undo))
                              : tr("&Undo"));
    redo->setEnabled(states.redo.has_value());
    redo->setText(states.redo ? tr("&Redo %1").arg(QString::fromStdString(*states.redo))
                              : tr("&Redo"));
    // Pin and Note share one condition, while the check mark and the wording below are set even
    // when both are disabled.
    pin->setEnabled(states.markable);
    note->setEnabled(states.markable);
    {
        // Showing the mark is not the user pinning.
        const QSignalBlocker quiet(pin);
        pin->setChecked(states.pinned);
    }
    // Whether a note exists changes only the wording, not whether the entry is enabled.
    note->setText(states.noted ? tr("Edit &Note\u2026") : tr("&Note\u2026"));
}

}  // namespace olvar
