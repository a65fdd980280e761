// SPDX-License-Identifier: MIT
#include "window/tools/editor/chart_editor_action.h"

#include <array>
#include <string>
#include <vector>

#include <QAction>
#include <QCloseEvent>
#include <QLabel>

#include "charts/chart_names.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"
#include "window/tools/editor/chart_editor_window.h"

namespace olvar {

namespace {

// The places in the order the chooser lists them, and the number an editor is known by.
std::vector<editing::ChartPlace> allPlaces() {
    // The slots come before the seasons. The chooser's answer is used as an index into this list,
    // so the texts offered must be built in the same order.
    std::vector<editing::ChartPlace> places(kChartSlots.begin(), kChartSlots.end());
    places.insert(places.end(), kSeasons.begin(), kSeasons.end());
    return places;
}

// The two kinds of place keep their paths differently: a season's comes from the settings, with a
// default file when none is stored, while a slot's is the file name of the chart in the store. The
// result can be empty or name a file that does not exist, so both callers check.
std::string placePath(EncountersWindow& window, const editing::ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place))
        return window.platform().readSetting(settings::kFiles, settings::weatherKey(*season),
                                             defaultWeatherFile(*season));
    return window.session().store().charts[std::get<ChartSlot>(place)].fileName;
}

// Asks the editors of the window about their unsaved changes before it closes.
class CloseGuard : public QObject {
  public:
    // The window is both parent and watched object, so the guard is deleted along with it and the
    // reference stays valid for the guard's working life.
    explicit CloseGuard(EncountersWindow& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Close) {
            for (ChartEditorWindow* editor :
                 window_.findChildren<ChartEditorWindow*>(Qt::FindDirectChildrenOnly)) {
                // The first editor that refuses ends the round; the editors after it are not
                // asked, and those already saved stay saved.
                if (!editor->maySave()) {
                    // A close event starts out accepted, so returning true alone would hide it
                    // from the window but still let the close go on. Ignoring it is what keeps the
                    // window open.
                    event->ignore();
                    editor->raise();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    EncountersWindow& window_;
};

constexpr std::array<std::pair<const char*, ChartSlot>, 5> kNameBoxes{{
    {"lblMainChart", kMainSlot},
    {"lblSecSocial", kSocialSlot},
    {"lblSecVeg", kVegetationSlot},
    {"lblSecWater", kWaterSlot},
    {"lblSecTerrain", kTerrainSlot},
}};

}  // namespace

// Keeps to one editor for each place: an open one is raised with its edits untouched, so two
// editors cannot compete over the same chart.
ChartEditorWindow* openChartEditor(EncountersWindow& window, const editing::ChartPlace& place) {
    const int number = editing::placeNumber(place);
    for (ChartEditorWindow* open :
         window.findChildren<ChartEditorWindow*>(Qt::FindDirectChildrenOnly)) {
        if (editing::placeNumber(open->place()) == number) {
            open->show();
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    // The platform is passed twice because it fills two roles, asking questions and choosing
    // files. The last function runs after a save and has the main window load the written file
    // into the place it belongs to.
    ChartEditorServices services{
        window.session(), window.platform(), window.platform(),
        [&window] { return window.rollContext(); },
        [&window](const editing::ChartPlace& saved, const std::string& path) {
            if (const Season* season = std::get_if<Season>(&saved))
                window.reloadWeatherChart(*season, path);
            else
                window.reloadChart(std::get<ChartSlot>(saved), path);
        }};
    auto* editor = new ChartEditorWindow(std::move(services), place, &window);
    // A closed editor is destroyed, so the search above does not find it again and the next
    // opening reads the file afresh.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    const std::string path = placePath(window, place);
    if (!path.empty() && window.platform().fileExists(path)) {
        if (!editor->openFile(path)) {
            // openFile has already told the user why. The editor was not shown yet, so no close
            // event will delete it and it has to be deleted here.
            delete editor;
            return nullptr;
        }
    } else {
        editor->startNew();
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

QAction* createChartEditorAction(EncountersWindow& window) {
    auto* action = new QAction(QStringLiteral("Edit Chart\u2026"), &window);
    action->setObjectName(QStringLiteral("actEditChart"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] {
        const std::vector<editing::ChartPlace> places = allPlaces();
        std::vector<std::string> items;
        for (const editing::ChartPlace& place : places) {
            const std::string path = placePath(window, place);
            const bool exists = !path.empty() && window.platform().fileExists(path);
            items.push_back(editing::placeName(place) +
                            (exists ? " \u2014 " + path : std::string(" (a new chart)")));
        }
        const int chosen = window.platform().chooseItem("Edit which chart?", items);
        // Covers a negative answer, such as a chooser closed without a choice, and keeps the index
        // inside the list.
        if (chosen < 0 || chosen >= static_cast<int>(places.size())) return;
        openChartEditor(window, places[static_cast<std::size_t>(chosen)]);
    });

    for (const auto& [name, slot] : kNameBoxes) {
        auto* box = window.findChild<QLabel*>(QLatin1String(name));
        // A box that is absent from the window just goes without the menu entry.
        if (!box) continue;
        auto* edit = new QAction(QStringLiteral("Edit Chart\u2026"), box);
        edit->setObjectName(QStringLiteral("actEditChartFrom") + QLatin1String(name));
        box->addAction(edit);
        box->setContextMenuPolicy(Qt::ActionsContextMenu);
        QObject::connect(edit, &QAction::triggered, &window,
                         [&window, slot = slot] { openChartEditor(window, slot); });
    }
    new CloseGuard(window);
    return action;
}

}  // namespace olvar
