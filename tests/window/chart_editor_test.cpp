// SPDX-License-Identifier: MIT
// The chart editor on a real main window, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "support/folder_test.h"
#include "window/tools/chart_odds/chance_bar_delegate.h"
#include "window/tools/chart_odds/chart_odds_action.h"
#include "window/tools/chart_odds/chart_odds_window.h"
#include "window/tools/editor/chart_editor_action.h"
#include "window/tools/editor/chart_editor_window.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// A Windows-1252 chart with CR LF line ends, a blank line and a quoted text.
const std::string kSocialBytes =
    "OlvarWorks - Secondary Encounter (Greywood)\r\n20,Caf\xe9 folk\r\n\r\n35 , Bandits\r\n"
    "70,\"Pilgrims, lost\"\r\n100,Knights\r\n";

// Gives each test a fresh folder holding the sample chart, loaded in the Social slot of the
// fixture's window. Tests then open an editor on that slot, work its widgets, and compare four
// things that can differ: the table's cells, the editor's document, the bytes on disk and the
// chart in the session's store. The sample's limits 20, 35, 70 and 100 give chances of 20, 15, 35
// and 30, from which the numbers in the tests follow.
class ChartEditorTest : public WindowTest {
  protected:
    void SetUp() override {
        socialPath = write("Greywood.oes", kSocialBytes);
        window->reloadChart(kSocialSlot, socialPath);
        // Four rows from six lines: the title and the blank line are not rows, so row 3 is Knights
        // throughout.
        ASSERT_EQ(session.store().charts[kSocialSlot].count(), 4);
    }

    // Opened without the Text flag, so CR LF and the single byte \xe9 reach the disk as given on
    // every platform. The file is closed when the function returns, before a caller uses the path.
    std::string write(const char* name, const std::string& bytes) {
        const QString path = QString::fromStdString(dir.file(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }

    // Reads raw bytes, so that comparisons also see line ends, spaces and encoding.
    static std::string read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // A cell without an item reads as empty text, the same as an item whose text is empty.
    static QString cell(ChartEditorWindow* editor, int row, int column) {
        const QTableWidgetItem* item = editor->tblEditRows->item(row, column);
        return item ? item->text() : QString();
    }

    // Opens the cell's editor and types into it, key by key, without pressing Enter.
    static void typeInCell(ChartEditorWindow* editor, int row, int column, const QString& text) {
        QTableWidget* table = editor->tblEditRows;
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        // A closed editor is hidden at once and deleted later.
        QLineEdit* line = nullptr;
        for (auto* open : table->findChildren<QLineEdit*>(QStringLiteral("txtEditCell")))
            if (!open->isHidden()) line = open;
        // An assertion that fails here leaves this helper only; the calling test goes on and fails
        // at its own checks.
        ASSERT_NE(line, nullptr);
        // The old text is deleted with a key as well, so the row passes through an empty value and
        // each partial one: "15" arrives as "", "1", "15". The cell's editor is still open on
        // return.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
    }

    FreshFolder dir{"olvar-chart-editor"};
    std::string socialPath;
};

// Secondary columns: limit, chance, text, hazards, shows.
constexpr int kLimit = 0;
constexpr int kChance = 1;
constexpr int kText = 2;
constexpr int kHazards = 3;
constexpr int kShows = 4;

// The starting chance of row 1 is its limit less the one before: 35 - 20 = 15. The title line and
// the quotes around the third text are file syntax and do not show in the cells.
TEST_F(ChartEditorTest, TypingALimitUpdatesTheChancesAndHazardsAsItIsTyped) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isModified());
    EXPECT_EQ(cell(editor, 1, kChance), QStringLiteral("15%"));
    EXPECT_EQ(cell(editor, 0, kText), QStringLiteral("Caf\u00e9 folk"));
    EXPECT_EQ(cell(editor, 2, kShows), QStringLiteral("Pilgrims, lost"));

    // A limit of 15 lies below the 20 of the row before, which already takes those rolls, so row 1
    // has none left. Row 2 then starts after 20 and gets 70 - 20 = 50. The hazard belongs to the
    // row that cannot be chosen, not to the row that covers it.
    typeInCell(editor, 1, kLimit, QStringLiteral("15"));
    EXPECT_EQ(cell(editor, 1, kChance), QStringLiteral("0%"));
    EXPECT_TRUE(cell(editor, 1, kHazards).contains(QStringLiteral("never chosen")));
    EXPECT_EQ(cell(editor, 2, kChance), QStringLiteral("50%"));
    EXPECT_TRUE(cell(editor, 0, kHazards).isEmpty());
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(editor->isWindowModified());

    // A limit that is no number: the chart would not load, and the row says why.
    typeInCell(editor, 3, kLimit, QStringLiteral("lots"));
    EXPECT_TRUE(cell(editor, 3, kHazards).contains(QStringLiteral("not a number")));
    EXPECT_TRUE(editor->lblEditStretch->text().contains(QStringLiteral("does not load")));
}

// A chance of 25 puts row 1's limit at 20 + 25 = 45, ten higher than before, and the next limit
// moves by the same ten, from 70 to 80, which keeps that row's 35.
TEST_F(ChartEditorTest, TypingAChanceMovesTheLimitsAfterItUnlessLocked) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, 1, kChance, QStringLiteral("25"));
    EXPECT_EQ(cell(editor, 1, kLimit), QStringLiteral("45"));
    EXPECT_EQ(cell(editor, 2, kLimit), QStringLiteral("80"));
    EXPECT_EQ(cell(editor, 1, kChance), QStringLiteral("25%"));

    // Locked, only the edited row's limit changes: row 0 drops to 10 while row 1 stays at 45 and
    // so takes over the rolls from 11 on.
    editor->chkEditLock->setChecked(true);
    typeInCell(editor, 0, kChance, QStringLiteral("10"));
    EXPECT_EQ(cell(editor, 0, kLimit), QStringLiteral("10"));
    EXPECT_EQ(cell(editor, 1, kLimit), QStringLiteral("45"));
}

TEST_F(ChartEditorTest, SaveWritesOnlyTheChangedRowAndReloadsTheSlot) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    // Opened and saved unchanged, the file keeps every byte.
    editor->cmdEditSave->click();
    EXPECT_EQ(read(socialPath), kSocialBytes);

    // The new text holds a comma, the field separator, so the saved row must gain quotes. The odd
    // spacing in "35 , Bandits", the blank line and the \xe9 byte must come through untouched.
    typeInCell(editor, 3, kText, QStringLiteral("Knights, errant"));
    editor->cmdEditSave->click();
    EXPECT_EQ(read(socialPath),
              "OlvarWorks - Secondary Encounter (Greywood)\r\n20,Caf\xe9 folk\r\n\r\n35 , "
              "Bandits\r\n70,\"Pilgrims, lost\"\r\n100,\"Knights, errant\"\r\n");
    EXPECT_FALSE(editor->isModified());
    // The store holds the text without the file's quotes, which shows that the saved chart was
    // loaded into the slot again.
    EXPECT_EQ(session.store().charts[kSocialSlot].rows[3].text, "Knights, errant");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblSecSocial"))->toolTip(),
              QString::fromStdString(socialPath));
}

// The pointer is a QPointer because closing deletes the editor: it turns null then, where a plain
// pointer would dangle.
TEST_F(ChartEditorTest, ClosingWithUnsavedChangesAsks) {
    QPointer<ChartEditorWindow> editor = openChartEditor(*window, kSocialSlot);
    ASSERT_TRUE(editor);
    // Unchanged, it closes without a question.
    editor->close();
    EXPECT_TRUE(platform.unsavedQuestions.empty());
    // Deletion is posted as an event and no event loop runs here, so it has to be delivered by
    // hand before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);

    editor = openChartEditor(*window, kSocialSlot);
    typeInCell(editor, 0, kText, QStringLiteral("Farmers"));
    platform.unsavedAnswers = {GuiPlatform::UnsavedChoice::Cancel};
    EXPECT_FALSE(editor->close());
    ASSERT_EQ(platform.unsavedQuestions.size(), 1U);
    EXPECT_NE(platform.unsavedQuestions[0].find(socialPath), std::string::npos);
    EXPECT_TRUE(editor->isVisible());

    // The main window does not close over the unsaved chart either.
    platform.unsavedAnswers = {GuiPlatform::UnsavedChoice::Cancel};
    window->show();
    EXPECT_FALSE(window->close());
    // The list is never cleared, so two means one question from the editor's own close and one
    // from the main window's.
    EXPECT_EQ(platform.unsavedQuestions.size(), 2U);

    platform.unsavedAnswers = {GuiPlatform::UnsavedChoice::Save};
    EXPECT_TRUE(editor->close());
    // Searching with the line ends around it checks that the limit 20 and the CR LF survived along
    // with the new text.
    EXPECT_NE(read(socialPath).find("\r\n20,Farmers\r\n"), std::string::npos);

    editor = openChartEditor(*window, kSocialSlot);
    typeInCell(editor, 0, kText, QStringLiteral("Nobody"));
    // Discard closes the editor as Save does, but the typed text must not reach the file.
    platform.unsavedAnswers = {GuiPlatform::UnsavedChoice::Discard};
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(read(socialPath).find("Nobody"), std::string::npos);
}

TEST_F(ChartEditorTest, EveryEditUndoesAndRedoes) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    // Kept as bytes, so that undoing everything is compared with the exact file content and not
    // just with the cells.
    const std::string opened = editor->document().bytes();
    typeInCell(editor, 1, kLimit, QStringLiteral("40"));
    editor->cmdEditAddRow->click();
    EXPECT_EQ(editor->document().rowCount(), 5);
    // The keystrokes in one cell are one step.
    EXPECT_EQ(editor->undoStack->count(), 2);
    // Steps come back in reverse order: first the added row goes, then the limit returns from 40
    // to 35. At the bottom of the stack the chart counts as unmodified again.
    editor->undoStack->undo();
    EXPECT_EQ(editor->document().rowCount(), 4);
    editor->undoStack->undo();
    EXPECT_EQ(editor->document().bytes(), opened);
    EXPECT_FALSE(editor->isModified());
    // One redo brings back the typed limit whole, again as a single step; the added row stays
    // undone.
    editor->undoStack->redo();
    EXPECT_EQ(cell(editor, 1, kLimit), QStringLiteral("40"));
}

TEST_F(ChartEditorTest, CtrlBWritesABoldGroupAroundTheSelection) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    // Making a cell current loads its row's text into the box below the table, where the selection
    // for the bold group is made.
    editor->tblEditRows->setCurrentCell(3, kText);
    EXPECT_EQ(editor->txtEditText->text(), QStringLiteral("Knights"));
    editor->txtEditText->setSelection(0, 5);
    editor->findChild<QAction*>(QStringLiteral("actEditBold"))->trigger();
    // Fields are counted as in the file, limit 0 and text 1, while the table has the chance column
    // between them, which makes the text column 2. The selection of 5 letters takes in "Knigh",
    // and the group closes before "ts".
    EXPECT_EQ(editor->document().field(3, 1), "{\\b Knigh}ts");
    // With the tag a roll puts after it.
    EXPECT_EQ(editor->lblEditShown->text(),
              QStringLiteral("Shows: **Knigh**ts *\\[Social/Culture:roll\\]*"));
    // A balanced group is no hazard.
    EXPECT_TRUE(cell(editor, 3, kHazards).isEmpty());

    // A link letter goes to the start of the text.
    QAction* water = nullptr;
    // Found by the action's data, the code that goes into the text, since the label is meant for
    // reading.
    for (QAction* action : editor->cmdEditLink->menu()->actions())
        if (action->data().toString() == QStringLiteral("!W")) water = action;
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->text().contains(QStringLiteral("water")));
    water->trigger();
    EXPECT_EQ(editor->document().field(3, 1), "!W{\\b Knigh}ts");
    // The water source chart is not loaded.
    EXPECT_TRUE(cell(editor, 3, kHazards).contains(QStringLiteral("Water Source")));
}

// The roll uses the edited document while the file and the store both keep Knights. A 99 falls in
// the last row, which covers 71 to 100, and the number appears in the tag after the text.
TEST_F(ChartEditorTest, RollTriesTheEditedChartWithoutSaving) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    typeInCell(editor, 3, kText, QStringLiteral("Dragons"));
    random->pushRoll(99);
    random->push(0.5F);  // the open-ended roll every roll draws
    editor->cmdEditRoll->click();
    EXPECT_EQ(editor->lblEditRoll->text(), QStringLiteral("Dragons [Social/Culture:99]"));
    EXPECT_EQ(read(socialPath), kSocialBytes);
    EXPECT_EQ(session.store().charts[kSocialSlot].rows[3].text, "Knights");
}

TEST_F(ChartEditorTest, CtrlEStartsANewChartFromItsTemplateAndSaveAsLoadsIt) {
    QAction* action = control<QAction>("actEditChart");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    platform.itemAnswers = {4};  // Terrain, which has no chart
    action->trigger();
    auto* editor = window->findChild<ChartEditorWindow*>(QStringLiteral("frmChartEditor"));
    ASSERT_NE(editor, nullptr);
    // A chart started from a template has no file yet, so it counts as modified from the start
    // although nobody typed.
    EXPECT_TRUE(editor->isModified());
    EXPECT_GT(editor->document().rowCount(), 0);
    EXPECT_TRUE(editor->check().loads);

    const std::string path = dir.file("Hills.oet");
    platform.fake.saveAnswers = {path};
    // With no path to write to, Save has to ask for one, hence the single save request. Saving
    // also loads the new chart into the Terrain slot, which enables that slot's roll button.
    editor->cmdEditSave->click();
    ASSERT_EQ(platform.fake.saveRequests.size(), 1U);
    EXPECT_NE(platform.fake.saveRequests[0].filter.find("*.oet"), std::string::npos);
    EXPECT_EQ(read(path), editor->document().bytes());
    EXPECT_EQ(session.store().charts[kTerrainSlot].count(), editor->document().rowCount());
    EXPECT_TRUE(button("cmdSecTerrain")->isEnabled());
}

// Save As offers each place's own kind of chart file first, as the place's open dialog does.
TEST_F(ChartEditorTest, SaveAsFiltersForThePlacesOwnKindOfChart) {
    // The monster, animal and season charts share one kind of file and so one filter.
    const std::string misc =
        "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";
    const std::pair<editing::ChartPlace, std::string> cases[] = {
        {kMainSlot, "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*"},
        {kSocialSlot, "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*"},
        {kVegetationSlot, "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*"},
        {kWaterSlot, "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*"},
        {kTerrainSlot, "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*"},
        {ChartSlot::Monsters, misc},
        {ChartSlot::Animals, misc},
        {Season::Spring, misc},
        {Season::Winter, misc},
    };
    for (const auto& [place, filter] : cases) {
        // Names the place in any failure message, as the checks below are the same for each round.
        SCOPED_TRACE(editing::placeName(place));
        ChartEditorWindow* editor = openChartEditor(*window, place);
        ASSERT_NE(editor, nullptr);
        // Emptied each round, so that the count of one and the index 0 below refer to this place's
        // request.
        platform.fake.saveRequests.clear();
        editor->cmdEditSaveAs->click();  // cancelled: nothing is written
        ASSERT_EQ(platform.fake.saveRequests.size(), 1U);
        EXPECT_EQ(platform.fake.saveRequests[0].filter, filter);
        EXPECT_EQ(platform.fake.saveRequests[0].filterIndex, 1);
    }
}

TEST_F(ChartEditorTest, TheChartOddsWindowAndTheNameBoxesOpenTheEditor) {
    ChartOddsWindow* odds = openChartOdds(*window);
    ASSERT_NE(odds, nullptr);
    // Chosen by the slot number stored as data, so the test does not depend on the order of the
    // list.
    odds->cmbOddsChart->setCurrentIndex(odds->cmbOddsChart->findData(slotNumber(kSocialSlot)));
    odds->cmdOddsEdit->click();
    auto* editor = window->findChild<ChartEditorWindow*>(QStringLiteral("frmChartEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->path(), socialPath);

    // With this policy Qt builds the context menu from the widget's own actions, so triggering the
    // action stands for choosing it in the menu.
    auto* box = label("lblSecSocial");
    ASSERT_EQ(box->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(box->actions().size(), 1);
    box->actions().front()->trigger();
    // The chart's editor is raised, not opened twice.
    EXPECT_EQ(window->findChildren<ChartEditorWindow*>().size(), 1);
}

// A weather row has five texts and no limit, so the table has seven columns: the items at 0 to 4,
// the chance at 5 and the hazards at 6. The column constants for secondary charts do not fit here.
TEST_F(ChartEditorTest, AWeatherChartShowsItsFiveItemsAndTheirLinks) {
    const std::string path = write("Winter.oem",
                                   "OlvarWorks - Weather\nCold,Dry,Clear,Snow,!SP\n"
                                   "Bitter,Damp,Overcast,None,Calm\n");
    // The fixture loads the Social chart alone; the winter chart's path is given through the
    // settings before the editor is opened.
    platform.fake.settings["Files/WinterChart"] = path;
    ChartEditorWindow* editor = openChartEditor(*window, kWinter);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->tblEditRows->columnCount(), 7);
    EXPECT_EQ(cell(editor, 0, 4), QStringLiteral("!SP"));
    // Without limits the rows share the rolls equally: two rows, 50% each.
    EXPECT_EQ(cell(editor, 0, 5), QStringLiteral("50%"));
    EXPECT_TRUE(cell(editor, 0, 6).contains(QStringLiteral("Spring")));
    QStringList links;
    // The same code means different things by kind of chart: !W is winter here and water in a
    // Social chart, so the menu has to be built for the chart being edited.
    for (QAction* action : editor->cmdEditLink->menu()->actions()) links << action->text();
    EXPECT_TRUE(links.join("\n").contains(QStringLiteral("!W  \u2014 winter")));
    // Column 3 is the precipitation. Its comma makes the saved field quoted, while the file keeps
    // its plain LF line ends and its first row.
    typeInCell(editor, 1, 3, QStringLiteral("Sleet, heavy"));
    editor->cmdEditSave->click();
    EXPECT_EQ(read(path),
              "OlvarWorks - Weather\nCold,Dry,Clear,Snow,!SP\nBitter,Damp,Overcast,\"Sleet, "
              "heavy\",Calm\n");
    EXPECT_EQ(session.store().weatherCharts[kWinter].rows[1].precipitation, "Sleet, heavy");
}

TEST_F(ChartEditorTest, WeightsAndRowButtonsKeepTheOtherRowsChances) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    // Weights 1:1:2:4 share out the rolls up to the highest limit, 100.
    platform.fake.promptAnswers = {"1 1 2 4"};
    // The prompt starts from the current chances, 20 15 35 30. The weights add up to 8, so the
    // running sums 1, 2, 4 and 8 out of 8 give the limits 12.5, rounded to 13, then 25, 50 and
    // 100.
    editor->cmdEditWeights->click();
    ASSERT_EQ(platform.fake.prompts.size(), 1U);
    EXPECT_EQ(platform.fake.prompts[0].second, "20 15 35 30");
    EXPECT_EQ(cell(editor, 0, kLimit), QStringLiteral("13"));
    EXPECT_EQ(cell(editor, 3, kLimit), QStringLiteral("100"));

    // Moving the last row up keeps every row's rolls.
    editor->tblEditRows->setCurrentCell(3, kText);
    // Knights takes its 50 rolls along, so the limits become 13, 25, 75 and 100 instead of the two
    // texts merely changing places. The current row moves with it, and that is what makes the
    // Remove button below act on Knights.
    editor->cmdEditRowUp->click();
    EXPECT_EQ(cell(editor, 2, kText), QStringLiteral("Knights"));
    EXPECT_EQ(cell(editor, 2, kChance), QStringLiteral("50%"));
    EXPECT_EQ(editor->tblEditRows->currentRow(), 2);
    editor->cmdEditRemoveRow->click();
    EXPECT_EQ(editor->document().rowCount(), 3);
    EXPECT_EQ(cell(editor, 2, kText), QStringLiteral("Pilgrims, lost"));
    // Removing Knights takes its limit of 75 away and leaves the last one at 100, so the row after
    // it inherits the freed rolls: 100 - 25 = 75.
    EXPECT_EQ(cell(editor, 2, kChance), QStringLiteral("75%"));
}

// The refused text stays out of the document: the field is still Knights and the chart unmodified,
// while the label under the box gives the reason.
TEST_F(ChartEditorTest, ATextWithADoubleQuoteIsRefusedWithWhy) {
    ChartEditorWindow* editor = openChartEditor(*window, kSocialSlot);
    ASSERT_NE(editor, nullptr);
    editor->tblEditRows->setCurrentCell(3, kText);
    editor->txtEditText->setText(QStringLiteral("The \"Knights\""));
    EXPECT_TRUE(editor->lblEditProblem->text().contains(QStringLiteral("double quote")));
    EXPECT_EQ(editor->document().field(3, 1), "Knights");
    EXPECT_FALSE(editor->isModified());
}

}  // namespace
}  // namespace olvar::testing
