// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QAction;

namespace olvar {

class EncountersWindow;
struct Journey;

// Tools > Journey... (Ctrl+J): an action, owned by the window and added to it so that its
// shortcut works anywhere in the window, that opens the journey dialog and shows the journey as
// the result. Put it in a menu as well to give it a place.
QAction* createJourneyAction(EncountersWindow& window);

// Rolls the journey on the window's charts and shows its document as the result, with the
// journey's parameters for the printed report; the session log keeps it as one entry.
void showJourney(EncountersWindow& window, const Journey& journey);

// The parameters of the journey the view shows, for the printed report; the empty text when the
// view holds any other result.
std::string shownJourneyParameters(const EncountersWindow& window);

}  // namespace olvar
