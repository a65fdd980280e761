// SPDX-License-Identifier: MIT
#include "window/tools/campaign_dialogs/campaign_room.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

#include "campaign/campaign_setup.h"
#include "charts/chart_names.h"
#include "window/main/main_window.h"
#include "window/tools/campaign_dialogs/advance_time_dialog.h"
#include "window/tools/campaign_dialogs/campaign_dialog.h"
#include "window/tools/campaign_dialogs/campaign_status_bar.h"
#include "window/tools/campaign_dialogs/forecast_window.h"

namespace olvar {

namespace {

// Holds the window's CampaignClock and keeps the rest of the window in step with it. Menu actions,
// dialogs and finished results call into the room, which asks the clock for the change and passes
// the answer through told(). changed() then brings the status bar, the actions, the season box and
// the remembered path into line and emits campaignChanged for views such as the forecast.
// followSeason_ decides whether the season box is set from the date.
constexpr const char* kCampaignFilter =
    "Olvar Encounters Campaigns (*.campaign)|*.campaign|All Files (*.*)|*.*";

// The window is the parent and owns the action. Adding it to the window itself lets its shortcut
// work through the window and not just through a menu.
QAction* action(EncountersWindow& window, const char* name, const QString& text) {
    auto* created = new QAction(text, &window);
    created->setObjectName(QString::fromLatin1(name));
    created->setShortcutContext(Qt::WindowShortcut);
    window.addAction(created);
    return created;
}

}  // namespace

// The actions and the status bar must exist before the closing call to changed(), which uses them
// without a null check.
CampaignRoom::CampaignRoom(EncountersWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("campaignRoom"));
    actCampaign = action(window, "actCampaign", tr("&Campaign\u2026"));
    actForecast = action(window, "actForecast", tr("&Forecast\u2026"));
    actAdvanceTime = action(window, "actAdvanceTime", tr("&Advance Time\u2026"));
    actAdvanceTime->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    actGenerateMovesClock =
        action(window, "actGenerateMovesClock", tr("Generate &Moves the Clock"));
    actGenerateMovesClock->setCheckable(true);
    // Set before toggled is connected below, so that loading the setting does not write it
    // straight back.
    actGenerateMovesClock->setChecked(window.platform().readSetting(settings::kCampaign,
                                                                    settings::kGenerateMovesClock,
                                                                    "0") == "1");
    window.toolsMenu()->addAction(actCampaign);
    window.toolsMenu()->addAction(actForecast);
    window.rollMenu()->addSeparator();
    window.rollMenu()->addAction(actAdvanceTime);
    window.rollMenu()->addAction(actGenerateMovesClock);
    connect(actCampaign, &QAction::triggered, this, &CampaignRoom::openDialog);
    connect(actForecast, &QAction::triggered, this, &CampaignRoom::openForecast);
    connect(actAdvanceTime, &QAction::triggered, this, &CampaignRoom::openAdvanceTime);
    connect(actGenerateMovesClock, &QAction::toggled, this, [this](bool on) {
        window_.platform().writeSetting(settings::kCampaign, settings::kGenerateMovesClock,
                                        on ? "1" : "0");
    });

    bar_ = new CampaignStatusBar(&window);
    bar_->hide();
    window.setStatusBar(bar_);
    window.setResultClock(this);
    // A season the referee picks holds until the date's own season is picked again.
    connect(window.seasonBox(), &QComboBox::activated, this, [this] {
        // The activated signal comes from a user's pick and not from setCurrentText, so the room's
        // own updates of the box do not end the following. With winter as the date's season,
        // picking summer sets followSeason_ to false and picking winter again sets it to true.
        if (clock_.active())
            followSeason_ =
                window_.seasonBox()->currentText().toStdString() == seasonName(clock_.season());
    });

    const std::string remembered =
        window.platform().readSetting(settings::kCampaign, settings::kCampaignFile, "");
    // Startup restores the season of the last run after this; the date's is chosen when the
    // window first shows.
    window.installEventFilter(this);
    // One that cannot be opened now (a drive not attached) is told and still remembered.
    if (!remembered.empty() && told(clock_.open(remembered))) followSeason_ = true;
    // Passes false because changed() writes an empty path when no campaign is active, which would
    // wipe the remembered one after a failed open.
    changed(false);
}

CampaignRoom::~CampaignRoom() {
    if (window_.resultClock() == this) window_.setResultClock(nullptr);
}

Messages& CampaignRoom::messages() {
    return window_.platform();
}

// Acts on the window's first Show only, as it removes itself there; later shows leave the season
// box alone. The event is passed on, so the window still handles it.
bool CampaignRoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        window_.removeEventFilter(this);
        if (clock_.active() && followSeason_)
            window_.seasonBox()->setCurrentText(
                QString::fromStdString(seasonName(clock_.season())));
    }
    return QObject::eventFilter(watched, event);
}

bool CampaignRoom::generateMovesClock() const {
    return actGenerateMovesClock->isChecked();
}

// Turns the clock's error text into a result: an empty string is success, anything else is shown
// to the user and gives false.
bool CampaignRoom::told(const std::string& why) {
    if (why.empty()) return true;
    window_.platform().showMessage(why);
    return false;
}

// Reads the state from clock_ rather than from its caller, so it can run after a failed change as
// well as a successful one. The signal comes last, when the bar, the actions and the setting
// already agree with the clock.
void CampaignRoom::changed(bool remember) {
    const bool active = clock_.active();
    bar_->setVisible(active);
    if (active) bar_->showClock(clock_.campaign());
    window_.barShownOrHidden();
    actForecast->setEnabled(active);
    actAdvanceTime->setEnabled(active);
    if (active && followSeason_)
        window_.seasonBox()->setCurrentText(QString::fromStdString(seasonName(clock_.season())));
    // After closeCampaign() the clock is inactive and the path written is empty, so the next run
    // opens no campaign.
    if (remember)
        window_.platform().writeSetting(settings::kCampaign, settings::kCampaignFile,
                                        active ? clock_.path() : std::string());
    emit campaignChanged();
}

// Asks for the calendar, then for the file. Cancelling either question, or a calendar that cannot
// be used, returns before clock_ is touched, so the campaign in use stays.
bool CampaignRoom::newCampaign() {
    const int calendar = window_.platform().chooseItem(
        "The calendar of the new campaign:",
        {"Gregorian, with the real moon", "Twelve months of thirty days",
         "The calendar of a campaign or calendar file\u2026"});
    if (calendar < 0) return false;
    // Choice 0 gives "gregorian" and choice 1 "thirty". Choice 2 also gets "thirty" here, but the
    // chosen file's path replaces it below.
    std::string from = calendar == 0 ? "gregorian" : "thirty";
    if (calendar == 2) {
        from =
            window_.platform().chooseOpenFile({"Choose the calendar", {}, kCampaignFilter, 1, {}});
        if (from.empty()) return false;
    }
    CampaignStart start = startCampaign(from, gregorianToday());
    if (!told(start.error)) return false;
    const std::string path = window_.platform().chooseSaveFile(
        {"New Campaign", "campaign.campaign", kCampaignFilter, 1, {}});
    if (path.empty()) return false;
    if (!told(clock_.create(path, std::move(start.campaign)))) return false;
    // A season picked by hand belonged to the campaign before; the new one begins with the box
    // following its date.
    followSeason_ = true;
    changed();
    return true;
}

bool CampaignRoom::openCampaign() {
    const std::string path = window_.platform().chooseOpenFile(
        {"Open Campaign", clock_.active() ? clock_.path() : std::string(), kCampaignFilter, 1, {}});
    return !path.empty() && openCampaignFile(path);
}

// A failed open returns before changed(), so the remembered path and the season following stay as
// they were.
bool CampaignRoom::openCampaignFile(const std::string& path) {
    if (!told(clock_.open(path))) return false;
    followSeason_ = true;
    changed();
    return true;
}

void CampaignRoom::closeCampaign() {
    clock_.close();
    changed();
}

// changed() runs whether or not the write succeeded, so the window shows what the clock holds now
// and not what the caller asked for. moveClock(), pinForecast() and rerollForecast() do the same.
bool CampaignRoom::replaceCampaign(Campaign edited) {
    const bool saved = told(clock_.replace(std::move(edited)));
    changed();
    return saved;
}

bool CampaignRoom::moveClock(const ClockMove& move) {
    const bool saved = told(clock_.move(move));
    changed();
    return saved;
}

bool CampaignRoom::pinForecast(int days, double persistence) {
    const bool done = told(clock_.pinForecast(window_.session().store(), window_.session().random(),
                                              days, persistence));
    changed();
    return done;
}

bool CampaignRoom::rerollForecast(std::int64_t day, double persistence) {
    const bool done = told(
        clock_.reroll(window_.session().store(), window_.session().random(), day, persistence));
    changed();
    return done;
}

void CampaignRoom::placeJourney(Journey& journey) {
    if (!clock_.active()) return;
    // A copy, so that placing a journey cannot alter the clock's own campaign. The namespace is
    // spelled out below because the member of the same name hides the free function.
    Campaign campaign = clock_.campaign();
    olvar::placeJourney(journey, campaign, false, true);
}

void CampaignRoom::stamp(SessionResult& result, long long spanMinutes) {
    if (!clock_.active()) return;
    rtf::PieceReader& bodies = window_.session().bodies();
    // Pinned weather goes in before the result is stamped, and the stamp comes before the clock
    // moves. The result thus carries the date on which it began.
    if (result.kind == ResultKind::Weather) usePinnedWeather(result, clock_.campaign(), bodies);
    stampResult(result, clock_.campaign(), spanMinutes, bodies);
    // A journey moves the clock whatever the menu setting; a Generate result needs the action
    // checked. A journey of 4320 minutes is stamped at its start, then the clock goes on three
    // days. A span of 0 moves nothing.
    const bool moves = result.kind == ResultKind::Journey ||
                       (result.kind == ResultKind::Generate && generateMovesClock());
    if (moves && spanMinutes > 0) {
        told(clock_.advance(spanMinutes));
        changed();
    }
}

void CampaignRoom::openDialog() {
    CampaignDialog dialog(*this, &window_);
    dialog.exec();
}

void CampaignRoom::openAdvanceTime() {
    if (!clock_.active()) return;
    AdvanceTimeDialog dialog(&window_);
    if (dialog.exec() == QDialog::Accepted) moveClock(dialog.move());
}

void CampaignRoom::openForecast() {
    if (!clock_.active()) return;
    // Created on first use and kept, so opening the forecast again raises the same window instead
    // of adding a second one.
    if (forecast_ == nullptr) forecast_ = new ForecastWindow(*this, &window_);
    forecast_->show();
    forecast_->raise();
    forecast_->activateWindow();
}

}  // namespace olvar
