// SPDX-License-Identifier: MIT
#include "window/tools/journey/journey_action.h"

#include <QAction>
#include <QKeySequence>

#include "campaign/journey_calendar.h"
#include "window/main/main_window.h"
#include "window/tools/journey/journey_dialog.h"

namespace olvar {

namespace {

// Opens the journey dialog from a window action and turns an accepted journey into the shown and
// logged result. The dialog's values are saved first, then the journey is built with the current
// clock ticks and passed to showJourney. That function also takes a journey from other callers,
// and works with or without a result clock.
void openJourneyDialog(EncountersWindow& window) {
    JourneyDialog dialog(window.session().store(), window.platform(), window.currentSeason(),
                         &window);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.saveSettings();
    showJourney(window, dialog.journey(window.platform().clockTicks()));
}

}  // namespace

QAction* createJourneyAction(EncountersWindow& window) {
    auto* action = new QAction(QObject::tr("&Journey\u2026"), &window);
    action->setObjectName(QStringLiteral("actJourney"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    action->setShortcutContext(Qt::WindowShortcut);
    // Qt honours an action's shortcut only once the action belongs to a widget.
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window] { openJourneyDialog(window); });
    return action;
}

// The journey's season is the report's weather; its plan, in the journey line, takes the place of
// one movement and one hours text.
void showJourney(EncountersWindow& window, const Journey& journey) {
    // A copy, so the clock can work on it while the caller's journey stays as it was.
    Journey placed = journey;
    ResultClock* clock = window.resultClock();
    // Must come before the roll, which uses the placed journey.
    if (clock != nullptr) clock->placeJourney(placed);
    SessionResult result = window.session().journey(placed).result;
    // Stamped before it is shown and recorded, so the view and the log get the same stamped
    // result.
    if (clock != nullptr) clock->stamp(result, journeyMinutes(placed));
    window.showResult(result);
    window.recordResult(result);
}

std::string shownJourneyParameters(const EncountersWindow& window) {
    return window.shownResult().parameters.journey;
}

}  // namespace olvar
