// SPDX-License-Identifier: MIT
// The session log window on real widgets, and the main window appending to the log.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <sys/resource.h>

#include "common/sha256.h"
#include "journeys/journey.h"
#include "log/log_export.h"
#include "log/session_log.h"
#include "log/sqlite_db.h"
#include "output/document_limit.h"
#include "rtf/plain_text.h"
#include "support/fake_clipboard.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_questions.h"
#include "support/fake_settings.h"
#include "support/folder_test.h"
#include "support/pdf_info.h"
#include "support/result_entries.h"
#include "support/sample_store.h"
#include "view/result_view.h"
#include "window/tools/journey/journey_action.h"
#include "window/tools/session_log/match_mark_delegate.h"
#include "window/tools/session_log/session_log_action.h"
#include "window/tools/session_log/session_log_tool.h"
#include "window/tools/session_log/session_log_window.h"
#include "window_fixture.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;

using testing::readFile;

// A fresh log file in a folder of its own.
class LogFile {
  public:
    // The default name is the log itself, the file open() uses. Other names put exported and
    // printed files beside it in the same folder.
    std::string path(const std::string& name = "log.sqlite") const { return folder_.file(name); }
    std::unique_ptr<log::SessionLog> open() const {
        // Takes the log out of the outcome and lets its notice go. A second call opens the same
        // file again as a new session, which is how a test gets two sessions in one log.
        return std::move(log::SessionLog::open(path()).log);
    }

  private:
    testing::FreshFolder folder_{"olvar-log-window"};
};

// The body is RTF, so it may hold control words. The empty ChartStore leaves the entry without
// charts; a test that needs some sets them on the entry afterwards.
log::LogEntry chartEntry(const char* kind, const std::string& body) {
    return log::resultEntry(kind, body, ChartStore{}, {false, "4", "Spring"});
}

// What the log window asks of the desktop, each part its fake.
struct LogDesktop {
    testing::FakeQuestions questions;
    testing::FakePrintAndSaveDialogs dialogs;
    testing::FakeClipboard clipboard;
    testing::FakeSettings settings;
    // The window works on these same fakes, so a test queues answers before a click and reads what
    // was asked or copied after it.
    SessionLogDesktop ports() { return {questions, dialogs, clipboard, settings}; }
};

// Two sessions share one log file: the older holds the terrain entry, the current one the generate
// entry and the dice roll. The window is given the current session's log but lists both.
class SessionLogWindowTest : public ::testing::Test {
  protected:
    SessionLogWindowTest() {
        // Opened first, so its session is the older one and is listed last.
        earlier = file.open();
        log = file.open();
        first = earlier->append(chartEntry(log::kKindTerrain, "Rocky hills")).id;
        second =
            log->append(chartEntry(log::kKindGenerate, "\\b 0:10\\plain\\f2\\fs17  Goblins")).id;
        third = log->append(log::diceEntry("3d6", "3d6: 4 + 2 + 6 = 12", "12", "12")).id;
        // Built after the three appends, so it lists them without a refresh(). Entries a test
        // appends later are seen once the list is read again.
        panel = std::make_unique<SessionLogWindow>(log.get(), desktop.ports());
    }

    // The entry rows in the order shown, as "kind|first line".
    std::vector<std::string> rows() const {
        // Walks two levels, sessions and then their entries, so it suits the order by sessions. By
        // campaign date the entries are themselves top-level items.
        std::vector<std::string> shown;
        for (int s = 0; s < panel->tvwLog->topLevelItemCount(); ++s) {
            const QTreeWidgetItem* session = panel->tvwLog->topLevelItem(s);
            for (int e = 0; e < session->childCount(); ++e)
                shown.push_back(session->child(e)->text(1).toStdString() + "|" +
                                session->child(e)->text(2).toStdString());
        }
        return shown;
    }
    void selectRows(const std::vector<std::pair<int, int>>& sessionAndRow) {
        // Drops the earlier selection first, so the given rows are the whole selection. Pairs
        // count from the top: {0, 0} is the newest entry of the newest session. The rows must
        // exist, as the item pointers are used unchecked.
        panel->tvwLog->clearSelection();
        for (const auto& [s, e] : sessionAndRow)
            panel->tvwLog->topLevelItem(s)->child(e)->setSelected(true);
    }

    // Members are destroyed in reverse order: the window first, as it was given a bare pointer to
    // the log, then the logs, and the folder with their file last.
    LogFile file;
    std::unique_ptr<log::SessionLog> earlier;
    std::unique_ptr<log::SessionLog> log;
    std::int64_t first = 0, second = 0, third = 0;
    LogDesktop desktop;
    std::unique_ptr<SessionLogWindow> panel;
};

TEST_F(SessionLogWindowTest, ListsEntriesNewestFirstUnderTheirSessions) {
    ASSERT_EQ(panel->tvwLog->topLevelItemCount(), 2);
    EXPECT_EQ(panel->tvwLog->topLevelItem(0)->text(0).toStdString(),
              "Session " + std::to_string(log->session()));
    EXPECT_EQ(panel->tvwLog->topLevelItem(1)->text(0).toStdString(),
              "Session " + std::to_string(earlier->session()));
    // The generate entry was stored with RTF control words; the list shows its plain text, with
    // the two spaces before "Goblins" down to one.
    EXPECT_EQ(rows(), (std::vector<std::string>{"dice|3d6: 4 + 2 + 6 = 12", "generate|0:10 Goblins",
                                                "terrain|Rocky hills"}));
    // The count runs over both sessions, two entries in the current one and one in the earlier.
    EXPECT_EQ(panel->lblLogStatus->text(), QStringLiteral("3 entries"));
    // Nothing selected, nothing to act on but Clear All.
    EXPECT_FALSE(panel->cmdLogCopy->isEnabled());
    EXPECT_FALSE(panel->cmdLogShow->isEnabled());
    // Clear All acts on the whole log, so it needs entries but no selection.
    EXPECT_TRUE(panel->cmdLogClear->isEnabled());
}

TEST_F(SessionLogWindowTest, SearchAndKindNarrowTheList) {
    // Setting the text is enough to narrow the list, with no refresh() call. The match ignores
    // case: "gob" finds "Goblins".
    panel->txtLogSearch->setText(QStringLiteral("gob"));
    EXPECT_EQ(rows(), std::vector<std::string>{"generate|0:10 Goblins"});
    panel->txtLogSearch->setText(QStringLiteral("dragons"));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(panel->lblLogStatus->text(), QStringLiteral("No entry matches."));
    panel->txtLogSearch->clear();
    // The search was cleared just before, so the kind alone decides what is left.
    panel->cmbLogKind->setCurrentIndex(panel->cmbLogKind->findText(QStringLiteral("terrain")));
    EXPECT_EQ(rows(), std::vector<std::string>{"terrain|Rocky hills"});
}

// By campaign date the stamped results stand alone, the latest campaign moment first, whichever
// was logged first; the rest are left out until the order goes back to sessions.
TEST_F(SessionLogWindowTest, ByCampaignDateListsTheStampedResultsInTheCampaignsOrder) {
    // The minute gives the place in the campaign's order, the text is what the first column shows.
    const auto stamped = [this](const char* text, std::int64_t minute, const char* when) {
        log::LogEntry entry = chartEntry(log::kKindTerrain, text);
        entry.campaignMinute = minute;
        entry.campaignWhen = when;
        return log->append(entry).id;
    };
    // Marsh is logged before Dunes but has the later minute, 900 against 60. Ordered by logging,
    // newest first, Dunes would lead, so Marsh on top shows that the minute decides.
    const std::int64_t later = stamped("Marsh", 900, "Day 2, 15:00");
    stamped("Dunes", 60, "Day 1, 01:00");
    // Index 1 is the order by campaign date, 0 the order by sessions. Changing it reads the log
    // again, which brings in the two entries appended after the window was built.
    panel->cmbLogOrder->setCurrentIndex(1);
    ASSERT_EQ(panel->tvwLog->topLevelItemCount(), 2);
    EXPECT_EQ(panel->tvwLog->headerItem()->text(0), QStringLiteral("Campaign date"));
    EXPECT_EQ(panel->tvwLog->topLevelItem(0)->text(0), QStringLiteral("Day 2, 15:00"));
    EXPECT_EQ(panel->tvwLog->topLevelItem(0)->text(2), QStringLiteral("Marsh"));
    EXPECT_EQ(panel->tvwLog->topLevelItem(1)->text(2), QStringLiteral("Dunes"));
    panel->tvwLog->topLevelItem(0)->setSelected(true);
    // Rows without a session above them must still lead back to their entry's id.
    EXPECT_EQ(panel->selectedIds(), std::vector<std::int64_t>{later});
    EXPECT_TRUE(panel->cmdLogShow->isEnabled());

    panel->cmbLogOrder->setCurrentIndex(0);
    // The fixture's three entries and the two stamped ones.
    EXPECT_EQ(rows().size(), 5u);
}

TEST_F(SessionLogWindowTest, CopyTakesTheSelectedEntriesOldestFirstAsOneDocument) {
    selectRows({{1, 0}, {0, 0}});  // Rocky hills and the dice roll
    ASSERT_TRUE(panel->cmdLogCopy->isEnabled());
    panel->cmdLogCopy->click();
    // The list shows the dice roll above Rocky hills, newest first. The copy turns that round, so
    // the document reads in the order things happened.
    const auto entries = log->entries(std::vector<std::int64_t>{first, third});
    EXPECT_EQ(desktop.clipboard.clipboardText,
              log::exportEntries(entries, log::ExportFormat::Text));
    // One click fills both forms of the clipboard, plain text and RTF, from the same entries.
    EXPECT_EQ(desktop.clipboard.clipboardRtf, log::exportEntries(entries, log::ExportFormat::Rtf));
    EXPECT_LT(desktop.clipboard.clipboardText.find("Rocky hills"),
              desktop.clipboard.clipboardText.find("3d6"));
}

TEST_F(SessionLogWindowTest, SaveWritesTheFormatTheNameAsksFor) {
    selectRows({{0, 1}});
    // Row {0, 1} is the generate entry, below the dice roll in the current session.
    const auto entries = log->entries(std::vector<std::int64_t>{second});
    const struct {
        const char* name;
        log::ExportFormat format;
    } cases[] = {{"entries.RTF", log::ExportFormat::Rtf},
                 {"entries.md", log::ExportFormat::Markdown},
                 {"entries.txt", log::ExportFormat::Text},
                 {"entries", log::ExportFormat::Text}};
    for (const auto& c : cases) {
        // One queued answer serves one dialog. Once the queue is empty, the next dialog counts as
        // cancelled, which the click after this loop relies on.
        desktop.dialogs.saveAnswers.push_back(file.path(c.name));
        panel->cmdLogSave->click();
        EXPECT_EQ(readFile(file.path(c.name)), log::exportEntries(entries, c.format)) << c.name;
    }
    // A cancelled dialog writes nothing and says nothing.
    panel->cmdLogSave->click();
    EXPECT_TRUE(desktop.questions.messages.empty());

    // The folder in this path does not exist, so the file cannot be opened and one message is due.
    desktop.dialogs.saveAnswers.push_back(file.path("no folder/entries.txt"));
    panel->cmdLogSave->click();
    ASSERT_EQ(desktop.questions.messages.size(), 1u);
    // rfind with position 0 looks at the very start alone, so this checks how the message begins
    // and leaves its ending open.
    EXPECT_EQ(desktop.questions.messages[0].rfind("Error opening file ", 0), 0u)
        << desktop.questions.messages[0];
}

TEST_F(SessionLogWindowTest, PrintSendsTheSelectionToThePrinter) {
    selectRows({{0, 0}, {0, 1}});
    desktop.dialogs.printerAnswers.push_back(file.path("printed.pdf"));
    panel->cmdLogPrint->click();
    const std::string pdf = readFile(file.path("printed.pdf"));
    // A PDF file begins with these four characters, so the print job really wrote a document.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // A cancelled dialog prints nothing.
    panel->cmdLogPrint->click();
    // The cancelled dialog is counted as well: two clicks, two requests, one file.
    EXPECT_EQ(desktop.dialogs.printerRequests.size(), 2u);
    EXPECT_TRUE(desktop.questions.messages.empty());
}

// Printed to a file, the selection is named as the main window names a result: one entry by its
// kind and main chart, several by their number.
TEST_F(SessionLogWindowTest, PrintNamesTheJobForTheSelection) {
    // The Main chart must give the name although a Terrain chart is listed too, and its accented
    // letter must come through to the job's title unchanged.
    log::LogEntry withChart = chartEntry(log::kKindGenerate, "Wolves");
    withChart.charts = {{"Main", "For\u00eat Nord", "/charts/For\u00eat Nord.oen", "ab"},
                        {"Terrain", "Marsh", "/charts/Marsh.oet", "cd"}};
    ASSERT_TRUE(log->append(withChart).ok());
    // The entry went straight into the log, so the window has to read it again before its row can
    // be selected.
    panel->refresh();
    struct Case {
        std::vector<std::pair<int, int>> rows;
        const char* title;
    };
    // After the refresh the current session's rows are Wolves at 0, the dice roll at 1 and Goblins
    // at 2. Goblins has no chart, so its title is the kind alone; two rows together give their
    // number instead.
    const std::vector<Case> cases{
        {{{0, 0}}, "Encounters \u2013 For\u00eat Nord"},
        {{{0, 2}}, "Encounters"},
        {{{0, 1}, {0, 2}}, "Session Log \u2013 2 Entries"},
    };
    for (const Case& c : cases) {
        selectRows(c.rows);
        const std::string pdf = file.path("printed.pdf");
        desktop.dialogs.printerAnswers.push_back(pdf);
        panel->cmdLogPrint->click();
        // Stops the test here if no name was recorded, since back() on an empty list is undefined.
        ASSERT_FALSE(desktop.dialogs.printerDocNames.empty());
        EXPECT_EQ(desktop.dialogs.printerDocNames.back(), c.title);
        // Where no title can be read from the PDF, the name handed to the printer is the check
        // that remains.
        if (const std::optional<QString> title = testing::pdfInfo(pdf, QStringLiteral("Title"))) {
            EXPECT_EQ(title->toStdString(), c.title);
        }
    }
    EXPECT_TRUE(desktop.questions.messages.empty());
}

TEST_F(SessionLogWindowTest, ShowInResultViewHandsOnTheEntrysDocument) {
    // The window does not show the document itself: it emits this signal with the entry's RTF, and
    // its receiver does the showing.
    QSignalSpy shown(panel.get(), &SessionLogWindow::showInResultView);
    selectRows({{0, 1}, {0, 0}});
    EXPECT_FALSE(panel->cmdLogShow->isEnabled());  // one entry at a time
    selectRows({{0, 1}});
    panel->cmdLogShow->click();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString().toStdString(),
              log->entries(std::vector<std::int64_t>{second}).at(0).rtf);
}

// An entry kept before the log had a bound is neither laid out nor printed: a message says why.
TEST_F(SessionLogWindowTest, AnEntryPastWhatTheViewShowsIsToldNotShown) {
    // The log keeps no such entry now; one written by an earlier version is put in its place.
    const std::int64_t id = log->append(chartEntry(log::kKindJourney, "Day 1")).id;
    {
        // A second connection to the same file changes the row behind the log's back. The block
        // closes it before the window reads the log again.
        sqlite::Database db(file.path());
        sqlite::Statement grow(db, "UPDATE entries SET rtf = ? WHERE id = ?");
        // The x's alone are one byte over the limit, and the RTF around them adds a few more.
        // Parameters are numbered from 1 in the order of the question marks.
        grow.bind(1, "{\\rtf1 " + std::string(kMaxDocumentBytes + 1, 'x') + "}").bind(2, id);
        grow.step();
    }
    // The entry is the newest, so after this it stands at {0, 0}.
    panel->refresh();
    QSignalSpy shown(panel.get(), &SessionLogWindow::showInResultView);
    selectRows({{0, 0}});
    panel->cmdLogShow->click();
    panel->cmdLogPrint->click();
    EXPECT_EQ(shown.count(), 0);
    // Printing is refused before its dialog opens, so no printer is asked for.
    EXPECT_TRUE(desktop.dialogs.printerRequests.empty());
    // One message from Show and one from Print.
    ASSERT_EQ(desktop.questions.messages.size(), 2u);
    EXPECT_NE(desktop.questions.messages[0].find("more than the 4 MB the result view shows"),
              std::string::npos)
        << desktop.questions.messages[0];
}

TEST_F(SessionLogWindowTest, DeleteAsksFirstAndRemovesOnlyOnYes) {
    selectRows({{0, 0}, {0, 1}});
    // The answer "no" is queued before the click, as the question is asked and answered while the
    // click runs.
    desktop.questions.confirmAnswers = {false};
    panel->cmdLogDelete->click();
    EXPECT_EQ(log->count({}), 3);
    ASSERT_EQ(desktop.questions.confirmations.size(), 1u);
    // The question names how many entries would go, so the number must follow the selection.
    EXPECT_EQ(desktop.questions.confirmations[0],
              "Delete the 2 selected entries from the session log?");

    EXPECT_EQ(desktop.questions.confirmActions.at(0), "Delete");

    // The Delete key in the list does what the button does.
    desktop.questions.confirmAnswers = {true};
    panel->show();
    panel->activateWindow();
    // Key presses reach the list once its window is active and the list has the focus, hence the
    // wait before setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    panel->tvwLog->setFocus();
    // The refused deletion left both rows selected, so the key acts on the same two entries: three
    // less two leaves the terrain entry.
    QTest::keyClick(panel->tvwLog, Qt::Key_Delete);
    EXPECT_EQ(desktop.questions.confirmations.size(), 2u);
    EXPECT_EQ(log->count({}), 1);
    EXPECT_EQ(rows(), std::vector<std::string>{"terrain|Rocky hills"});
}

// The log window closes by its Close button, Esc and Ctrl+W.
TEST_F(SessionLogWindowTest, ClosesByButtonEscAndCtrlW) {
    auto* close = panel->findChild<QPushButton*>(QStringLiteral("cmdToolClose"));
    ASSERT_NE(close, nullptr);
    // The empty sequence stands for a click on the Close button, so all three ways run through one
    // loop.
    for (const QKeySequence& keys :
         {QKeySequence(), QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Each round hides the window, so the next must show and activate it again.
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        if (keys.isEmpty())
            close->click();
        else
            QTest::keySequence(panel->tvwLog, keys);
        EXPECT_FALSE(panel->isVisible()) << keys.toString().toStdString();
    }
}

// The log window's place and size are kept in the settings: the next run opens it there.
TEST_F(SessionLogWindowTest, ComesBackWhereItWasInTheNextRun) {
    panel->show();
    panel->move(260, 140);
    panel->resize(760, 460);
    panel->close();
    // A key that was never written would read as empty here, so this shows that closing stored the
    // width.
    EXPECT_FALSE(desktop.settings.settings["SessionLogWindow/Width"].empty());

    panel.reset();
    // Reads the same fake settings the first window wrote to, which makes it stand for the next
    // run.
    SessionLogWindow next(log.get(), desktop.ports());
    next.show();
    EXPECT_EQ(next.pos(), QPoint(260, 140));
    EXPECT_EQ(next.size(), QSize(760, 460));
}

TEST_F(SessionLogWindowTest, ClearAllAsksFirstAndEmptiesTheLog) {
    // Used in order: the first click is answered no and leaves all three entries, the second yes.
    desktop.questions.confirmAnswers = {false, true};
    panel->cmdLogClear->click();
    EXPECT_EQ(log->count({}), 3);
    panel->cmdLogClear->click();
    EXPECT_EQ(log->count({}), 0);
    EXPECT_TRUE(rows().empty());
    // An empty log is told apart from a search that finds nothing, which says "No entry matches."
    EXPECT_EQ(panel->lblLogStatus->text(), QStringLiteral("The log is empty."));
    EXPECT_FALSE(panel->cmdLogClear->isEnabled());
}

// The list marks what a search matched.
TEST_F(SessionLogWindowTest, SearchFindsInsideWordsAndMarksTheMatches) {
    panel->txtLogSearch->setText(QStringLiteral("gobl"));
    EXPECT_EQ(rows(), std::vector<std::string>{"generate|0:10 Goblins"});
    // Column 2 holds the first line of the entry, the text on which matches are marked.
    const auto* marks = qobject_cast<MatchMarkDelegate*>(panel->tvwLog->itemDelegateForColumn(2));
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->words(), QStringList{QStringLiteral("gobl")});
    using Parts = QList<QPair<qsizetype, qsizetype>>;
    // Each part is a start and a length. In "0:10 Goblins" the G is at index 5, so "Gobl" is {5,
    // 4}.
    EXPECT_EQ(matchedParts(QStringLiteral("0:10 Goblins"), marks->words()), (Parts{{5, 4}}));
    panel->txtLogSearch->setText(QStringLiteral("oblin"));
    EXPECT_EQ(rows(), std::vector<std::string>{"generate|0:10 Goblins"});
    // In "Wolves" WOL covers 0 to 2 and lve 2 to 4; they overlap and join into {0, 5}. In "wolf",
    // which starts at 11, WOL alone matches, giving {11, 3}. Case is ignored.
    EXPECT_EQ(matchedParts(QStringLiteral("Wolves and wolf"),
                           {QStringLiteral("WOL"), QStringLiteral("lve")}),
              (Parts{{0, 5}, {11, 3}}));
    EXPECT_TRUE(matchedParts(QStringLiteral("Bears"), {QStringLiteral("wolf")}).isEmpty());
    // Drawn, the marked line differs from the same line unmarked.
    panel->resize(600, 300);
    panel->show();
    const QImage marked = panel->tvwLog->viewport()->grab().toImage();
    // Takes away the marks but not the search text, so the rows stay the same and the two images
    // can differ by the marking alone.
    const_cast<MatchMarkDelegate*>(marks)->setWords({});
    panel->tvwLog->viewport()->update();
    EXPECT_NE(panel->tvwLog->viewport()->grab().toImage(), marked);
}

TEST_F(SessionLogWindowTest, RefreshKeepsTheSelection) {
    selectRows({{1, 0}});
    // Goes in above the others, in the current session. The selection must follow the entry's id,
    // not a row's place in the tree.
    log->append(chartEntry(log::kKindWater, "Clear spring"));
    panel->refresh();
    EXPECT_EQ(panel->selectedIds(), std::vector<std::int64_t>{first});
    EXPECT_EQ(rows().front(), "water|Clear spring");
}

TEST_F(SessionLogWindowTest, CtrlLShowsTheLogWindow) {
    QWidget owner;
    QAction* action = createSessionLogAction(&owner, *panel);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // An application shortcut also works while another of the program's windows is active.
    EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
    // No refresh() follows: triggering the action has to bring the new entry into the list.
    log->append(chartEntry(log::kKindWater, "Clear spring"));
    action->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(rows().front(), "water|Clear spring");  // read again as it opens
}

TEST(SessionLogWindowWithoutLog, SaysSoAndOffersNothing) {
    LogDesktop desktop;
    // A null log is allowed: the window opens, says why it is empty and turns its controls off.
    SessionLogWindow panel(nullptr, desktop.ports());
    EXPECT_EQ(panel.lblLogStatus->text().toStdString(),
              "There is no session log: results are not being kept.");
    EXPECT_FALSE(panel.cmdLogClear->isEnabled());
    EXPECT_FALSE(panel.txtLogSearch->isEnabled());
}

TEST_F(SessionLogWindowTest, TheSearchBoxClearButtonShowsWithTextAndClearsIt) {
    // The clear action is a child of the search box, found by its object name. It is there from
    // the start and its visibility follows the text.
    auto* clear = panel->txtLogSearch->findChild<QAction*>(QStringLiteral("actLogSearchClear"));
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    panel->txtLogSearch->setText(QStringLiteral("spring"));
    EXPECT_TRUE(clear->isVisible());
    clear->trigger();
    EXPECT_EQ(panel->txtLogSearch->text(), QString());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(rows().size(), 3u);  // the whole list again
}

// ---- The main window appends what it shows ------------------------------------------------

// The program's log: not opened while the window is built, opened once at the first result, the
// log window built only when first asked for; the notice of opening shown then, once.
class LazyLogTest : public testing::WindowTest {
  protected:
    LazyLogTest() {
        loadChart(kTerrainSlot, {{100, "Rocky hills"}});
        emit window->chartsChanged();
    }
    void rollTerrain() {
        // Enough equal draws for one roll, so the result does not depend on how many the roller
        // takes.
        for (int i = 0; i < 10; ++i) random->push(0.4f);
        button("cmdSecTerrain")->click();
    }
    log::OpenOutcome open() {
        // Counts calls, so a test can tell both when the log is opened and that it is opened once.
        ++opens;
        log::OpenOutcome opened = log::SessionLog::open(file.path());
        // Replaces whatever notice opening gave, so the message to expect is known.
        opened.notice = "the notice";
        return opened;
    }

    LogFile file;
    int opens = 0;
};

TEST_F(LazyLogTest, TheLogOpensAtTheFirstResultAndItsWindowOnFirstUse) {
    // The tool is handed a function that opens the log, not an open log, so it can choose the
    // moment itself.
    SessionLogTool tool(*window, logDesktop(), [this] { return open(); });
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(window->findChild<SessionLogWindow*>(), nullptr);
    rollTerrain();
    EXPECT_EQ(opens, 1);
    // The notice waits for the opening, and the second roll below must not repeat it.
    EXPECT_EQ(platform.fake.messages, std::vector<std::string>{"the notice"});
    rollTerrain();
    EXPECT_EQ(opens, 1);
    ASSERT_NE(tool.log(), nullptr);
    EXPECT_EQ(tool.log()->count({}), 2);

    // The action gets a function that returns the window, so creating the action does not yet
    // build it; triggering the action does.
    QAction* action = createSessionLogAction(
        window.get(), [&tool]() -> SessionLogWindow& { return tool.logWindow(); });
    EXPECT_EQ(window->findChild<SessionLogWindow*>(), nullptr);
    action->trigger();
    SessionLogWindow* shown = window->findChild<SessionLogWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Two rolls but one opening, so both entries lie under a single session.
    EXPECT_EQ(shown->tvwLog->topLevelItemCount(), 1);  // one session
    // Later calls give back the window already built, the one found among the main window's
    // children.
    EXPECT_EQ(&tool.logWindow(), shown);
    EXPECT_EQ(opens, 1);
}

TEST_F(LazyLogTest, TheLogOpensJustAfterTheFirstPaint) {
    // Made before the window is shown, so the tool is there to notice the first paint.
    SessionLogTool tool(*window, logDesktop(), [this] { return open(); });
    window->show();
    // Painting and the opening after it take a few turns of the event loop. The loop ends as soon
    // as the log is open and gives up after five.
    for (int i = 0; i < 5 && opens == 0; ++i) QApplication::processEvents();
    // Another paint must not open the log a second time.
    window->repaint();
    QApplication::processEvents();
    EXPECT_EQ(opens, 1);
    rollTerrain();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(tool.log()->count({}), 1);
}

class WindowLogTest : public testing::WindowTest {
  protected:
    // The log is opened here and handed to the window directly, with no SessionLogTool between
    // them.
    WindowLogTest() {
        log = file.open();
        window->setSessionLog(log.get());
        loadChart(kTerrainSlot, {{100, "Rocky hills"}});
        emit window->chartsChanged();
    }
    // The log is a member of this class and is destroyed before the base class's members, the
    // window among them. Taking the pointer back first keeps the window from holding a log that is
    // gone.
    ~WindowLogTest() override { window->setSessionLog(nullptr); }

    // A terrain roll; the roller may draw more than once.
    void rollTerrain() {
        for (int i = 0; i < 10; ++i) random->push(0.4f);
        button("cmdSecTerrain")->click();
    }

    LogFile file;
    std::unique_ptr<log::SessionLog> log;
};

TEST_F(WindowLogTest, AResultShownIsInTheLogAsShown) {
    QSignalSpy changed(window.get(), &EncountersWindow::sessionLogChanged);
    rollTerrain();
    const auto entries = log->entries(log::LogFilter{});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "terrain");
    // The entry must match the view exactly, in RTF and in plain text, so that a logged result can
    // be shown again as it was.
    EXPECT_EQ(entries[0].rtf, view()->rtf());
    EXPECT_EQ(entries[0].plainText, view()->plainText());
    EXPECT_EQ(entries[0].hours, window->hoursText());
    ASSERT_EQ(entries[0].charts.size(), 1u);
    EXPECT_EQ(entries[0].charts[0].path, "/charts/chart5");
    EXPECT_EQ(entries[0].charts[0].sha256, "hash of chart5");
    // One signal for one result.
    EXPECT_EQ(changed.count(), 1);

    // Clear shows no result and keeps nothing.
    button("cmdEClear")->click();
    EXPECT_EQ(log->count({}), 1);
}

// A chart chosen with its folder button is kept with the hash of the file as it was loaded, even
// when the file is edited before the roll.
TEST_F(WindowLogTest, AChartEditedAfterItsLoadIsKeptWithTheLoadedHash) {
    const std::string chart = file.path("Hills.oet");
    const auto write = [&](const char* text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before anything reads it. Binary mode keeps the line ends as given, and opening replaces
        // what was there.
        std::ofstream(chart, std::ios::binary) << "OlvarWorks - Secondary Encounter\r\n" << text;
    };
    write("100,Rocky hills\r\n");
    // Taken before the edit; hashing the file when the roll is logged would give the hash of the
    // Marsh version.
    const std::string loaded = olvar::sha256Hex(readFile(chart));
    platform.fake.openAnswers = {chart};
    // Loads the chart through its file dialog, which takes the path queued above.
    button("cmdSecTerrainBrowse")->click();
    write("100,Marsh\r\n");
    rollTerrain();
    const auto entries = log->entries(log::LogFilter{});
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].charts.size(), 1u);
    EXPECT_EQ(entries[0].charts[0].path, chart);
    EXPECT_EQ(entries[0].charts[0].sha256, loaded);
    // The result comes from the rows as loaded, so text and hash speak of the same version of the
    // chart.
    EXPECT_NE(entries[0].plainText.find("Rocky hills"), std::string::npos);
}

TEST_F(WindowLogTest, ADiceRollIsKeptWithItsPartsAndTotal) {
    random->pushRoll(5, 6);
    button("cmdDBd6")->click();
    // The two prompts ask for the number of dice and then for their sides.
    platform.fake.promptAnswers = {"2", "6"};
    random->pushRoll(3, 6);
    random->pushRoll(6, 6);
    button("cmdDBXdY")->click();
    button("cmdDBClear")->click();  // no roll: nothing kept
    const auto entries = log->entries(log::LogFilter{});
    ASSERT_EQ(entries.size(), 2u);
    // Entries come newest first, so the 2d6 roll is at 0 and the d6 before it at 1.
    EXPECT_EQ(entries[0].rolled, "2d6");
    EXPECT_EQ(entries[0].parts, "2d6: 3 + 6 = 9");
    EXPECT_EQ(entries[0].result, "9");
    // The result belongs to this roll, 3 + 6 = 9, while the total runs on from the d6 before it: 5
    // + 9 = 14.
    EXPECT_EQ(entries[0].total, "14");
    EXPECT_EQ(entries[1].parts, "d6: 5");
}

// A journey is a result like any other: one entry, kept with the journey's own season, which
// the printed report gives as well.
TEST_F(WindowLogTest, AShownJourneyIsOneEntryWithTheJourneysSeason) {
    session.store() = *olvar::testing::loadSampleStore();
    // The window's own season must differ from the journey's, or the checks for Winter below could
    // not tell which was used.
    ASSERT_EQ(window->currentSeason(), kSpring);
    Journey journey;
    journey.days = 3;
    journey.plan = {{SegmentMode::Moving, 4}, {SegmentMode::Still, 16}};
    journey.season = kWinter;
    // A fixed seed makes the journey come out the same in each run.
    journey.seed = 7;
    showJourney(*window, journey);

    const auto entries = log->entries(log::LogFilter{});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "journey");
    EXPECT_EQ(entries[0].rtf, view()->rtf());
    EXPECT_EQ(entries[0].season, "Winter");
    EXPECT_EQ(window->shownResult().parameters.season, "Winter");
    EXPECT_NE(window->shownResult().parameters.journey.find("3 days"), std::string::npos);

    // The next result reports the window's own choices again.
    rollTerrain();
    EXPECT_EQ(window->shownResult().parameters.season, "Spring");
    EXPECT_EQ(window->shownResult().parameters.journey, "");
}

TEST_F(WindowLogTest, ShowInResultViewPutsTheDocumentBackWithoutANewEntry) {
    rollTerrain();
    // Kept before Clear empties the view, to compare with what the log gives back.
    const std::string shown = view()->rtf();
    button("cmdEClear")->click();
    window->showLoggedDocument(log->entries(log::LogFilter{}).at(0).rtf);
    EXPECT_EQ(view()->rtf(), shown);
    EXPECT_TRUE(button("cmdECopy")->isEnabled());
    // Showing a logged document must not log it again.
    EXPECT_EQ(log->count({}), 1);
}

// A file-size limit stands in for a full disk. The result stays within the most one result may
// hold, and passes the limit of the file.
TEST_F(WindowLogTest, AFullDiskIsToldOnceAndTheResultStillShows) {
    // 200 << 10 is 204800 characters, well past the file limit of 65536 bytes set below, so the
    // entry cannot be written whole.
    loadChart(kTerrainSlot, {{100, std::string(200 << 10, 'h')}});
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error the log can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Lowers the soft limit alone; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    limited.rlim_cur = 64 << 10;
    setrlimit(RLIMIT_FSIZE, &limited);
    rollTerrain();
    // The second roll fails to be kept as well, but must not bring a second message.
    rollTerrain();
    // The limit holds for the whole process, so it is put back before the checks, where no failing
    // check can leave it in force.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_GT(view()->plainText().size(), std::size_t{200 << 10});
    ASSERT_EQ(platform.fake.messages.size(), 1u);
    EXPECT_EQ(platform.fake.messages[0].rfind("The session log could not be written: ", 0), 0u)
        << platform.fake.messages[0];
    // Neither failed write may leave part of an entry behind.
    EXPECT_EQ(log->count({}), 0);

    // With room on the disk again, results are kept again.
    loadChart(kTerrainSlot, {{100, "Rocky hills"}});
    // The failures must not have switched the log off: the same open log takes this entry.
    rollTerrain();
    EXPECT_EQ(log->count({}), 1);
}

}  // namespace
}  // namespace olvar
