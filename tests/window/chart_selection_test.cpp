// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "charts/chart_fixtures.h"
#include "menu_keys.h"
#include "output/button_states.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Checks the ways a chart gets into a slot: the folder buttons, the File > Charts entries and
// files dropped on a label or button. The kSelectors table feeds the parameterised suites, so one
// test body covers the main chart and the four secondary ones. A test writes a chart file into a
// fresh folder, hands its path to the window through a queued dialog answer or a sent drop, and
// compares the store, the label, the tooltip and the button states. Most expected button states
// are worked out from the store by buttonStates().
const std::string kMainHeader = "OlvarWorks - Encounter";
// Slots 2 to 5 share this header, so it tells a secondary chart from a main one but not which
// secondary kind it is.
const std::string kSecondaryHeader = "OlvarWorks - Secondary Encounter";

// One folder button with what it must ask and where the chosen chart goes.
struct Selector {
    const char* button;
    // The number slotFromNumber() takes, 1 to 5, and not an index into kSelectors.
    std::int16_t slot;
    const char* title;
    const char* filter;
    const char* label;
    const char* rollButton;  // the button that needs the slot; none for the main chart
    const char* menuEntry;   // its entry in File > Charts
};

// Other tests pick rows by index, from 0 for the main chart to 4 for terrain, so a new or moved
// row changes what they test. Each slot number is the index plus 1.
const Selector kSelectors[] = {
    {"cmdMainBrowse", 1, "Select Main Chart file",
     "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*", "lblMainChart", nullptr,
     "actionChooseMainChart"},
    {"cmdSecSocialBrowse", 2, "Select Secondary Chart file for Social/Culture",
     "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*", "lblSecSocial",
     "cmdSecSocial", "actionChooseSocialChart"},
    {"cmdSecVegBrowse", 3, "Select Secondary Chart file for Vegetation",
     "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*", "lblSecVeg",
     "cmdSecVeg", "actionChooseVegetationChart"},
    {"cmdSecWaterBrowse", 4, "Select Secondary Chart file for Water Source",
     "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*", "lblSecWater",
     "cmdSecWater", "actionChooseWaterChart"},
    {"cmdSecTerrainBrowse", 5, "Select Secondary Chart file for Terrain",
     "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*", "lblSecTerrain",
     "cmdSecTerrain", "actionChooseTerrainChart"},
};

// GoogleTest finds this through the type's namespace and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Selector& s, std::ostream* os) {
    *os << s.button;
}

class ChartSelection : public WindowTest {
  protected:
    // A chart file of the slot's kind with one row, or with the header alone.
    std::string writeChart(const Selector& s, const std::string& name, bool withRow = true) {
        std::vector<std::string> lines{s.slot == 1 ? kMainHeader : kSecondaryHeader};
        // A main row has two range ends before its text, a secondary row just one.
        if (withRow) lines.push_back(s.slot == 1 ? "10,5,Wolves" : "10,Bears");
        return dir.writeLines(name, lines);
    }
    // A file the slot refuses: the header of the other kind.
    std::string writeWrongKind(const Selector& s, const std::string& name) {
        // The row fits the swapped header, so the file is a well-formed chart of the other kind
        // and only its kind can get it refused.
        return dir.writeLines(name, {s.slot == 1 ? kSecondaryHeader : kMainHeader,
                                     s.slot == 1 ? "10,Bears" : "10,5,Wolves"});
    }
    // The answer must be queued before the click, because the dialog is asked during it. An empty
    // answer stands for a cancel.
    void choose(const Selector& s, const std::string& answer) {
        platform.fake.openAnswers.push_back(answer);
        control<QPushButton>(s.button)->click();
    }
    QString label(const Selector& s) { return control<QLabel>(s.label)->text(); }
    QString tooltip(const Selector& s) { return control<QLabel>(s.label)->toolTip(); }
    const ChartRecord& slot(const Selector& s) {
        // The reference points into the session's store, so it shows the slot's present content
        // after each load.
        return session.store().charts[*slotFromNumber(s.slot)];
    }
    // The buttons that follow the charts and the result.
    ButtonStates shownStates() {
        // Read from the widgets themselves, so a comparison with buttonStates() shows whether the
        // window has caught up with the store.
        ButtonStates states;
        states.generate = button("cmdEGenerate")->isEnabled();
        states.social = button("cmdSecSocial")->isEnabled();
        states.veg = button("cmdSecVeg")->isEnabled();
        states.water = button("cmdSecWater")->isEnabled();
        states.terrain = button("cmdSecTerrain")->isEnabled();
        states.copy = button("cmdECopy")->isEnabled();
        states.save = button("cmdESave")->isEnabled();
        states.print = button("cmdEPrint")->isEnabled();
        states.clear = button("cmdEClear")->isEnabled();
        return states;
    }
    bool rollEnabled(const Selector& s) {
        // The main chart has no roll button and always gives true here. That is why tests of an
        // empty slot expect s.rollButton == nullptr and not plain false.
        return s.rollButton == nullptr || control<QPushButton>(s.rollButton)->isEnabled();
    }

    FreshFolder dir;
};

// Each TEST_P on this class runs once for every row of kSelectors.
class EachSelector : public ChartSelection, public ::testing::WithParamInterface<Selector> {};

TEST_P(EachSelector, AsksWithItsTitleAndFilterFromTheSlotsLastChart) {
    const Selector& s = GetParam();
    // Only the name is set and no such file is needed: the dialog has to start from it as it
    // stands, whatever the slot's kind. The cancel then keeps anything from being loaded.
    session.store().charts[*slotFromNumber(s.slot)].fileName = "/charts/Before.oen";
    choose(s, "");
    ASSERT_EQ(platform.fake.openRequests.size(), 1u);
    const FileDialogRequest& request = platform.fake.openRequests.front();
    EXPECT_EQ(request.title, s.title);
    EXPECT_EQ(request.filter, s.filter);
    EXPECT_EQ(request.initialName, "/charts/Before.oen");
    EXPECT_EQ(request.filterIndex, 1);
}

// A folder button shows no text to carry a mnemonic: its choice is in File > Charts, where each
// entry has one, reached from the keyboard alone; the button's tooltip (which a screen reader
// reads as its description) names the way.
TEST_P(EachSelector, IsChosenByMnemonicsThroughFileCharts) {
    const Selector& s = GetParam();
    window->show();
    window->activateWindow();
    // Key presses reach the menus as a user's would only when the window is active, so the test
    // stops here if it does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* entry = window->findChild<QAction*>(QString::fromLatin1(s.menuEntry));
    ASSERT_NE(entry, nullptr);
    // The menu bar needs Alt with the letter. Inside an open menu the letter alone is enough, so
    // the next two steps send it without a modifier.
    QMenu* file = openedBy(window.get(), Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(file, nullptr);
    auto* charts = window->findChild<QMenu*>(QStringLiteral("menuCharts"));
    ASSERT_NE(charts, nullptr);
    ASSERT_EQ(openedBy(file, keyOf(charts->title())), charts);
    // No answer is queued, so the dialog is asked once and cancelled, and the recorded title shows
    // which entry was reached.
    QTest::keyClick(charts, static_cast<Qt::Key>(keyOf(entry->text())));
    ASSERT_EQ(platform.fake.openRequests.size(), 1u);
    EXPECT_EQ(platform.fake.openRequests.front().title, s.title);
    // The way is built from the menus' own titles without their & marks. Renaming a menu or an
    // entry therefore fails this test until the tooltip is changed to match.
    const QString way =
        QString(file->title()).remove(QLatin1Char('&')) + QStringLiteral(" \u25b8 ") +
        QString(charts->title()).remove(QLatin1Char('&')) + QStringLiteral(" \u25b8 ") +
        QString(entry->text()).remove(QLatin1Char('&'));
    EXPECT_TRUE(control<QPushButton>(s.button)->toolTip().endsWith(QLatin1Char('(') + way +
                                                                   QLatin1Char(')')))
        << control<QPushButton>(s.button)->toolTip().toStdString();
}

TEST_P(EachSelector, LoadsTheChosenChartAndShowsItsName) {
    const Selector& s = GetParam();
    // Every slot gets a file ending in .oen, and the secondary slots load it too: the header
    // decides the kind, not the extension.
    const std::string path = writeChart(s, "Dark Forest.oen");
    choose(s, path);
    EXPECT_TRUE(platform.fake.messages.empty());
    EXPECT_EQ(slot(s).count(), 1);
    EXPECT_EQ(slot(s).fileName, path);
    // The label leaves out both the folder and the extension.
    EXPECT_EQ(label(s), QStringLiteral("Dark Forest"));
    // The label is often too narrow for the name: its tooltip gives the whole path.
    EXPECT_EQ(tooltip(s), QDir::toNativeSeparators(QString::fromStdString(path)));
    EXPECT_TRUE(rollEnabled(s));
    // The next dialog starts at the chart just chosen.
    choose(s, "");
    EXPECT_EQ(platform.fake.openRequests.back().initialName, path);
}

TEST_P(EachSelector, CancelChangesNothing) {
    const Selector& s = GetParam();
    // The slot is filled first, so the cancel has rows, a name and button states that it could
    // spoil.
    choose(s, writeChart(s, "Hills.oen"));
    const ButtonStates before = shownStates();
    const int rowsBefore = slot(s).count();
    const std::string fileBefore = slot(s).fileName;
    // The dialog is asked a second time and cancelled.
    choose(s, "");
    EXPECT_EQ(slot(s).count(), rowsBefore);
    EXPECT_EQ(slot(s).fileName, fileBefore);
    EXPECT_EQ(label(s), QStringLiteral("Hills"));
    EXPECT_EQ(shownStates(), before);
    EXPECT_TRUE(platform.fake.messages.empty());
}

// The window's box keeps the fixed text and gives the line and the cause as its detail.
TEST_P(EachSelector, AFailedChoiceTellsTheLineAndTheCause) {
    const Selector& s = GetParam();
    const std::string path = dir.writeLines(
        "Shore.oen",
        {s.slot == 1 ? kMainHeader : kSecondaryHeader, s.slot == 1 ? "10,5,Reeds" : "10,Reeds",
         s.slot == 1 ? "30,20,Samphire,food for 1d4 days" : "30,Samphire,food for 1d4 days",
         s.slot == 1 ? "40,30,Mud" : "40,Mud"});
    choose(s, path);
    ASSERT_EQ(platform.fake.messages.size(), 1u);
    EXPECT_EQ(platform.fake.messages[0], "Error building chart " + path + ": 13 (Type mismatch)");
    // The details run alongside the messages, so details[0] belongs to messages[0].
    EXPECT_EQ(platform.fake.details[0],
              std::string("line 3: line 3 has ") + (s.slot == 1 ? "4" : "3") + " fields where a " +
                  (s.slot == 1 ? "main row has 3" : "secondary row has 2") +
                  ": put a text that holds a comma in double quotes");
}

TEST_P(EachSelector, FailedLoadEmptiesTheSlotAndKeepsTheName) {
    const Selector& s = GetParam();
    const std::string hills = writeChart(s, "Hills.oen");
    choose(s, hills);
    // The button has to be on before the failed load, or finding it off afterwards would prove
    // nothing.
    ASSERT_TRUE(rollEnabled(s));
    choose(s, writeWrongKind(s, "Swamp.oen"));
    EXPECT_EQ(platform.fake.messages.size(), 1u);
    // The rows go but the label and tooltip still name the last chart that loaded, so a name on
    // the label does not mean that the slot holds a chart.
    EXPECT_EQ(slot(s).count(), 0);
    EXPECT_EQ(label(s), QStringLiteral("Hills"));
    EXPECT_EQ(tooltip(s), QDir::toNativeSeparators(QString::fromStdString(hills)));
    EXPECT_EQ(rollEnabled(s), s.rollButton == nullptr);
    EXPECT_EQ(shownStates(), buttonStates(session.store(), false));
}

TEST_P(EachSelector, HeaderOnlyChartShowsItsNameButLeavesTheButtonsOff) {
    const Selector& s = GetParam();
    choose(s, writeChart(s, "Empty Plain.oen", false));
    EXPECT_TRUE(platform.fake.messages.empty());
    EXPECT_EQ(label(s), QStringLiteral("Empty Plain"));
    EXPECT_EQ(slot(s).count(), 0);
    // The file loads without a message, but the buttons go by the row count, and that is 0.
    EXPECT_EQ(rollEnabled(s), s.rollButton == nullptr);
    EXPECT_FALSE(button("cmdEGenerate")->isEnabled());
}

// The button's name becomes the end of each test's name, as in CancelChangesNothing/cmdMainBrowse.
// GoogleTest needs these to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FolderButtons, EachSelector, ::testing::ValuesIn(kSelectors),
                         [](const ::testing::TestParamInfo<Selector>& info) {
                             return std::string(info.param.button);
                         });

TEST_F(ChartSelection, ChoosingAllFiveChartsEnablesGenerate) {
    for (const Selector& s : kSelectors) {
        // Checked before each choice, so Generate is seen to stay off with none to four charts
        // loaded and to come on only with the fifth.
        EXPECT_FALSE(button("cmdEGenerate")->isEnabled()) << s.button;
        // The label's object name gives each chart a file of its own, and the ending .chart shows
        // again that the extension is not looked at.
        choose(s, writeChart(s, std::string(s.label) + ".chart"));
    }
    EXPECT_TRUE(button("cmdEGenerate")->isEnabled());
    EXPECT_TRUE(platform.fake.messages.empty());
}

// Drops on either the label or the folder button of a slot.
enum class DropOn { Label, Button };

struct DropCase {
    std::string name;
    // An index into kSelectors, so 0 is the main chart, unlike the slot number, which starts at 1.
    std::size_t selector;
    DropOn target;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartDrop : public ChartSelection, public ::testing::WithParamInterface<DropCase> {
  protected:
    QWidget* target(const Selector& s, DropOn on) {
        // The cast gives both branches a common type: QLabel* and QPushButton* do not convert to
        // each other.
        return on == DropOn::Label ? static_cast<QWidget*>(control<QLabel>(s.label))
                                   : control<QPushButton>(s.button);
    }
};

// Sends a drag entering the widget and, when it is accepted, the drop; gives whether the drag
// was accepted. The load follows the drop as soon as the event loop runs.
bool dragAndDrop(QWidget* widget, const QList<QUrl>& urls, const QString& text = {}) {
    // The events keep only a pointer to the data, so it must live until both have been sent.
    QMimeData data;
    // Urls and text are set only when given, so a drag of text alone carries no url list at all.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    // Delivers the load the drop has posted. Without it the callers would look at the store before
    // anything was loaded.
    QCoreApplication::sendPostedEvents();
    // A widget that accepts the drag but turns down the drop counts as refusing.
    return enter.isAccepted() && drop.isAccepted();
}

TEST_P(ChartDrop, LoadsAsIfChosen) {
    const Selector& s = kSelectors[GetParam().selector];
    const std::string path = writeChart(s, "Dropped Chart.oen");
    EXPECT_TRUE(target(s, GetParam().target)->acceptDrops());
    EXPECT_TRUE(dragAndDrop(target(s, GetParam().target),
                            {QUrl::fromLocalFile(QString::fromStdString(path))}));
    // The dropped path takes the place of the dialog's answer, so no question may be asked.
    EXPECT_TRUE(platform.fake.openRequests.empty());
    EXPECT_TRUE(platform.fake.messages.empty());
    EXPECT_EQ(slot(s).count(), 1);
    EXPECT_EQ(slot(s).fileName, path);
    EXPECT_EQ(label(s), QStringLiteral("Dropped Chart"));
    EXPECT_TRUE(rollEnabled(s));
    EXPECT_EQ(shownStates(), buttonStates(session.store(), false));
}

TEST_P(ChartDrop, FailedLoadKeepsTheName) {
    const Selector& s = kSelectors[GetParam().selector];
    // The first chart comes in through the dialog, which gives the label a name for the failed
    // drop to keep.
    choose(s, writeChart(s, "Hills.oen"));
    dragAndDrop(target(s, GetParam().target),
                {QUrl::fromLocalFile(QString::fromStdString(writeWrongKind(s, "Swamp.oen")))});
    // The good load before told nothing, so this one message belongs to the drop.
    EXPECT_EQ(platform.fake.messages.size(), 1u);
    EXPECT_EQ(slot(s).count(), 0);
    EXPECT_EQ(label(s), QStringLiteral("Hills"));
    EXPECT_EQ(shownStates(), buttonStates(session.store(), false));
}

// Every slot is dropped on at least once and the main chart on both targets, while the secondary
// slots take turns between label and button.
INSTANTIATE_TEST_SUITE_P(Targets, ChartDrop,
                         ::testing::Values(DropCase{"MainLabel", 0, DropOn::Label},
                                           DropCase{"MainButton", 0, DropOn::Button},
                                           DropCase{"SocialLabel", 1, DropOn::Label},
                                           DropCase{"VegetationButton", 2, DropOn::Button},
                                           DropCase{"WaterLabel", 3, DropOn::Label},
                                           DropCase{"TerrainButton", 4, DropOn::Button}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return info.param.name;
                         });

struct RefusedCase {
    std::string name;
    // How many valid chart files are written and added to the drag as local urls.
    int localFiles;
    // Added after the local files, and left out when empty.
    QString remote;
    QString text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedDrop : public ChartSelection, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDrop, LeavesTheSlotAlone) {
    const Selector& s = kSelectors[1];
    QList<QUrl> urls;
    for (int i = 0; i < GetParam().localFiles; ++i)
        urls.push_back(QUrl::fromLocalFile(
            QString::fromStdString(writeChart(s, "Chart" + std::to_string(i) + ".oes"))));
    if (!GetParam().remote.isEmpty()) urls.push_back(QUrl(GetParam().remote));
    // The same drag is tried on the label and then on the button, and neither may take it.
    for (QWidget* widget :
         {static_cast<QWidget*>(control<QLabel>(s.label)), control<QWidget>(s.button)})
        EXPECT_FALSE(dragAndDrop(widget, urls, GetParam().text));
    EXPECT_EQ(slot(s).count(), 0);
    EXPECT_TRUE(slot(s).fileName.empty());
    // Nothing was chosen before, so the label must still show the text it has for a slot without a
    // chart.
    EXPECT_EQ(label(s), QStringLiteral("(none)"));
    EXPECT_TRUE(platform.fake.messages.empty());
}

TEST_F(ChartSelection, DroppedFolderIsRefused) {
    const Selector& s = kSelectors[0];
    // The folder holds a good chart, so the test also shows that a dropped folder is not searched
    // for one.
    writeChart(s, "Inside.oen");
    // This is a single local url, just like an accepted file, so counting urls and checking that
    // they are local is not enough to refuse it.
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(dir.file("")));
    EXPECT_FALSE(dragAndDrop(control<QLabel>(s.label), {folder}));
    EXPECT_EQ(label(s), QStringLiteral("(none)"));
    EXPECT_TRUE(platform.fake.messages.empty());
}

// The cases cover more than one file, a url that is not local, the two mixed, and a path given as
// plain text. In the mixed case the one good local file must not be picked out and loaded.
INSTANTIATE_TEST_SUITE_P(
    Drags, RefusedDrop,
    ::testing::Values(RefusedCase{"TwoFiles", 2, {}, {}},
                      RefusedCase{"RemoteFile", 0, QStringLiteral("https://example.org/a.oes"), {}},
                      RefusedCase{
                          "FileAndRemote", 1, QStringLiteral("https://example.org/a.oes"), {}},
                      RefusedCase{"TextOnly", 0, {}, QStringLiteral("/charts/Forest.oes")}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace olvar::testing
