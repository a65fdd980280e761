// SPDX-License-Identifier: MIT
// File > Import Chart..., Export Chart... and Export Region... on the real window, the dialogs
// answered by the fake platform and the preview driven as a user would.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "support/folder_test.h"
#include "support/sample_store.h"
#include "window/tools/import_export/import_chart_dialog.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

namespace fs = std::filesystem;

// Adds a folder of its own to the window, session and platform of the base fixture, so that the
// tests can hand real files to an import and look at what an export wrote.
class InterchangeWindowTest : public WindowTest {
  protected:
    std::string write(const std::string& name, const std::string& content) {
        return folder.write(name, content);
    }
    // Looks up by object name rather than by menu text, so a change of wording does not matter,
    // but the name must match exactly or the result is null.
    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // The folder has to be declared before the reference to its path, since members are
    // initialised in the order of declaration.
    FreshFolder folder{"olvar-interchange-window"};
    const fs::path& dir = folder.path();
};

TEST_F(InterchangeWindowTest, TheFileMenuHasTheThreeEntriesAfterTheChartEntries) {
    auto* file = window->menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(file, nullptr);
    // Separators become a dash, so one list comparison checks both the order of the entries and
    // their grouping.
    QStringList names;
    for (QAction* a : file->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // The entries that choose charts (the seasons, then the universal charts) come first.
    const auto at = names.indexOf(QStringLiteral("actionUniversalAnimals"));
    // A missing name gives -1, so this also stops the test before mid() is given such an index.
    ASSERT_GT(at, names.indexOf(QStringLiteral("actionWeatherCharts")));
    EXPECT_EQ(names.mid(at, 6),
              (QStringList{QStringLiteral("actionUniversalAnimals"), QStringLiteral("-"),
                           QStringLiteral("actionImportChart"), QStringLiteral("actionExportChart"),
                           QStringLiteral("actionExportRegion"), QStringLiteral("-")}));
    EXPECT_EQ(action("actionImportChart")->text(), QStringLiteral("&Import Chart\u2026"));
}

TEST_F(InterchangeWindowTest, ImportPreviewsSavesAndLoadsTheChartIntoItsSlot) {
    // The three ranges cover a six-sided die. The last field is quoted because it holds a comma,
    // and its markup shows what becomes of formatting.
    const std::string source =
        write("signs.csv", "dice: 1d6,Sign\n1,Smoke\n2-3,Tracks\n4-6,\"Nothing, <b>yet</b>\"\n");
    const std::string target = (dir / "Signs.oes").string();
    platform.fake.openAnswers.push_back(source);
    platform.fake.saveAnswers.push_back(target);
    bool previewed = false;
    // The triggered action does not return until the dialog is closed, so the dialog is driven
    // from a timer that fires in the dialog's own event loop. If no dialog is found, previewed
    // stays false and the test fails.
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = window->findChild<ImportChartDialog*>();
        if (!dialog) return;
        dialog->cmbImportKind->setCurrentIndex(1);  // Social/Culture
        const QTableWidget* table = dialog->tblImportPreview;
        // One face of six is 16.67 %. In whole hundredths it becomes 1-17, which is 17 %, and the
        // difference of 0.3333 is the largest: the second row is 33 for 33.33 and the third
        // exactly 50.
        previewed = dialog->isModal() && table->rowCount() == 3 &&
                    table->item(0, 2)->text() == QStringLiteral("1") &&
                    table->item(0, 3)->text() == QStringLiteral("16.67 %") &&
                    table->item(0, 4)->text() == QStringLiteral("1-17") &&
                    table->item(0, 5)->text() == QStringLiteral("17 %") &&
                    dialog->lblImportSummary->text().contains(
                        QStringLiteral("Largest difference: 0.3333 %")) &&
                    !dialog->lstImportNotices
                         ->findItems(QStringLiteral("read as the header row"), Qt::MatchContains)
                         .isEmpty();
        // Save is clicked whatever the preview showed, because the dialog must close for trigger()
        // to return.
        dialog->bbxImport->button(QDialogButtonBox::Save)->click();
    });
    action("actionImportChart")->trigger();
    EXPECT_TRUE(previewed);
    ASSERT_TRUE(fs::exists(target));
    const ChartRecord& social = session.store().charts[kSocialSlot];
    ASSERT_EQ(social.rows.size(), 3U);
    // A limit is the upper end of a row's range, not its width: the first row ends at 17 and the
    // second, 33 wide, at 50.
    EXPECT_EQ(social.rows[0].limit, 17);
    EXPECT_EQ(social.rows[1].limit, 50);
    // The bold tags have turned into RTF control words. The space after each one belongs to the
    // control word as its delimiter, which is why the text ends in a space.
    EXPECT_EQ(social.rows[2].text, "Nothing, \\b yet\\b0 ");
    EXPECT_TRUE(platform.fake.messages.empty());
}

TEST_F(InterchangeWindowTest, ATableThatCannotBeImportedCannotBeSaved) {
    // The text breaks off inside the array, so parsing itself fails before there are any rows to
    // judge.
    platform.fake.openAnswers.push_back(write("bad.json", "{\"results\": ["));
    bool refused = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = window->findChild<ImportChartDialog*>();
        if (!dialog) return;
        refused = !dialog->bbxImport->button(QDialogButtonBox::Save)->isEnabled() &&
                  dialog->lblImportSummary->text().contains(QStringLiteral("not valid JSON"));
        // With Save disabled, rejecting the dialog is what ends it and lets trigger() return.
        dialog->reject();
    });
    action("actionImportChart")->trigger();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(platform.fake.saveAnswers.empty());
}

TEST_F(InterchangeWindowTest, ExportChartWritesTheFormatOfTheChosenFilter) {
    session.store() = *loadSampleStore();
    const std::string target = (dir / "terrain.json").string();
    platform.itemAnswers.push_back(4);  // the fifth loaded chart: Terrain
    platform.fake.saveAnswers.push_back(target);
    platform.saveFilterAnswers.push_back(1);
    action("actionExportChart")->trigger();
    QFile file(QString::fromStdString(target));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text that does not parse gives a null document, so the isObject() check covers bad JSON as
    // well as a wrong top level.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object()[QStringLiteral("formula")].toString(), QStringLiteral("1d100x>=96"));
    // Each row of the chart must give one result. The cast makes the unsigned row count comparable
    // with Qt's signed size.
    EXPECT_EQ(doc.object()[QStringLiteral("results")].toArray().size(),
              static_cast<qsizetype>(session.store().charts[kTerrainSlot].rows.size()));
}

TEST_F(InterchangeWindowTest, ExportRegionWritesATableAFileLinkedToEachOther) {
    session.store() = *loadSampleStore();
    // One answer serves the whole export. It settles the folder, while the main file opened below
    // is called Greywood Marches Moving.json and not Greywood.json.
    platform.fake.saveAnswers.push_back((dir / "Greywood.json").string());
    platform.saveFilterAnswers.push_back(1);
    action("actionExportRegion")->trigger();
    // Everything in the folder is counted, so an input file written there first would upset the
    // number below.
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(dir))
        written.push_back(entry.path().filename().string());
    EXPECT_EQ(written.size(), 8U);  // main Moving and Still, four secondary, two universal
    QFile moving(QString::fromStdString((dir / "Greywood Marches Moving.json").string()));
    ASSERT_TRUE(moving.open(QIODevice::ReadOnly));
    const QJsonArray results =
        QJsonDocument::fromJson(moving.readAll()).object()[QStringLiteral("results")].toArray();
    // The second row of the sample main chart links to the social chart.
    EXPECT_EQ(results[1].toObject()[QStringLiteral("documentCollection")].toString(),
              QStringLiteral("RollTable"));
    EXPECT_EQ(results.last().toObject()[QStringLiteral("text")].toString(),
              QStringLiteral("No encounter"));
    // Stops here when there is no message, since back() on an empty list is undefined. Only the
    // start of the text is compared, as the rest depends on the export.
    ASSERT_FALSE(platform.fake.messages.empty());
    EXPECT_TRUE(QString::fromStdString(platform.fake.messages.back())
                    .startsWith(QStringLiteral("Exported to:")));
}

}  // namespace
}  // namespace olvar::testing
