// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <tuple>

#include <QTextBlock>
#include <QTextDocument>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>

#include "charts/chart_fixtures.h"
#include "common/twips.h"
#include "menu_keys.h"
#include "output/result_document.h"
#include "window/controls/elided_label.h"
#include "window/main/window_menus.h"
#include "window/tools/help/help_windows.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

class DesktopShell : public WindowTest {
  protected:
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
    // Every chart the buttons need, with a main chart that never gives an encounter.
    void loadEveryChart() {
        for (std::int16_t slot = 1; slot <= 5; ++slot) loadChart(slot, {{100, "Bears"}});
        loadChart(1, {{0, "Wolves"}});
        emit window->chartsChanged();
    }
};

// Each menu entry is enabled exactly when its button is, before and after a result and charts.
TEST_F(DesktopShell, MenuEntriesFollowTheirButtons) {
    const std::pair<const char*, const char*> pairs[] = {
        {"actionSave", "cmdESave"},        {"actionPrint", "cmdEPrint"},
        {"actionCopy", "cmdECopy"},        {"actionCopyMarkdown", "cmdECopy"},
        {"actionClear", "cmdEClear"},      {"actionGenerate", "cmdEGenerate"},
        {"actionSocial", "cmdSecSocial"},  {"actionVegetation", "cmdSecVeg"},
        {"actionWater", "cmdSecWater"},    {"actionTerrain", "cmdSecTerrain"},
        {"actionWeather", "cmdSecWeather"}};
    const auto expectFollow = [&](const char* when) {
        for (const auto& [entry, owner] : pairs) {
            ASSERT_NE(action(entry), nullptr) << entry;
            EXPECT_EQ(action(entry)->isEnabled(), button(owner)->isEnabled())
                << entry << " " << when;
        }
    };
    expectFollow("at start");
    loadChart(2, {{100, "Elves"}});
    emit window->chartsChanged();
    expectFollow("with the social chart");
    window->showBody("Wolves");
    expectFollow("with a result");
    EXPECT_TRUE(action("actionSave")->isEnabled());
    loadEveryChart();
    expectFollow("with every chart");
    EXPECT_TRUE(action("actionGenerate")->isEnabled());
    button("cmdEClear")->click();
    expectFollow("after Clear");
    EXPECT_FALSE(action("actionCopy")->isEnabled());
}

// A button and its menu entry are one command: the button follows the action whatever sets it,
// and the entry does the button's work.
TEST_F(DesktopShell, EachButtonPresentsTheActionOfItsMenuEntry) {
    loadEveryChart();
    window->showBody("Wolves");
    const std::pair<const char*, const char*> pairs[] = {
        {"actionSave", "cmdESave"},        {"actionPrint", "cmdEPrint"},
        {"actionClear", "cmdEClear"},      {"actionGenerate", "cmdEGenerate"},
        {"actionSocial", "cmdSecSocial"},  {"actionVegetation", "cmdSecVeg"},
        {"actionWater", "cmdSecWater"},    {"actionTerrain", "cmdSecTerrain"},
        {"actionWeather", "cmdSecWeather"}};
    for (const auto& [entry, owner] : pairs) {
        ASSERT_TRUE(button(owner)->isEnabled()) << owner;
        action(entry)->setEnabled(false);
        EXPECT_FALSE(button(owner)->isEnabled()) << owner;
        action(entry)->setEnabled(true);
        EXPECT_TRUE(button(owner)->isEnabled()) << owner;
    }
    // Roll > Social/Culture rolls as the Social button does.
    random->push(0.305f);
    random->push(0.5f);
    action("actionSocial")->trigger();
    EXPECT_NE(view()->plainText().find("Bears"), std::string::npos) << view()->plainText();
    // Edit > Clear empties the view as the Clear button does, and the output commands follow.
    action("actionClear")->trigger();
    EXPECT_FALSE(window->hasResult());
    EXPECT_FALSE(button("cmdECopy")->isEnabled());
    EXPECT_FALSE(action("actionSave")->isEnabled());
}

// The folder buttons present the entries of File > Charts, and the dice bar's buttons actions of
// their own: the button follows its action whatever sets it, and a click is the action's trigger.
TEST_F(DesktopShell, FolderAndDiceButtonsPresentTheirActions) {
    const std::pair<const char*, const char*> pairs[] = {
        {"actionChooseMainChart", "cmdMainBrowse"},
        {"actionChooseSocialChart", "cmdSecSocialBrowse"},
        {"actionChooseVegetationChart", "cmdSecVegBrowse"},
        {"actionChooseWaterChart", "cmdSecWaterBrowse"},
        {"actionChooseTerrainChart", "cmdSecTerrainBrowse"},
        {"actionDie4", "cmdDBd4"},
        {"actionDie6", "cmdDBd6"},
        {"actionDie8", "cmdDBd8"},
        {"actionDie10", "cmdDBd10"},
        {"actionDie12", "cmdDBd12"},
        {"actionDie20", "cmdDBd20"},
        {"actionDie30", "cmdDBd30"},
        {"actionDiePercent", "cmdDBPercent"},
        {"actionOpenEnded", "cmdDBOpen"},
        {"actionHighOpenEnded", "cmdDBHiOpen"},
        {"actionLowOpenEnded", "cmdDBLoOpen"},
        {"actionClearTotal", "cmdDBClear"},
        {"actionBonus", "cmdDBPlus"},
        {"actionPenalty", "cmdDBMinus"},
        {"actionCustomDie", "cmdDBdX"},
        {"actionCustomDice", "cmdDBXdY"},
    };
    // A folder button opens the dialog of its menu entry.
    button("cmdSecTerrainBrowse")->click();
    action("actionChooseTerrainChart")->trigger();
    ASSERT_EQ(platform.fake.openRequests.size(), 2U);
    EXPECT_EQ(platform.fake.openRequests[0].title, platform.fake.openRequests[1].title);
    EXPECT_EQ(platform.fake.openRequests[0].filter, platform.fake.openRequests[1].filter);
    for (const auto& [entry, owner] : pairs) {
        QAction* command = action(entry);
        QPushButton* presenter = button(owner);
        ASSERT_NE(command, nullptr) << entry;
        ASSERT_NE(presenter, nullptr) << owner;
        ASSERT_TRUE(presenter->isEnabled()) << owner;
        command->setEnabled(false);
        EXPECT_FALSE(presenter->isEnabled()) << owner;
        command->setEnabled(true);
        EXPECT_TRUE(presenter->isEnabled()) << owner;
        // Disconnect the real work (dialogs, prompts, rolls) and count the triggers.
        command->disconnect();
        QSignalSpy triggered(command, &QAction::triggered);
        presenter->click();
        EXPECT_EQ(triggered.count(), 1) << owner;
    }
}

// A document put in the view by any way (here the session log's) enables the output commands:
// they follow the view, not the calls that fill it.
TEST_F(DesktopShell, TheOutputCommandsFollowWhatTheViewShows) {
    ResultView other;
    other.setRtf(resultDocument("Wolves"));
    window->showLoggedDocument(other.rtf());
    for (const char* name : {"cmdECopy", "cmdESave", "cmdEPrint", "cmdEClear"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    view()->setRtf(resultDocument(kNoEncountersGenerated));
    for (const char* name : {"cmdECopy", "cmdESave", "cmdEPrint", "cmdEClear"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
}

// The standard keys reach their entries.
TEST_F(DesktopShell, ShortcutsReachTheirActions) {
    const std::pair<const char*, QKeySequence> cases[] = {
        {"actionOpenRegion", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"actionQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"actionCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"actionChartFiles", QKeySequence(Qt::Key_F1)},
        {"actionZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"actionZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
    };
    // Entries such as Copy are off without a result, and a disabled action does not answer its
    // shortcut.
    window->showBody("Wolves");
    window->show();
    window->activateWindow();
    // Qt matches these shortcuts against the active window, so keys sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& [name, keys] : cases) {
        QAction* entry = action(name);
        ASSERT_NE(entry, nullptr) << name;
        // An action may have several keys, so the whole list is searched and not just the first.
        EXPECT_TRUE(entry->shortcuts().contains(keys)) << name;
        // Disconnect the real work (dialogs) and count the triggers.
        entry->disconnect();
        // The spy must come after the disconnect, which would remove the spy's connection as well.
        QSignalSpy triggered(entry, &QAction::triggered);
        // The keys go to the result view, a text widget with its own use for keys such as Ctrl+C.
        // A count of 1 shows that the menu entry gets them all the same, and gets them once.
        QTest::keySequence(view(), keys);
        EXPECT_EQ(triggered.count(), 1) << name;
    }
}

TEST_F(DesktopShell, ToolsMenuHoldsTheToolsAndShowsOnlyWhileItHasAnEntry) {
    QMenu* tools = window->toolsMenu();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->menuAction()->isVisible());
    QStringList names;
    for (const QAction* entry : tools->actions())
        names << entry->objectName() + QLatin1Char(' ') + entry->shortcut().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("actJourney Ctrl+J"),
                                  QStringLiteral("actChartOdds Ctrl+I"),
                                  QStringLiteral("actEditChart Ctrl+E"),
                                  QStringLiteral("actCampaign "), QStringLiteral("actForecast ")}));
    const QList<QAction*> entries = tools->actions();
    for (QAction* entry : entries) tools->removeAction(entry);
    EXPECT_FALSE(tools->menuAction()->isVisible());
    tools->addAction(entries.front());
    EXPECT_TRUE(tools->menuAction()->isVisible());
}

TEST_F(DesktopShell, CopyPutsPlainTextRtfAndHtml) {
    window->showBody("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par ");
    button("cmdECopy")->click();
    EXPECT_EQ(platform.clipboard.plainText, "00:05 - Wolves");
    EXPECT_EQ(platform.clipboard.rtf, view()->rtf());
    // An HTML reader gets the text and the bold stamp.
    QTextDocument html;
    html.setHtml(QString::fromStdString(platform.clipboard.html));
    EXPECT_EQ(html.toPlainText(), QStringLiteral("00:05 - Wolves")) << platform.clipboard.html;
    EXPECT_EQ(html.begin().begin().fragment().text(), QStringLiteral("00:05 "));
    EXPECT_EQ(html.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(platform.clipboard.markdown.empty());
}

TEST_F(DesktopShell, CopyAsMarkdownPutsMarkdownAsTextAndMarkdown) {
    window->showBody("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par ");
    action("actionCopyMarkdown")->trigger();
    // The Markdown also goes out as plain text, so that a program that knows nothing of Markdown
    // can still paste it. The bold time becomes **00:05**, and no RTF is offered that a paste
    // might prefer.
    EXPECT_EQ(platform.clipboard.plainText, "**00:05** - Wolves");
    EXPECT_EQ(platform.clipboard.markdown, "**00:05** - Wolves");
    EXPECT_TRUE(platform.clipboard.rtf.empty());
}

// Edit > Copy takes the selection when the view has one, else the whole result.
TEST_F(DesktopShell, EditCopyTakesTheSelectionFirst) {
    window->showBody("Wolves and Bears");
    // Nothing is selected yet, so the whole result is taken.
    action("actionCopy")->trigger();
    EXPECT_EQ(platform.clipboard.plainText, "Wolves and Bears");
    QTextCursor cursor = view()->textCursor();
    // Six steps that keep the anchor at the start select "Wolves". textCursor() gives a copy, so
    // the selection takes effect only through setTextCursor.
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
    view()->setTextCursor(cursor);
    action("actionCopy")->trigger();
    EXPECT_EQ(platform.clipboard.plainText, "Wolves");
    // An RTF version left over from a copy of the whole result would make some programs paste more
    // than the selection.
    EXPECT_TRUE(platform.clipboard.rtf.empty());
}

// The interface belongs to Qt, so the caller must not delete it.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(DesktopShell, ScreenReadersHearTheNumbersAndNames) {
    window->show();
    random->push(0.5f);
    button("cmdDBd20")->click();
    const QString result = label("lblDBResult")->text();
    ASSERT_EQ(result, QStringLiteral("11"));
    EXPECT_TRUE(accessible(label("lblDBResult"))->text(QAccessible::Name).contains(result));
    EXPECT_TRUE(accessible(label("lblDBTotal"))->text(QAccessible::Name).contains(result));
    // The hours are typed into the box's edit field, which a screen reader names.
    EXPECT_EQ(accessible(combo("cmbMainHours")->lineEdit())->text(QAccessible::Name),
              QStringLiteral("Hours"));
    // Qt reports a combo box's current entry as its name on Unix desktops and the widget's
    // accessible name elsewhere; the widget's own name is what both build on.
    EXPECT_EQ(combo("cmbMainHours")->accessibleName(), QStringLiteral("Hours"));
    EXPECT_EQ(combo("cmbSecWeather")->accessibleName(), QStringLiteral("Season"));
    // What a reader says beside the entry: the season box and the hours box are described, and
    // the hours box has its label.
    EXPECT_EQ(accessible(combo("cmbSecWeather"))->text(QAccessible::Description),
              QStringLiteral("Season"));
    EXPECT_EQ(accessible(combo("cmbMainHours"))->text(QAccessible::Description),
              QStringLiteral("Hours"));
    bool labelled = false;
    for (const auto& [other, relation] :
         accessible(combo("cmbMainHours"))->relations(QAccessible::Label))
        labelled = labelled || other->object() == label("lblMainHours");
    EXPECT_TRUE(labelled);

    FreshFolder dir;
    const std::string chart =
        dir.writeLines("Greywood Marches.oet", {"OlvarWorks - Secondary Encounter", "10,Bog"});
    platform.fake.openAnswers.push_back(chart);
    button("cmdSecTerrainBrowse")->click();
    EXPECT_TRUE(accessible(label("lblSecTerrain"))
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("Greywood Marches")));
}

// The dice boxes are reached with Tab and copy their number with Ctrl+C.
TEST_F(DesktopShell, DiceBoxesCopyWithTheKeyboard) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    random->push(0.5f);
    button("cmdDBd20")->click();
    QLabel* total = label("lblDBTotal");
    // A plain QLabel takes no focus, so the box must have been given it, or Tab would pass it by
    // and Ctrl+C would not reach it.
    EXPECT_TRUE(total->focusPolicy() & Qt::TabFocus);
    total->setFocus();
    QTest::keySequence(total, QKeySequence::Copy);
    // The number arrives as plain clipboard text in the inner fake, not in the record of formats
    // that copying a result fills.
    EXPECT_EQ(platform.fake.clipboardText, "11");
}

// Tab runs main chart and hours, Generate and the result buttons, the secondary charts, the dice.
TEST_F(DesktopShell, TabOrderFollowsTheReferee) {
    loadEveryChart();
    window->showBody("Wolves");
    window->show();
    QStringList order;
    QWidget* at = button("cmdMainBrowse");
    for (int i = 0; i < 40 && order.size() < 40; ++i) {
        order << at->objectName();
        at = at->nextInFocusChain();
        while (at != nullptr && (at->focusPolicy() & Qt::TabFocus) == 0)
            at = at->nextInFocusChain();
        if (at == nullptr || at == button("cmdMainBrowse")) break;
    }
    order.removeAll(QString());  // the hours box's own edit field
    const auto before = [&order](const char* a, const char* b) {
        const qsizetype i = order.indexOf(QString::fromLatin1(a));
        const qsizetype j = order.indexOf(QString::fromLatin1(b));
        return i >= 0 && j >= 0 && i < j;
    };
    // The main group top to bottom as on screen, and from the hours straight on to Generate.
    EXPECT_EQ(order.mid(order.indexOf(QStringLiteral("cmdMainBrowse")), 5),
              (QStringList{"cmdMainBrowse", "optMainStillMoving1", "optMainStillMoving2",
                           "cmbMainHours", "cmdEGenerate"}))
        << order.join(",").toStdString();
    EXPECT_TRUE(before("cmdEGenerate", "cmdEClear"));
    EXPECT_TRUE(before("cmdEClear", "cmdSecSocial"));
    EXPECT_TRUE(before("cmdSecSocial", "cmbSecWeather")) << order.join(",").toStdString();
    EXPECT_TRUE(before("cmbSecWeather", "lblDBResult"));
    EXPECT_TRUE(before("lblDBResult", "cmdDBXdY"));
}

// Ctrl+C in the hours box, where the focus sits at start, copies the whole result when nothing
// is selected in the box, and the box's own selection when there is one.
TEST_F(DesktopShell, CtrlCInTheHoursBoxCopiesTheResult) {
    window->showBody("Wolves at the ford");
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* hours = combo("cmbMainHours")->lineEdit();
    combo("cmbMainHours")->setFocus();
    hours->deselect();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    EXPECT_NE(platform.clipboard.plainText.find("Wolves at the ford"), std::string::npos);
    platform.clipboard = {};
    hours->selectAll();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    EXPECT_TRUE(platform.clipboard.plainText.empty());
}

// A click anywhere on an option's designed box selects it, right of the caption too.
TEST_F(DesktopShell, AnOptionTakesAClickAcrossItsWholeBox) {
    window->show();
    QRadioButton* still = option("optMainStillMoving1");
    ASSERT_FALSE(still->isChecked());
    EXPECT_EQ(still->width(), twipsToPixels(1695));
    QTest::mouseClick(still, Qt::LeftButton, {}, QPoint(still->width() - 3, still->height() / 2));
    EXPECT_TRUE(still->isChecked());
    QRadioButton* moving = option("optMainStillMoving2");
    QTest::mouseClick(moving, Qt::LeftButton, {},
                      QPoint(moving->width() - 3, moving->height() / 2));
    EXPECT_TRUE(moving->isChecked());
}

// The season list has no label to carry a mnemonic: Roll > Season chooses the season from the
// keyboard alone, each entry by its letter, and the list and the menu show the same season
// whichever of them chose it; the list's tooltip (its description to a screen reader) names the
// way.
TEST_F(DesktopShell, TheSeasonIsChosenByMnemonicsThroughRollSeason) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* seasons = window->findChild<QMenu*>(QStringLiteral("menuSeason"));
    ASSERT_NE(seasons, nullptr);
    QComboBox* list = combo("cmbSecWeather");
    const QList<QAction*> entries = seasons->actions();
    ASSERT_EQ(entries.size(), list->count());
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        QMenu* roll = openedBy(window.get(), Qt::Key_R, Qt::AltModifier);
        ASSERT_NE(roll, nullptr);
        ASSERT_EQ(openedBy(roll, keyOf(seasons->title())), seasons);
        QTest::keyClick(seasons, static_cast<Qt::Key>(keyOf(entries[i]->text())));
        EXPECT_EQ(list->currentIndex(), i) << entries[i]->text().toStdString();
        EXPECT_EQ(list->currentText(), QString(entries[i]->text()).remove(QLatin1Char('&')));
        EXPECT_TRUE(entries[i]->isChecked());
    }
    list->setCurrentIndex(2);
    EXPECT_TRUE(entries[2]->isChecked());
    EXPECT_FALSE(entries[0]->isChecked());
    const QString way = QString(window->findChild<QMenu*>(QStringLiteral("menuRoll"))->title())
                            .remove(QLatin1Char('&')) +
                        QStringLiteral(" \u25b8 ") +
                        QString(seasons->title()).remove(QLatin1Char('&'));
    EXPECT_TRUE(list->toolTip().endsWith(QLatin1Char('(') + way + QLatin1Char(')')))
        << list->toolTip().toStdString();
}

// The hours box has a mnemonic through its label.
TEST_F(DesktopShell, TheHoursBoxHasAMnemonic) {
    EXPECT_EQ(label("lblMainHours")->buddy(), combo("cmbMainHours"));
    EXPECT_TRUE(label("lblMainHours")->text().contains(QLatin1Char('&')));
}

TEST_F(DesktopShell, ButtonsWithWordsHaveMnemonics) {
    for (const char* name :
         {"cmdEGenerate", "cmdECopy", "cmdEPrint", "cmdESave", "cmdEClear", "cmdSecSocial",
          "cmdSecVeg", "cmdSecWater", "cmdSecTerrain", "cmdSecWeather"})
        EXPECT_TRUE(button(name)->text().contains(QLatin1Char('&'))) << name;
    // No two share a letter, nor with a menu.
    QSet<QChar> letters;
    for (QAction* menu : window->menuBar()->actions()) {
        const QString text = menu->text();
        letters.insert(text.at(text.indexOf(QLatin1Char('&')) + 1).toLower());
    }
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
        const QString text = control->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0) continue;
        const QChar letter = text.at(at + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << control->objectName().toStdString();
        letters.insert(letter);
    }
    for (QLabel* control : window->findChildren<QLabel*>()) {
        const qsizetype at = control->text().indexOf(QLatin1Char('&'));
        if (at < 0 || control->buddy() == nullptr) continue;
        const QChar letter = control->text().at(at + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << control->objectName().toStdString();
        letters.insert(letter);
    }
}

TEST_F(DesktopShell, ZoomChangesTheViewAndIsRemembered) {
    window->showBody("\\b 00:05 \\plain\\f2\\fs17 - Wolves\\par ");
    const auto firstSize = [this] {
        QTextCursor cursor(view()->document());
        // charFormat() describes the character before the cursor, so the cursor has to step past
        // the first one.
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontPointSize();
    };
    const double normal = firstSize();
    action("actionZoomIn")->trigger();
    action("actionZoomIn")->trigger();
    EXPECT_EQ(view()->zoomSteps(), 2);
    // Two steps give 1.2 times the normal size: each adds a tenth of that size, where compounding
    // would give 1.21.
    EXPECT_NEAR(firstSize(), normal * 1.2, 0.01);
    // A new result keeps the zoom; the document itself does not change.
    window->showBody("\\b 01:00 \\plain\\f2\\fs17 - Bears\\par ");
    EXPECT_NEAR(firstSize(), normal * 1.2, 0.01);
    // Zoom belongs to the display. The RTF, which Copy hands out, must keep its own size code, or
    // a zoomed view would change what is pasted.
    EXPECT_NE(view()->rtf().find("\\fs17"), std::string::npos);
    // Ctrl+wheel a notch back.
    QWheelEvent wheel(QPointF(5, 5), view()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // A turn of -120 is one notch towards the user, which takes the 2 steps to 1. It is sent to
    // the viewport because a scroll area receives its wheel events there.
    QApplication::sendEvent(view()->viewport(), &wheel);
    EXPECT_EQ(view()->zoomSteps(), 1);
    // The number of steps is stored as text, and here it is already the value after the wheel.
    EXPECT_EQ(platform.fake.readSetting("Window", "ResultZoom", ""), "1");
}

TEST_F(DesktopShell, LongChartNamesEndInAnEllipsis) {
    auto* name = control<ElidedLabel>("lblMainChart");
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Greywood Marches of the Northern Reaches"));
    // The label is given the full name; shownText() is the part that fits.
    const QString shown = name->shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The ellipsis is a single character, so dropping the last one leaves the part of the name
    // that was kept, which must be its beginning.
    EXPECT_TRUE(
        QStringLiteral("Greywood Marches of the Northern Reaches").startsWith(shown.chopped(1)));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->contentsRect().width());
    // A name that fits must appear whole again, with nothing left of the earlier shortening.
    name->setText(QStringLiteral("Hills"));
    EXPECT_EQ(name->shownText(), QStringLiteral("Hills"));
}

TEST_F(DesktopShell, HelpShowsTheChartFileGuideAndAbout) {
    EXPECT_TRUE(chartFilesGuide().contains(QStringLiteral("OlvarWorks - Secondary Encounter")));
    action("actionChartFiles")->trigger();
    auto* guide = window->findChild<QTextBrowser*>(QStringLiteral("chartFilesText"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->toPlainText().contains(QStringLiteral("Writing chart files")));

    const QString about = aboutText(QStringLiteral("1.2.3"), {"/s/settings.conf", "/d", "/c"});
    for (const char* part : {"1.2.3", "Licence: MIT", "/s/settings.conf", "/d", "/c"})
        EXPECT_TRUE(about.contains(QString::fromLatin1(part))) << part;
}

// A region loads its five charts; a missing one is told with its slot.
TEST_F(DesktopShell, RegionLoadsItsFiveCharts) {
    FreshFolder dir;
    const std::string main =
        dir.writeLines("Greywood.oen", {"OlvarWorks - Encounter", "10,5,Wolves"});
    for (const char* ext : {".oes", ".oev", ".oew", ".OET"})
        dir.writeLines(std::string("Greywood") + ext,
                       {"OlvarWorks - Secondary Encounter", "10,Bears"});
    dir.writeLines("Other.oes", {"OlvarWorks - Secondary Encounter", "10,Elves"});
    window->loadRegion(main);
    for (const ChartSlot slot : {kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot})
        EXPECT_GT(session.store().charts[slot].count(), 0) << slotNumber(slot);
    EXPECT_TRUE(platform.fake.messages.empty());
    for (const char* name :
         {"lblMainChart", "lblSecSocial", "lblSecVeg", "lblSecWater", "lblSecTerrain"})
        EXPECT_EQ(label(name)->text(), QStringLiteral("Greywood")) << name;
    EXPECT_TRUE(button("cmdEGenerate")->isEnabled());
    EXPECT_EQ(platform.fake.readSetting("Files", "RecentRegions", ""), main);
}

TEST_F(DesktopShell, RegionWithAMissingChartSaysWhichAndThatGenerateNeedsIt) {
    FreshFolder dir;
    dir.writeLines("Fen.oen", {"OlvarWorks - Encounter", "10,5,Wolves"});
    for (const char* ext : {".oes", ".oev", ".oew"})
        dir.writeLines(std::string("Fen") + ext, {"OlvarWorks - Secondary Encounter", "10,Bears"});
    // A folder works as well as its main chart.
    window->loadRegion(dir.file(""));
    ASSERT_EQ(platform.fake.messages.size(), 1u);
    EXPECT_NE(platform.fake.messages.front().find("Terrain"), std::string::npos);
    EXPECT_NE(platform.fake.messages.front().find("Generate needs"), std::string::npos);
    EXPECT_FALSE(button("cmdEGenerate")->isEnabled());
    EXPECT_TRUE(button("cmdSecSocial")->isEnabled());
}

// A region that fills only some slots leaves none of the region before behind: each slot shows
// what it holds, and the summary names every slot the region did not fill.
TEST_F(DesktopShell, AHalfLoadedRegionShowsWhatEachSlotHolds) {
    FreshFolder dir;
    const std::string first =
        dir.writeLines("Greywood.oen", {"OlvarWorks - Encounter", "10,5,Wolves"});
    for (const char* ext : {".oes", ".oev", ".oew", ".oet"})
        dir.writeLines(std::string("Greywood") + ext,
                       {"OlvarWorks - Secondary Encounter", "10,Bears"});
    window->loadRegion(first);
    ASSERT_TRUE(platform.fake.messages.empty());

    const std::string fen = dir.writeLines("Fen.oen", {"OlvarWorks - Encounter", "10,5,Eels"});
    for (const char* ext : {".oes", ".oev"}) dir.writeLines(std::string("Fen") + ext, {"garbage"});
    window->loadRegion(fen);

    EXPECT_EQ(label("lblMainChart")->text(), QStringLiteral("Fen"));
    for (const auto& [name, slot] :
         {std::pair{"lblSecSocial", kSocialSlot}, std::pair{"lblSecVeg", kVegetationSlot},
          std::pair{"lblSecWater", kWaterSlot}, std::pair{"lblSecTerrain", kTerrainSlot}}) {
        EXPECT_EQ(label(name)->text(), QStringLiteral("(none)")) << name;
        EXPECT_TRUE(label(name)->toolTip().isEmpty()) << name;
        EXPECT_FALSE(label(name)->accessibleName().contains(QStringLiteral("Greywood"))) << name;
        EXPECT_EQ(session.store().charts[slot].count(), 0) << name;
    }
    for (const char* roll : {"cmdSecSocial", "cmdSecVeg", "cmdSecWater", "cmdSecTerrain"})
        EXPECT_FALSE(button(roll)->isEnabled()) << roll;
    ASSERT_FALSE(platform.fake.messages.empty());
    const std::string summary = platform.fake.messages.back();
    for (const char* slot : {"Social/Culture", "Vegetation", "Water Source", "Terrain"})
        EXPECT_NE(summary.find(slot), std::string::npos) << summary;
    // The report prints what the boxes show.
    EXPECT_EQ(window->currentParameters().water, "(none)");
}

// Open Region makes the recent regions available at once.
TEST_F(DesktopShell, RecentRegionsIsEnabledAfterTheFirstRegion) {
    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("menuRecentRegions"));
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isEnabled());
    FreshFolder dir;
    window->loadRegion(dir.writeLines("Moor.oen", {"OlvarWorks - Encounter", "10,5,Wolves"}));
    EXPECT_TRUE(recent->isEnabled());
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(recent->actions().front()->text().contains(QStringLiteral("Moor.oen")));
}

TEST_F(DesktopShell, RecentRegionsKeepTheLastEight) {
    FreshFolder dir;
    for (int i = 0; i < 10; ++i)
        window->loadRegion(dir.writeLines("R" + std::to_string(i) + ".oen",
                                          {"OlvarWorks - Encounter", "10,5,Wolves"}));
    const QStringList recent =
        QString::fromStdString(platform.fake.readSetting("Files", "RecentRegions", ""))
            .split(QLatin1Char('|'));
    ASSERT_EQ(recent.size(), 8);
    EXPECT_TRUE(recent.front().endsWith(QStringLiteral("R9.oen")));
    EXPECT_TRUE(recent.back().endsWith(QStringLiteral("R2.oen")));
}

TEST_F(DesktopShell, DroppedChartGoesToTheSlotItsExtensionNames) {
    FreshFolder dir;
    window->loadDroppedChart(
        dir.writeLines("Moor.oev", {"OlvarWorks - Secondary Encounter", "10,Heather"}));
    EXPECT_GT(session.store().charts[kVegetationSlot].count(), 0);
    EXPECT_EQ(label("lblSecVeg")->text(), QStringLiteral("Moor"));
    // An .oem asks which chart it is.
    platform.itemAnswers.push_back(1);
    window->loadDroppedChart(
        dir.writeLines("Beasts.oem", {"OlvarWorks - Secondary Encounter", "10,Bear"}));
    EXPECT_EQ(platform.itemQuestions.size(), 1u);
    EXPECT_GT(session.store().charts[kAnimalsSlot].count(), 0);
    // A folder loads as a region.
    dir.writeLines("Moor.oen", {"OlvarWorks - Encounter", "10,5,Wolves"});
    window->loadDroppedChart(dir.file(""));
    EXPECT_GT(session.store().charts[kMainSlot].count(), 0);
    EXPECT_EQ(label("lblMainChart")->text(), QStringLiteral("Moor"));
}

// File has an entry for each universal chart: it loads the chosen file and remembers it.
TEST_F(DesktopShell, FileChoosesEachUniversalChart) {
    FreshFolder dir;
    for (const auto& [entry, slot, key, title] :
         {std::tuple{"actionUniversalMonsters", kMonstersSlot, "UniversalMonsters",
                     "Select Universal Monsters Chart"},
          std::tuple{"actionUniversalAnimals", kAnimalsSlot, "UniversalAnimals",
                     "Select Universal Animals Chart"}}) {
        const std::string chart = dir.writeLines(std::string(entry) + ".oem",
                                                 {"OlvarWorks - Secondary Encounter", "10,Bear"});
        ASSERT_NE(action(entry), nullptr) << entry;
        platform.fake.openAnswers.push_back(chart);
        action(entry)->trigger();
        EXPECT_EQ(platform.fake.openRequests.back().title, title);
        EXPECT_EQ(session.store().charts[slot].count(), 1) << entry;
        EXPECT_EQ(platform.fake.readSetting("Files", key, ""), chart) << entry;
        // Cancelling changes nothing.
        action(entry)->trigger();
        EXPECT_EQ(session.store().charts[slot].count(), 1) << entry;
    }
}

TEST_F(DesktopShell, WeatherChartsShowsAndLoadsEachSeason) {
    FreshFolder dir;
    action("actionWeatherCharts")->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("weatherChartsDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("weatherPathWinter"))
                    ->text()
                    .contains(QStringLiteral("not loaded")));
    const std::string winter =
        dir.writeLines("Deep Winter.oem", {"OlvarWorks - Weather", "Cold,Dry,Clear,Snow,North"});
    platform.fake.openAnswers.push_back(winter);
    dialog->findChild<QPushButton*>(QStringLiteral("weatherLoadWinter"))->click();
    EXPECT_GT(session.store().weatherCharts[kWinter].count(), 0);
    EXPECT_EQ(platform.fake.readSetting("Files", "WinterChart", ""), winter);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("weatherPathWinter"))
                    ->text()
                    .contains(QStringLiteral("Deep Winter")));
}

}  // namespace
}  // namespace olvar::testing

#include <QImage>
#include <QStyleFactory>

#include "window/style/focus_ring_style.h"

namespace olvar::testing {
namespace {

// The pixels in which a focused button differs from the same button without the focus, the
// default button as well.
int focusPixels(bool isDefault) {
    // setStyle does not take ownership, so the style is declared before the widgets and destroyed
    // after them. Building on Fusion gives the same base look on each desktop.
    FocusRingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget host;
    host.setStyle(&style);
    QPushButton other(QStringLiteral("Other"), &host);
    QPushButton button(QStringLiteral("Print"), &host);
    // A widget's style does not pass to its children, so setting it on the host is not enough.
    button.setStyle(&style);
    other.setStyle(&style);
    button.setDefault(isDefault);
    button.setGeometry(10, 10, 80, 24);
    other.setGeometry(100, 10, 80, 24);
    host.show();
    host.activateWindow();
    // A window that does not become active gives -1, which fails the checks below and cannot pass
    // for a ring.
    if (!QTest::qWaitForWindowActive(&host)) return -1;
    // The other button takes the focus first, so both pictures show an active window and differ in
    // the focus alone.
    other.setFocus();
    const QImage before = button.grab().toImage();
    button.setFocus();
    const QImage after = button.grab().toImage();
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) ++differing;
    return differing;
}

// A ring of two pixels along the edge covers 80 * 24 - 76 * 20 = 400 pixels. Asking for more than
// 200 leaves room for a ring set further in and for pixels that had its colour before.
TEST(FocusRing, ShowsOnEveryButtonTheDefaultIncluded) {
    // A ring of two pixels inside an 80 x 24 button changes a few hundred pixels.
    EXPECT_GT(focusPixels(false), 200);
    EXPECT_GT(focusPixels(true), 200);
}

// The default button without the focus looks as any other button: nothing passes for a ring.
TEST(FocusRing, TheDefaultButtonHasNoRingOfItsOwn) {
    FocusRingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton button(QStringLiteral("Generate"));
    button.setStyle(&style);
    button.setGeometry(10, 10, 100, 24);
    const QImage plain = button.grab().toImage();
    button.setDefault(true);
    EXPECT_EQ(button.grab().toImage(), plain);
}

// An option button given the focus by its mnemonic shows it.
TEST(FocusRing, AnOptionReachedByItsMnemonicShowsTheFocus) {
    FocusRingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget host;
    host.setStyle(&style);
    QRadioButton other(QStringLiteral("&Moving"), &host);
    QRadioButton option(QStringLiteral("St&ill"), &host);
    other.setStyle(&style);
    option.setStyle(&style);
    option.setGeometry(10, 10, 110, 20);
    other.setGeometry(10, 40, 110, 20);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    option.setChecked(true);
    // A mnemonic gives the focus for this reason (and clicks the button a moment later).
    option.setFocus(Qt::ShortcutFocusReason);
    ASSERT_TRUE(option.hasFocus());
    const QImage focused = option.grab().toImage();
    other.setFocus(Qt::ShortcutFocusReason);
    EXPECT_NE(option.grab().toImage(), focused);
}

}  // namespace
}  // namespace olvar::testing

#include <QPalette>

namespace olvar::testing {
namespace {

// Base differs from every other colour set here, so a box painted with the Window colour cannot
// pass for one painted as a field.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return dark;
}

// In a dark theme the name and number boxes are dark with light text, like every other box.
TEST_F(WindowTest, BoxesFollowADarkPalette) {
    // The palette a dark desktop theme hands the window.
    window->setPalette(darkPalette());
    window->show();
    window->showBody("Wolves");
    for (const char* name : {"lblDBResult", "lblDBTotal", "lblMainChart", "lblSecSocial",
                             "lblSecVeg", "lblSecWater", "lblSecTerrain"}) {
        QLabel* box = label(name);
        const QImage image = box->grab().toImage();
        // The centre has to be exactly the Base colour.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x1e, 0x1e, 0x1e))
            << name;
        // Colours fixed in a style sheet would override the palette, and the box would no longer
        // follow the theme.
        EXPECT_TRUE(box->styleSheet().isEmpty()) << name;
        bool lightText = false;
        // Text is set to 0xf0, a lightness of 240, while the backgrounds lie below 60 and the
        // highlight near 147. A pixel above 180 therefore comes from the lettering.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() > 180) lightText = true;
        EXPECT_TRUE(lightText) << name;
    }
    const QImage view = window->resultView()->viewport()->grab().toImage();
    // Samples near the lower right corner, away from the short text at the top left. Base has a
    // lightness of 30, well under the limit of 80, and a view left white would fail.
    EXPECT_LT(view.pixelColor(view.width() - 3, view.height() - 3).lightness(), 80);
}

// A menu path reads as the menus show it: a mnemonic's "&" goes and "&&" shows one "&".
TEST(MenuPath, ReadsAsTheMenusShowIt) {
    struct Case {
        const char* menu;
        const char* entry;
        const char* path;
    };
    for (const Case& c :
         {Case{"&File", "&Open\u2026", "File \u25b8 Open\u2026"},
          Case{"Salt && &Pepper", "Wat&er && Oil", "Salt & Pepper \u25b8 Water & Oil"},
          Case{"&&&Ends&", "&&&&", "&Ends \u25b8 &&"}, Case{"Plain", "", "Plain \u25b8 "}}) {
        QMenuBar bar;
        QMenu* menu = bar.addMenu(QString::fromUtf8(c.menu));
        const QAction* entry = menu->addAction(QString::fromUtf8(c.entry));
        EXPECT_EQ(WindowMenus::pathTo(entry), QString::fromUtf8(c.path))
            << c.menu << " " << c.entry;
    }
}

}  // namespace
}  // namespace olvar::testing
