// SPDX-License-Identifier: MIT
// The evening at hand on real widgets: Back and Forward through the results, each printed with its
// own parameters; Undo and Redo of Clear and of a replacement; the history panel; pins and notes
// in the main window and the log window; the dice result's workings.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include "log/session_log.h"
#include "support/folder_test.h"
#include "view/result_view.h"
#include "window/tools/session_log/history_panel.h"
#include "window/tools/session_log/session_log_tool.h"
#include "window/tools/session_log/session_log_window.h"
#include "window_fixture.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;

std::optional<QString> pdfText(const QString& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
    // The PDF's text comes back with its own spacing; words and their order are what count.
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

class EveningTest : public testing::WindowTest {
  protected:
    EveningTest() {
        log = log::SessionLog::open(path("log.sqlite")).log;
        window->setSessionLog(log.get());
        loadChart(kTerrainSlot, {{100, "Swamp"}});
        loadChart(kVegetationSlot, {{100, "Pines"}});
        emit window->chartsChanged();
    }
    ~EveningTest() override { window->setSessionLog(nullptr); }

    std::string path(const std::string& name) const { return dir.file(name); }
    // A roll on the slot; the roller may draw more than once.
    void roll(const char* buttonName) {
        for (int i = 0; i < 10; ++i) random->push(0.4f);
        button(buttonName)->click();
    }
    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    void showActive(QWidget* widget) {
        widget->show();
        widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    }
    void keys(QWidget* target, const QKeySequence& sequence) {
        QTest::keySequence(target, sequence);
    }

    testing::FreshFolder dir{"olvar-evening"};
    std::unique_ptr<log::SessionLog> log;
};

// The referee steps back to a result made with other charts and choices than the controls show
// now: it shows again as it was, prints its own parameters, and nothing new is logged.
TEST_F(EveningTest, BackAndForwardShowEachResultWithItsOwnParameters) {
    option("optMainStillMoving1")->click();
    combo("cmbMainHours")->setEditText(QStringLiteral("6"));
    roll("cmdSecTerrain");
    const std::string greywood = view()->rtf();
    ASSERT_NE(view()->plainText().find("Swamp"), std::string::npos);

    // Another terrain chart, moving, three hours.
    loadChart(kTerrainSlot, {{100, "Bog"}});
    session.store().charts[kTerrainSlot].fileName = "Fenmoor.oet";
    option("optMainStillMoving2")->click();
    combo("cmbMainHours")->setEditText(QStringLiteral("3"));
    roll("cmdSecTerrain");
    const std::string fenmoor = view()->rtf();
    ASSERT_EQ(log->count({}), 2);

    showActive(window.get());
    EXPECT_FALSE(action("actionForward")->isEnabled());
    keys(window.get(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(view()->rtf(), greywood);
    EXPECT_TRUE(window->shownResult().parameters.still);
    EXPECT_EQ(window->shownResult().parameters.hours, "6");
    EXPECT_EQ(window->shownResult().parameters.terrain, "chart5");
    EXPECT_FALSE(action("actionBack")->isEnabled());

    // Copy takes the result on show; Print its own parameters.
    button("cmdECopy")->click();
    EXPECT_NE(platform.fake.clipboardText.find("Swamp"), std::string::npos);
    const QString pdf = QString::fromStdString(path("report.pdf"));
    platform.printerAnswers.push_back(pdf.toStdString());
    button("cmdEPrint")->click();
    if (const std::optional<QString> printed = pdfText(pdf)) {
        for (const char* line : {"Movement:still", "Hours:6", "Terrain:chart5", "Swamp"})
            EXPECT_TRUE(printed->contains(QString::fromLatin1(line))) << line;
        EXPECT_FALSE(printed->contains(QStringLiteral("Fenmoor")));
    }

    keys(window.get(), QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_EQ(view()->rtf(), fenmoor);
    EXPECT_EQ(window->shownResult().parameters.hours, "3");
    EXPECT_EQ(window->shownResult().parameters.terrain, "Fenmoor");
    EXPECT_EQ(log->count({}), 2);
}

TEST_F(EveningTest, ClearAndReplacementsAreUndoneAndRedoneAndTheMenuNamesThem) {
    roll("cmdSecTerrain");
    const std::string terrain = view()->rtf();
    roll("cmdSecVeg");
    const std::string vegetation = view()->rtf();
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("&Undo Vegetation Roll"));

    // The slip: Clear from the Edit menu.
    action("actionClear")->trigger();
    EXPECT_FALSE(window->hasResult());
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("&Undo Clear"));
    EXPECT_FALSE(action("actionRedo")->isEnabled());

    // From the keyboard, with the hours box holding the focus as at start.
    showActive(window.get());
    QWidget* hours = combo("cmbMainHours");
    hours->setFocus();
    keys(hours, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(view()->rtf(), vegetation);
    EXPECT_TRUE(button("cmdEPrint")->isEnabled());
    EXPECT_EQ(action("actionRedo")->text(), QStringLiteral("&Redo Clear"));
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("&Undo Vegetation Roll"));

    keys(hours, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_FALSE(window->hasResult());
    keys(hours, QKeySequence(Qt::CTRL | Qt::Key_Z));
    keys(hours, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(view()->rtf(), terrain);

    // Typing in the hours box is undone there first.
    QLineEdit* edit = combo("cmbMainHours")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    keys(edit, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(view()->rtf(), terrain);
    EXPECT_NE(edit->text(), QStringLiteral("7"));
    // Nothing was logged by any of it.
    EXPECT_EQ(log->count({}), 2);
}

TEST_F(EveningTest, APinAndANoteGoOnTheResultOnShowAndShowInTheLogWindow) {
    EXPECT_FALSE(action("actionPin")->isEnabled());  // no result yet
    roll("cmdSecTerrain");
    const std::int64_t id = window->shownResult().logId;
    ASSERT_NE(id, 0);
    ASSERT_TRUE(action("actionPin")->isEnabled());
    action("actionPin")->trigger();
    EXPECT_TRUE(action("actionPin")->isChecked());
    platform.noteAnswers = {std::string("the party fled")};
    action("actionNote")->trigger();
    const auto marked = log->entries(std::vector<std::int64_t>{id});
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_TRUE(marked[0].pinned);
    EXPECT_EQ(marked[0].note, "the party fled");
    // A cancelled prompt keeps the note; the next prompt starts from it.
    action("actionNote")->trigger();
    EXPECT_EQ(platform.noteRequests.back(), "the party fled");
    EXPECT_EQ(log->entries(std::vector<std::int64_t>{id}).at(0).note, "the party fled");

    // The log window: the mark filter, the note column, and the search over notes.
    roll("cmdSecVeg");
    SessionLogWindow logWindow(log.get(), logDesktop());
    const auto listed = [&logWindow] {
        std::vector<std::string> rows;
        for (int s = 0; s < logWindow.tvwLog->topLevelItemCount(); ++s)
            for (int e = 0; e < logWindow.tvwLog->topLevelItem(s)->childCount(); ++e) {
                const QTreeWidgetItem* item = logWindow.tvwLog->topLevelItem(s)->child(e);
                rows.push_back(item->text(1).toStdString() + "|" + item->text(3).toStdString());
            }
        return rows;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"vegetation|", "terrain|\u2605 the party fled"}));
    logWindow.cmbLogMarks->setCurrentIndex(
        logWindow.cmbLogMarks->findText(QStringLiteral("Pinned")));
    EXPECT_EQ(listed(), (std::vector<std::string>{"terrain|\u2605 the party fled"}));
    logWindow.cmbLogMarks->setCurrentIndex(0);
    logWindow.txtLogSearch->setText(QStringLiteral("fled"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"terrain|\u2605 the party fled"}));

    // Unpinned and its note taken away there; the main window's entry follows.
    logWindow.tvwLog->topLevelItem(0)->child(0)->setSelected(true);
    QSignalSpy changed(&logWindow, &SessionLogWindow::marksChanged);
    logWindow.cmdLogPin->click();
    platform.noteAnswers = {std::string("")};
    logWindow.cmdLogNote->click();
    EXPECT_EQ(changed.count(), 2);
    const auto unmarked = log->entries(std::vector<std::int64_t>{id}).at(0);
    EXPECT_FALSE(unmarked.pinned);
    EXPECT_EQ(unmarked.note, "");
    // The vegetation roll is on show: back to the terrain result, whose marks have gone.
    action("actionBack")->trigger();
    EXPECT_EQ(window->shownResult().logId, id);
    EXPECT_FALSE(action("actionPin")->isChecked());
}

// The history panel is the log's own list; it shows an entry with its own parameters, and View >
// History is remembered for the next run.
TEST_F(EveningTest, TheHistoryPanelListsSearchesAndShowsEntries) {
    window->setSessionLog(nullptr);
    log.reset();
    const std::string file = path("history.sqlite");
    auto tool = std::make_unique<SessionLogTool>(*window, logDesktop(),
                                                 [file] { return log::SessionLog::open(file); });
    EXPECT_EQ(label("lblDBResult")->toolTip(), QString());
    platform.fake.promptAnswers = {"3", "6"};
    random->pushRoll(4, 6);
    random->pushRoll(2, 6);
    random->pushRoll(6, 6);
    button("cmdDBXdY")->click();
    // The dice result box tells how the roll was made.
    EXPECT_EQ(label("lblDBResult")->toolTip(), QStringLiteral("3d6: 4 + 2 + 6 = 12"));
    EXPECT_EQ(label("lblDBResult")->accessibleDescription(), QStringLiteral("3d6: 4 + 2 + 6 = 12"));
    random->pushRoll(50);
    button("cmdDBOpen")->click();
    EXPECT_EQ(label("lblDBResult")->toolTip(), QStringLiteral("open-ended d100: 50"));
    option("optMainStillMoving1")->click();
    roll("cmdSecTerrain");
    option("optMainStillMoving2")->click();
    roll("cmdSecVeg");

    showActive(window.get());
    action("actionHistory")->trigger();
    HistoryPanel* panel = window->findChild<HistoryPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(platform.fake.settings["Window/HistoryShown"], "1");
    const auto rows = [panel] {
        std::vector<std::string> shown;
        for (int i = 0; i < panel->tvwHistory->topLevelItemCount(); ++i)
            shown.push_back(panel->tvwHistory->topLevelItem(i)->text(1).toStdString() + "|" +
                            panel->tvwHistory->topLevelItem(i)->text(2).toStdString());
        return shown;
    };
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows()[0].substr(0, 11), "vegetation|");
    EXPECT_EQ(rows()[1].substr(0, 8), "terrain|");
    EXPECT_EQ(rows()[2], "dice|open-ended d100: 50");
    EXPECT_EQ(rows()[3], "dice|3d6: 4 + 2 + 6 = 12");
    panel->txtHistorySearch->setText(QStringLiteral("swamp"));
    ASSERT_EQ(rows().size(), 1u);

    // Enter shows the terrain entry, rolled still, though the controls say moving now.
    showActive(panel);
    panel->tvwHistory->setFocus();
    panel->tvwHistory->setCurrentItem(panel->tvwHistory->topLevelItem(0));
    QTest::keyClick(panel->tvwHistory, Qt::Key_Return);
    EXPECT_NE(window->resultView()->plainText().find("Swamp"), std::string::npos);
    EXPECT_TRUE(window->shownResult().parameters.still);
    EXPECT_FALSE(window->isStill());
    EXPECT_EQ(tool->log()->count({}), 4);  // showing logs nothing

    // Closed with Esc: the menu entry follows and the next run starts without it.
    showActive(panel);
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([panel] { return QApplication::activeWindow() == panel; }));
    QTest::keySequence(panel->tvwHistory, QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(action("actionHistory")->isChecked());
    EXPECT_EQ(platform.fake.settings["Window/HistoryShown"], "0");

    // Left showing, it shows again in the next run, with the same log: quitting closes the window
    // first, then the panel.
    action("actionHistory")->trigger();
    window->close();
    panel->close();
    EXPECT_EQ(platform.fake.settings["Window/HistoryShown"], "1");
    tool.reset();
    window.reset();
    window = std::make_unique<EncountersWindow>(platform, session);
    tool = std::make_unique<SessionLogTool>(*window, logDesktop(),
                                            [file] { return log::SessionLog::open(file); });
    window->show();
    QApplication::processEvents();
    HistoryPanel* again = window->findChild<HistoryPanel*>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->tvwHistory->topLevelItemCount(), 4);
    tool.reset();
}

}  // namespace
}  // namespace olvar
