/*
 * Adds the action that asks for a journey in a dialog, rolls it and shows the result in the
 * window. Each journey shown leaves its document and its parameters text in one record that the
 * window owns. The parameters are handed out later only while the view's RTF still equals that
 * document, so nothing has to clear the record when another result takes its place.
 */
#include "window/journey_action.h"

#include <QAction>
#include <QKeySequence>

#include "journeys/journey_document.h"
#include "journeys/journey_roll.h"
#include "output/result_document.h"
#include "view/result_view.h"
#include "window/frm_encounters.h"
#include "window/journey_dialog.h"

namespace olvar {

namespace {

// The last journey shown, kept with the action: its document tells whether the view still shows
// it.
class JourneyRecord : public QObject {
  public:
    explicit JourneyRecord(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("journeyRecord"));
    }
    std::string document;
    std::string parameters;
};

// The record is found by its name: it is a plain QObject, without a meta-object of its own.
JourneyRecord* findRecord(const frmEncounters& window) {
    // The cast is unchecked, so no other direct child of the window may carry this name.
    return static_cast<JourneyRecord*>(
        window.findChild<QObject*>(QStringLiteral("journeyRecord"), Qt::FindDirectChildrenOnly));
}

JourneyRecord& recordOf(frmEncounters& window) {
    if (JourneyRecord* found = findRecord(window)) return *found;
    // Made for the first journey and reused after that; the window deletes it as its parent.
    return *new JourneyRecord(&window);
}

void openJourneyDialog(frmEncounters& window) {
    JourneyDialog dialog(window.charts(), window.platform(), window.currentSeason(), &window);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.saveSettings();
    showJourney(window, dialog.journey(window.platform().clockTicks()));
}

}  // namespace

QAction* createJourneyAction(frmEncounters& window) {
    auto* action = new QAction(QObject::tr("&Journey\u2026"), &window);
    action->setObjectName(QStringLiteral("actJourney"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window] { openJourneyDialog(window); });
    return action;
}

void showJourney(frmEncounters& window, const Journey& journey) {
    const std::string body = journeyBody(rollJourney(window.charts(), journey));
    JourneyRecord& record = recordOf(window);
    // This has to equal what the view's rtf() returns after showBody, or shownJourneyParameters
    // would not recognise the journey.
    record.document = resultDocument(body);
    record.parameters = journeyParametersText(journey);
    window.showBody(body);
}

std::string shownJourneyParameters(const frmEncounters& window) {
    const JourneyRecord* record = findRecord(window);
    // Empty before the first journey and once the view holds a different document.
    if (!record || window.rtbEncounters->rtf() != record->document) return {};
    return record->parameters;
}

}  // namespace olvar
