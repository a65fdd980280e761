// SPDX-License-Identifier: MIT
#include "window/main/dice_bar_commands.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <QAction>

#include "common/numbers.h"
#include "ports/clipboard.h"
#include "ports/messages.h"
#include "session/session.h"
#include "window/commands/window_commands.h"
#include "window/panels/dice_bar_panel.h"

namespace olvar {

// Connects the dice commands to the session's dice bar when it is built, and afterwards acts only
// when a command is triggered. A roll takes one path: prompts give the numbers, the session rolls,
// and the outcome goes through one shared step that shows the message, refreshes the panel's
// captions and hands a result to the recorder. The panel, session, messages and clipboard are held
// by reference, so they must outlive this object.
DiceBarCommands::DiceBarCommands(const WindowCommands& c, DiceBarPanel& panel, Session& session,
                                 Messages& messages, Clipboard& clipboard,
                                 std::function<void(const SessionResult&)> record, QObject* parent)
    : QObject(parent), panel_(panel), session_(session) {
    DiceBar& diceBar = session.diceBar();
    const auto show = [&messages](const DiceMessage& message) {
        if (message) messages.showMessage(*message);
    };
    // The recorder is moved in here, so the parameter must not be used after this line. The
    // captions are refreshed before the result is recorded, and also when the outcome carries just
    // a message.
    const auto settled = [this, show, record = std::move(record)](const DiceOutcome& outcome) {
        show(outcome.message);
        showCaptions();
        if (outcome.result) record(*outcome.result);
    };
    // The prompts: a cancelled one gives the empty text, which reads as 0.
    const auto typed = [&messages](const char* text, const std::string& defaultText) {
        return readNumber(messages.prompt(text, defaultText));
    };
    // Asks for the die size; whether the roll goes on.
    const auto chooseDieSize = [&diceBar, typed, show] {
        // The prompt is prefilled with the last size, so accepting it unchanged repeats that die.
        const DiceChoice size =
            diceBar.chooseDieSize(typed("Die size", numberText(diceBar.lastDieSize())));
        show(size.message);
        // False stops the roll; the message, if there is one, has been shown by then.
        return size.goOn;
    };
    // The size is captured by value, because the loop variable is gone by the time a command is
    // triggered.
    for (const int size : {4, 6, 8, 10, 12, 20, 30, 100})
        connect(c.die(size), &QAction::triggered, this,
                [this, settled, size] { settled(session_.rollFixedDie(size)); });
    // The array fixes the element type; a bare {1, 2, 3} would be a list of int, narrowed on each
    // pass.
    for (const std::int16_t variety : std::array<std::int16_t, 3>{1, 2, 3})
        connect(c.openEnded(variety), &QAction::triggered, this,
                [this, settled, variety] { settled(session_.rollOpenEnded(variety)); });
    connect(c.bonus, &QAction::triggered, this,
            [this, typed, settled] { settled(session_.addBonus(typed("Bonus value", "0"))); });
    connect(c.penalty, &QAction::triggered, this,
            [this, typed, settled] { settled(session_.addPenalty(typed("Penalty value", "0"))); });
    connect(c.customDie, &QAction::triggered, this, [this, settled, chooseDieSize] {
        // When the size is refused, an empty outcome still goes through the shared step, which
        // then has no roll to record and just refreshes the captions.
        settled(chooseDieSize() ? session_.rollCustomDie() : DiceOutcome{});
    });
    connect(c.customDice, &QAction::triggered, this,
            [this, &diceBar, typed, show, settled, chooseDieSize] {
                const DiceChoice count = diceBar.chooseDieCount(
                    typed("Number of dice", numberText(diceBar.lastDieCount())));
                show(count.message);
                // The count is asked first, and && leaves out the die size prompt when the count
                // was refused.
                settled(count.goOn && chooseDieSize() ? session_.rollCustomDice() : DiceOutcome{});
            });
    connect(c.clearTotal, &QAction::triggered, this, [this] {
        // Clearing gives no outcome to settle, so the captions are refreshed directly.
        session_.diceBar().clearTotal();
        showCaptions();
    });
    connect(c.copyDiceResult, &QAction::triggered, this,
            [this, &clipboard] { clipboard.setClipboardText(panel_.resultText().toStdString()); });
    connect(c.copyDiceTotal, &QAction::triggered, this,
            [this, &clipboard] { clipboard.setClipboardText(panel_.totalText().toStdString()); });
    // Fills the captions before the first command, since the session may already hold rolls.
    showCaptions();
}

void DiceBarCommands::showCaptions() {
    // How the last roll was made, as its entry in the log gives it.
    const DiceBar& diceBar = session_.diceBar();
    const DiceBar::Roll& last = diceBar.lastRoll();
    const QString parts =
        diceBar.rollCount() > 0
            ? QString::fromStdString(diceRollLine({last.rolled, last.parts, {}, {}}))
            : QString();
    panel_.showCaptions(QString::fromStdString(diceBar.resultCaption()),
                        QString::fromStdString(diceBar.totalCaption()), parts);
}

}  // namespace olvar
