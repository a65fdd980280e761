// SPDX-License-Identifier: MIT
#include "window/commands/window_commands.h"

#include <QAction>
#include <QKeySequence>

#include "output/button_states.h"

namespace olvar {

namespace {

QAction* command(QObject* parent, const char* name, const QString& text, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setIconText(caption);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace

WindowCommands::WindowCommands(QObject* parent) : QObject(parent) {
    generate = command(this, "actionGenerate", tr("&Generate Encounters"), tr("&Generate"));
    copyResult = command(this, "actionCopyResult", tr("&Copy"), tr("&Copy"));
    copy = command(this, "actionCopy", tr("&Copy"), tr("&Copy"), QKeySequence::Copy);
    copyMarkdown =
        command(this, "actionCopyMarkdown", tr("Copy as &Markdown"), tr("Copy as &Markdown"));
    print = command(this, "actionPrint", tr("&Print\u2026"), tr("&Print"), QKeySequence::Print);
    save = command(this, "actionSave", tr("&Save Result\u2026"), tr("&Save"), QKeySequence::Save);
    clear = command(this, "actionClear", tr("C&lear"), tr("C&lear"));
    social = command(this, "actionSocial", tr("&Social/Culture"), tr("S&ocial"));
    vegetation = command(this, "actionVegetation", tr("&Vegetation"), tr("&Veg"));
    water = command(this, "actionWater", tr("W&ater Source"), tr("W&ater"));
    terrain = command(this, "actionTerrain", tr("&Terrain"), tr("Terrai&n"));
    weather = command(this, "actionWeather", tr("Wea&ther"), tr("&Weather"));
    // Until the first state arrives, as the window starts: nothing to roll on, no result.
    follow(ButtonStates{});
}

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

void WindowCommands::follow(const ButtonStates& states) {
    generate->setEnabled(states.generate);
    for (QAction* copying : {copyResult, copy, copyMarkdown}) copying->setEnabled(states.copy);
    print->setEnabled(states.print);
    save->setEnabled(states.save);
    clear->setEnabled(states.clear);
    social->setEnabled(states.social);
    vegetation->setEnabled(states.veg);
    water->setEnabled(states.water);
    terrain->setEnabled(states.terrain);
}

}  // namespace olvar
