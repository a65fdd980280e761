// SPDX-License-Identifier: MIT
// The campaign in the window: made and set in its dialog, its clock under the designed area,
// the season following the date, results stamped and the clock moved on only when asked, Advance
// Time, the forecast window, and the campaign opened again in the next run.
#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "campaign/campaign_file.h"
#include "support/folder_test.h"
#include "window/tools/campaign_dialogs/advance_time_dialog.h"
#include "window/tools/campaign_dialogs/campaign_dialog.h"
#include "window/tools/campaign_dialogs/campaign_room.h"
#include "window/tools/campaign_dialogs/campaign_status_bar.h"
#include "window/tools/campaign_dialogs/forecast_window.h"
#include "window/tools/journey/journey_action.h"
#include "window_fixture.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;

class CampaignWindow : public testing::WindowTest {
  protected:
    void SetUp() override {
        room = window->findChild<CampaignRoom*>();
        ASSERT_NE(room, nullptr);
    }

    std::string file(const char* name = "coast.campaign") const { return folder_.file(name); }
    // A campaign on the Gregorian calendar in use, its clock at the time given.
    void useCampaign(const std::string& when) {
        platform.itemAnswers.push_back(0);
        platform.fake.saveAnswers.push_back(file());
        ASSERT_TRUE(room->newCampaign());
        CampaignDialog dialog(*room, window.get());
        dialog.txtCampaignDate->setText(QString::fromStdString(when));
        ASSERT_TRUE(dialog.apply())
            << (platform.fake.messages.empty() ? "" : platform.fake.messages.back());
    }
    Campaign onFile() const {
        const CampaignRead read = loadCampaignFile(file());
        EXPECT_TRUE(read.ok()) << read.error;
        return read.campaign;
    }
    std::string clockOnFile() const {
        const Campaign campaign = onFile();
        return dateKey(dateOfDay(campaign.calendar, campaign.day)) + " " +
               minuteText(campaign.minute);
    }
    CampaignStatusBar* bar() { return window->findChild<CampaignStatusBar*>(); }
    QString barDate() { return bar()->lblCampaignDate->text(); }
    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    void loadEveryChart(int mainLimit) {
        loadChart(1, {{mainLimit, "Orcs"}});
        loadChart(2, {{100, "Elves"}});
        loadChart(3, {{100, "Wolves"}});
        loadChart(4, {{100, "Spring"}});
        loadChart(5, {{100, "Swamp"}});
        emit window->chartsChanged();
    }
    // A Generate that finds nothing: every roll above the main chart's only limit.
    void generateNothing() {
        for (int i = 0; i < 10; ++i) random->push(0.7f);
        QTest::mouseClick(button("cmdEGenerate"), Qt::LeftButton);
    }

    testing::FreshFolder folder_{"olvar-campaign-window"};
    CampaignRoom* room = nullptr;
};

TEST_F(CampaignWindow, WithoutACampaignThereIsNoBarAndResultsAreAsBefore) {
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_FALSE(action("actAdvanceTime")->isEnabled());
    loadEveryChart(10);
    generateNothing();
    EXPECT_EQ(view()->plainText(), "No encounters.");
}

// The designed area keeps its size with the bar under it, and gets it back without.
TEST_F(CampaignWindow, TheClockStandsUnderTheDesignedArea) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QWidget* client = control<QWidget>("clientArea");
    const int designHeight = client->height();
    useCampaign("2000-01-06 18:14");
    ASSERT_TRUE(bar()->isVisibleTo(window.get()));
    EXPECT_EQ(client->height(), designHeight);
    EXPECT_GE(bar()->geometry().top(), client->geometry().bottom());
    EXPECT_EQ(bar()->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(barDate(), "Thursday 6 January 2000 AD, 18:14");
    EXPECT_EQ(bar()->lblCampaignSeason->text(), "Winter");
    EXPECT_TRUE(bar()->lblCampaignMoons->text().startsWith("Moon: new ("));
    EXPECT_TRUE(bar()->lblCampaignDaylight->text().startsWith("sunrise 0"));

    room->closeCampaign();
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_EQ(client->height(), designHeight);
    EXPECT_EQ(window->minimumHeight(), designHeight + menuHeight());
}

TEST_F(CampaignWindow, SingleRollsAreStampedAndLeaveTheClock) {
    loadEveryChart(10);
    useCampaign("2000-01-06 18:14");
    for (int i = 0; i < 4; ++i) random->push(0.5f);
    QTest::mouseClick(button("cmdSecTerrain"), Qt::LeftButton);
    EXPECT_EQ(view()->plainText().rfind("Thursday 6 January 2000 AD, 18:14\n", 0), 0u)
        << view()->plainText();
    EXPECT_EQ(window->shownResult().parameters.campaign, "Thursday 6 January 2000 AD, 18:14");
    EXPECT_EQ(clockOnFile(), "2000-01-06 18:14");
}

// Generate moves the clock by the stretch only with the option, which is remembered.
TEST_F(CampaignWindow, GenerateMovesTheClockOnlyWhenAsked) {
    loadEveryChart(10);
    useCampaign("2000-01-06 22:00");
    generateNothing();
    EXPECT_EQ(view()->plainText(),
              "Thursday 6 January 2000 AD, 22:00\u2013Friday 7 January 2000 AD, 02:00\n"
              "No encounters.");
    EXPECT_EQ(clockOnFile(), "2000-01-06 22:00");

    action("actGenerateMovesClock")->trigger();
    EXPECT_EQ(platform.fake.settings["Campaign/GenerateMovesClock"], "1");
    generateNothing();
    EXPECT_EQ(clockOnFile(), "2000-01-07 02:00");
    EXPECT_EQ(barDate(), "Friday 7 January 2000 AD, 02:00");
    generateNothing();
    EXPECT_EQ(clockOnFile(), "2000-01-07 06:00");
}

// A journey begins on the clock's day at its time, whatever start it was given, and the clock
// moves to its end.
TEST_F(CampaignWindow, AJourneyBeginsAtTheClockAndMovesItToItsEnd) {
    loadEveryChart(10);
    useCampaign("2000-01-06 09:00");
    Journey journey;
    journey.days = 2;
    journey.startMinute = 6 * 60;
    journey.plan = {{SegmentMode::Moving, 4.0}, {SegmentMode::Still, 2.0}};
    showJourney(*window, journey);
    EXPECT_EQ(view()->plainText().rfind(
                  "Thursday 6 January 2000 AD, 09:00\u2013Friday 7 January 2000 AD, 15:00\n", 0),
              0u)
        << view()->plainText();
    EXPECT_EQ(clockOnFile(), "2000-01-07 15:00");
}

// The season box follows the date; a season the referee picks holds until the date's is picked.
TEST_F(CampaignWindow, TheSeasonFollowsTheDateUnlessTheRefereePicksOne) {
    QComboBox* seasons = combo("cmbSecWeather");
    useCampaign("2000-02-27 12:00");
    EXPECT_EQ(seasons->currentText(), "Winter");
    ASSERT_TRUE(room->moveClock(*parseClockMove("3d")));
    EXPECT_EQ(seasons->currentText(), "Spring");

    seasons->setCurrentText("Autumn");
    emit seasons->activated(seasons->currentIndex());
    ASSERT_TRUE(room->moveClock(*parseClockMove("100d")));
    EXPECT_EQ(seasons->currentText(), "Autumn");
    EXPECT_EQ(bar()->lblCampaignSeason->text(), "Summer");

    seasons->setCurrentText("Summer");
    emit seasons->activated(seasons->currentIndex());
    ASSERT_TRUE(room->moveClock(*parseClockMove("100d")));
    EXPECT_EQ(seasons->currentText(), "Autumn");  // following again: the date's own season
}

// Roll > Season picks a season as the box does: it holds while the clock moves.
TEST_F(CampaignWindow, ASeasonPickedInTheMenuHoldsAsOnePickedInTheBox) {
    QComboBox* seasons = combo("cmbSecWeather");
    useCampaign("2000-02-27 12:00");
    auto* autumn = window->findChild<QAction*>(QStringLiteral("actionSeasonAutumn"));
    ASSERT_NE(autumn, nullptr);
    autumn->trigger();
    ASSERT_TRUE(room->moveClock(*parseClockMove("3d")));
    EXPECT_EQ(seasons->currentText(), "Autumn");
}

struct AdvanceCase {
    const char* choice;  // "hours", "days" or "time"
    const char* after;
};

class AdvanceTime : public CampaignWindow, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceTime, MovesTheClockByTheChoice) {
    useCampaign("2000-01-06 18:14");
    AdvanceTimeDialog dialog(window.get());
    const std::string choice = GetParam().choice;
    if (choice == "hours") {
        dialog.optAdvanceHours->setChecked(true);
        dialog.spnAdvanceHours->setValue(7.5);
    } else if (choice == "days") {
        dialog.optAdvanceDays->setChecked(true);
        dialog.spnAdvanceDays->setValue(30);
    } else {
        dialog.optAdvanceToTime->setChecked(true);
        dialog.tedAdvanceTime->setTime(QTime(6, 0));
    }
    ASSERT_TRUE(room->moveClock(dialog.move()));
    EXPECT_EQ(clockOnFile(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Choices, AdvanceTime,
                         ::testing::Values(AdvanceCase{"hours", "2000-01-07 01:44"},
                                           AdvanceCase{"days", "2000-02-05 18:14"},
                                           AdvanceCase{"time", "2000-01-07 06:00"}));

TEST_F(CampaignWindow, TheDialogEditsTheCalendarAndToldWhatItCannotRead) {
    useCampaign("2000-01-06 18:14");
    CampaignDialog dialog(*room, window.get());
    dialog.txtCampaignText->setPlainText(dialog.txtCampaignText->toPlainText() +
                                         "moon: Blue 10 2000-01-01\n");
    dialog.txtCampaignLatitude->setText("60");
    ASSERT_TRUE(dialog.apply());
    Campaign campaign = onFile();
    ASSERT_EQ(campaign.moons.size(), 2u);
    EXPECT_EQ(campaign.moons[1].name, "Blue");
    EXPECT_EQ(campaign.latitude, 60.0);
    EXPECT_TRUE(bar()->lblCampaignMoons->text().contains("Blue: "));

    campaign = onFile();

    CampaignDialog again(*room, window.get());
    again.txtCampaignText->setPlainText("calendar: gregorian\nmoon: Odd ten 2000-01-01\n");
    EXPECT_FALSE(again.apply());
    ASSERT_FALSE(platform.fake.messages.empty());
    EXPECT_NE(platform.fake.messages.back().find("at line 2"), std::string::npos)
        << platform.fake.messages.back();
    CampaignDialog third(*room, window.get());
    third.txtCampaignDate->setText("2000-02-30");
    EXPECT_FALSE(third.apply());
    EXPECT_NE(platform.fake.messages.back().find("has no day 2000-02-30"), std::string::npos)
        << platform.fake.messages.back();
    CampaignDialog fourth(*room, window.get());
    fourth.txtCampaignLatitude->setText("91");
    EXPECT_FALSE(fourth.apply());
    EXPECT_EQ(onFile(), campaign);  // nothing written
}

TEST_F(CampaignWindow, TheForecastWindowPinsAndRerollsDays) {
    useCampaign("2000-01-06 18:14");
    WeatherChart& winter = session.store().weatherCharts[kWinter];
    winter.rows.push_back({"Cold", "Dry", "Clear", "None", "Calm"});
    winter.rows.push_back({"Bitter", "Damp", "Snow", "Heavy", "Gale"});
    action("actForecast")->trigger();
    auto* forecast = window->findChild<ForecastWindow*>();
    ASSERT_NE(forecast, nullptr);
    forecast->spnForecastDays->setValue(3);
    forecast->spnForecastPersistence->setValue(0.0);
    for (int i = 0; i < 15; ++i) random->push(0.2f);  // the first row, every item
    QTest::mouseClick(forecast->cmdForecastPin, Qt::LeftButton);
    ASSERT_EQ(forecast->tvwForecast->topLevelItemCount(), 3);
    EXPECT_EQ(forecast->tvwForecast->topLevelItem(1)->text(0), "Friday 7 January 2000 AD");
    EXPECT_TRUE(forecast->tvwForecast->topLevelItem(1)->text(2).contains("Cold"));
    EXPECT_EQ(onFile().forecast.size(), 3u);

    // The second day again: it and the day after it change, the first stays.
    forecast->tvwForecast->setCurrentItem(forecast->tvwForecast->topLevelItem(1));
    for (int i = 0; i < 10; ++i) random->push(0.9f);
    QTest::mouseClick(forecast->cmdForecastReroll, Qt::LeftButton);
    EXPECT_TRUE(forecast->tvwForecast->topLevelItem(0)->text(2).contains("Cold"));
    EXPECT_TRUE(forecast->tvwForecast->topLevelItem(1)->text(2).contains("Bitter"));
    EXPECT_TRUE(forecast->tvwForecast->topLevelItem(2)->text(2).contains("Bitter"));

    // The weather of the day is the pinned report, whatever the roll.
    for (int i = 0; i < 5; ++i) random->push(0.9f);
    QTest::mouseClick(button("cmdSecWeather"), Qt::LeftButton);
    EXPECT_NE(view()->plainText().find("Cold"), std::string::npos) << view()->plainText();
}

// The campaign in use is opened again in the next run; a file gone is told.
TEST_F(CampaignWindow, TheCampaignInUseComesBackInTheNextRun) {
    useCampaign("2000-01-06 18:14");
    EXPECT_EQ(platform.fake.settings["Campaign/File"], file());
    window.reset();
    window = std::make_unique<EncountersWindow>(platform, session);
    CampaignStatusBar* again = window->findChild<CampaignStatusBar*>();
    EXPECT_FALSE(again->isHidden());
    EXPECT_EQ(again->lblCampaignDate->text(), "Thursday 6 January 2000 AD, 18:14");
    // The season of the last run, restored before the window shows, gives way to the date's.
    combo("cmbSecWeather")->setCurrentText("Summer");
    window->show();
    EXPECT_EQ(combo("cmbSecWeather")->currentText(), "Winter");

    window.reset();
    fs::remove(file());
    platform.fake.messages.clear();
    window = std::make_unique<EncountersWindow>(platform, session);
    EXPECT_TRUE(window->findChild<CampaignStatusBar*>()->isHidden());
    ASSERT_EQ(platform.fake.messages.size(), 1u);
    EXPECT_NE(platform.fake.messages[0].find(file()), std::string::npos);
}

}  // namespace
}  // namespace olvar
