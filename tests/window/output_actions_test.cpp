// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include "common/twips.h"
#include "support/folder_test.h"
#include "support/pdf_info.h"
#include "view/result_view.h"
#include "window/layout/layout_rule.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Drives the window's Copy, Save and Print buttons against a fake platform and checks what reaches
// the clipboard, the files and the printer. The fixture shows a result of two timed lines before
// each test. Tests queue the dialog answers on the platform first, then click, then read back the
// recorded requests or the written files. Printed PDFs are turned into text by external programs,
// and where those are missing the test skips after the checks that need no program.
const std::string kBody =
    "\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "
    "\\b 03:40 \\plain\\f2\\fs17 - Bandits (size 5)\\par ";

// SetUp runs after the base fixture has made the window. A click on a disabled button does nothing
// in Qt, so the enabled Copy button is asserted first; when that fails, the test body is not run
// at all.
class OutputActions : public WindowTest {
  protected:
    void SetUp() override {
        window->show();
        window->showBody(kBody);
        ASSERT_TRUE(button("cmdECopy")->isEnabled());
    }
    std::string file(const char* name) const { return dir.file(name); }

    FreshFolder dir{"olvar-output-actions"};
};

TEST_F(OutputActions, CopyPutsPlainTextAndRtfOnTheClipboard) {
    button("cmdECopy")->click();
    // The space after a control word belongs to the word, so "\b 00:05 \plain\f2\fs17 - Wolves"
    // reads "00:05 - Wolves". The last \par adds no line end to the plain text.
    EXPECT_EQ(platform.fake.clipboardText, "00:05 - Wolves (size 12)\n03:40 - Bandits (size 5)");
    EXPECT_EQ(platform.fake.clipboardRtf, view()->rtf());
    EXPECT_TRUE(platform.fake.messages.empty());
}

TEST_F(OutputActions, SaveWritesTheViewsDocument) {
    // The answers are used in order, one for each click: the first save goes to the .rtf name, the
    // second to the .txt name, and the extension picks the format.
    platform.fake.saveAnswers = {file("a.rtf"), file("a.txt")};
    button("cmdESave")->click();
    button("cmdESave")->click();
    EXPECT_TRUE(platform.fake.messages.empty());
    // Opened in binary so that the line ends are compared byte for byte.
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    };
    EXPECT_EQ(read(file("a.rtf")), view()->rtf() + "\r\n");
    // Both the line feed between the lines and the end of the text become CR LF in the file,
    // though the view's plain text has no final line end.
    EXPECT_EQ(read(file("a.txt")), "00:05 - Wolves (size 12)\r\n03:40 - Bandits (size 5)\r\n");
}

TEST_F(OutputActions, PrintOffersTheSelectionWhileTextIsSelected) {
    button("cmdEPrint")->click();
    QTextCursor cursor = view()->textCursor();
    // KeepAnchor leaves the anchor at the start while the position moves three characters, which
    // makes a selection. textCursor() returns a copy, so the view sees it once setTextCursor hands
    // it back.
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    view()->setTextCursor(cursor);
    button("cmdEPrint")->click();
    EXPECT_EQ(platform.printerRequests, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.fake.messages.empty());
}

// Nothing loaded: every chart prints as (none), with the movement, hours and season the result
// was made with, whatever the controls were changed to after it; the view is left alone.
TEST_F(OutputActions, PrintsTheParametersOfTheShownResultAndLeavesTheView) {
    // SetUp has already shown a result under the earlier season. The body is shown again after
    // this choice so that the result on show belongs to index 2, and the expected values are read
    // before the controls move on to index 3 and 7 hours.
    combo("cmbSecWeather")->setCurrentIndex(2);
    const QString season = combo("cmbSecWeather")->currentText();
    const QString hours = QString::fromStdString(window->hoursText());
    const bool still = window->isStill();
    window->showBody(kBody);
    combo("cmbSecWeather")->setCurrentIndex(3);
    combo("cmbMainHours")->setEditText(QStringLiteral("7"));

    const std::string before = view()->rtf();
    const int margin = view()->rightMarginTwips();
    // Comparing the pointer catches a document that was swapped in the view for printing, even one
    // with equal content; the RTF and margin checks catch a change made in place.
    const QTextDocument* shownDocument = view()->document();
    const std::string pdf = file("report.pdf");
    platform.printerAnswers.push_back(pdf);
    button("cmdEPrint")->click();
    EXPECT_EQ(view()->document(), shownDocument);

    EXPECT_TRUE(platform.fake.messages.empty());
    EXPECT_EQ(view()->rtf(), before);
    EXPECT_EQ(view()->rightMarginTwips(), margin);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    // -layout keeps the text as it sits on the page, and the final dash sends it to standard
    // output, where it is read below.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray text = process.readAllStandardOutput();
    // The PDF's text comes back with its own spacing; words and their order are what count.
    const auto squeezed = [](QString s) {
        return s.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    const QString printed = squeezed(QString::fromUtf8(text));
    const QStringList expected = {QStringLiteral("Encounter Results"),
                                  QStringLiteral("Selected Parameters:"),
                                  QStringLiteral("Main Chart : (none)"),
                                  QStringLiteral("Social/Culture : (none)"),
                                  QStringLiteral("Movement : ") + (still ? "still" : "moving"),
                                  QStringLiteral("Vegetation : (none)"),
                                  QStringLiteral("Hours : ") + hours,
                                  QStringLiteral("Water Source : (none)"),
                                  QStringLiteral("Weather : ") + season,
                                  QStringLiteral("Terrain : (none)"),
                                  QStringLiteral("Encounters:"),
                                  QStringLiteral("00:05 - Wolves (size 12)"),
                                  QStringLiteral("03:40 - Bandits (size 5)")};
    // The search for a line starts where the line before it was found, so a line printed too early
    // counts as missing. After a miss the position stays, and the lines that follow are still
    // checked. Both sides are squeezed: "Main Chart : (none)" is looked up as "MainChart:(none)".
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = printed.indexOf(squeezed(line), from);
        EXPECT_GE(at, 0) << line.toStdString() << " in order in\n" << text.toStdString();
        if (at >= 0) from = at;
    }
}

// The text of a printed PDF without its spacing, or nothing when pdftotext is missing.
std::optional<QString> printedWords(const std::string& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    // A run that does not finish in 60 seconds gives an empty text, not nullopt. The caller then
    // fails its checks, where nullopt would make it skip.
    if (!process.waitForFinished(60000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// Chart names come from file names and the hours are typed: accented letters, braces and
// backslashes among them print as they are shown, and do not end the report early.
TEST_F(OutputActions, PrintsNamesAndHoursAsShown) {
    // Loads a chart as a user would: writes the file, queues its path as the answer of the open
    // dialog and clicks the browse button. The path has to be queued before the click asks for it.
    const auto choose = [this](const char* folderButton, const char* name, const char* text) {
        const std::string path = dir.file(name);  // name in UTF-8
        // The temporary stream closes at the end of the statement, so the chart is complete on
        // disk before the window reads it.
        std::ofstream(path, std::ios::binary) << text;
        platform.fake.openAnswers.push_back(path);
        button(folderButton)->click();
    };
    // A hex escape takes in all hex digits that follow it; here "t" ends \xAA, so the literal can
    // go on without a break.
    choose("cmdMainBrowse", "For\xC3\xAAt {Nord}.oen", "OlvarWorks - Encounter\r\n10,5,Wolves\r\n");
    choose("cmdSecTerrainBrowse", "Marsh}.oet", "OlvarWorks - Secondary Encounter\r\n10,Bog\r\n");
    ASSERT_EQ(label("lblMainChart")->text(), QStringLiteral("For\u00eat {Nord}"));
    ASSERT_EQ(label("lblSecTerrain")->text(), QStringLiteral("Marsh}"));
    // The typed hours are 3, a backslash and b. Put into RTF unescaped, that would switch to bold
    // and vanish from the page. The body is shown after this, so the report takes up these hours.
    combo("cmbMainHours")->setEditText(QStringLiteral("3\\b"));
    window->showBody(kBody);
    const std::string pdf = file("names.pdf");
    platform.printerAnswers.push_back(pdf);
    button("cmdEPrint")->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::optional<QString> printed = printedWords(pdf);
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(printed->contains(QStringLiteral("MainChart:For\u00eat{Nord}")))
        << printed->toStdString();
    EXPECT_TRUE(printed->contains(QStringLiteral("Hours:3\\b"))) << printed->toStdString();
    EXPECT_TRUE(printed->contains(QStringLiteral("Terrain:Marsh}"))) << printed->toStdString();
    // An unescaped brace from "Marsh}" would close an RTF group early; the last encounter line
    // proves that the report ran to its end.
    EXPECT_TRUE(printed->contains(QStringLiteral("Bandits(size5)"))) << printed->toStdString();
}

using testing::pdfInfo;

// A printed PDF is titled with the kind of the result on show and its main chart.
TEST_F(OutputActions, PrintedPdfIsTitledByTheResultsKindAndMainChart) {
    const auto choose = [this](const char* folderButton, const char* name, const char* text) {
        const std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary) << text;
        platform.fake.openAnswers.push_back(path);
        button(folderButton)->click();
    };
    choose("cmdMainBrowse", "For\xC3\xAAt Nord.oen", "OlvarWorks - Encounter\r\n10,5,Wolves\r\n");
    choose("cmdSecTerrainBrowse", "Marsh.oet", "OlvarWorks - Secondary Encounter\r\n100,Bog\r\n");
    // The roll draws from these numbers, so they are queued before the click. The assert on "Bog"
    // makes sure a terrain result is on show, since the title names the kind of result.
    for (int i = 0; i < 10; ++i) random->push(0.5f);
    button("cmdSecTerrain")->click();
    ASSERT_TRUE(view()->plainText().find("Bog") != std::string::npos) << view()->plainText();
    const std::string pdf = file("terrain.pdf");
    platform.printerAnswers.push_back(pdf);
    button("cmdEPrint")->click();
    // The printer is named before the dialog shows: the dialog suggests the PDF under that name.
    EXPECT_EQ(platform.printerDocNames,
              std::vector<std::string>{"Terrain Roll \xE2\x80\x93 For\xC3\xAAt Nord"});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::optional<QString> title = pdfInfo(pdf, QStringLiteral("Title"));
    // The name given to the printer was checked above without any program; the skip leaves out
    // just the title stored inside the PDF.
    if (!title) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_EQ(*title, QString::fromUtf8("Terrain Roll \xE2\x80\x93 For\xC3\xAAt Nord"));
}

// Save opens in the first folder the user can write: the folder last saved to, the current
// folder, the documents folder. Root can write everywhere, so the platform's folder check says
// which are read-only.
struct SaveFolderCase {
    // One row of the table: which folders exist as candidates, which are read-only, and the key of
    // the folder that Save should suggest.
    const char* name;
    bool lastSavedSet;
    bool lastSavedReadOnly;
    bool currentReadOnly;
    const char* expected;  // "last", "current" or "documents"
};

// The parameter interface is added to OutputActions rather than TestWithParam, which would bring
// in a second Test base class.
class SaveFolder : public OutputActions, public ::testing::WithParamInterface<SaveFolderCase> {};

TEST_P(SaveFolder, StartsWhereTheUserCanWrite) {
    const SaveFolderCase& c = GetParam();
    const FreshFolder last("olvar-last-saved");
    const FreshFolder documents("olvar-documents");
    const std::map<std::string, std::string> folders{{"last", last.path().string()},
                                                     {"current", QDir::currentPath().toStdString()},
                                                     {"documents", documents.path().string()}};
    // The setting is filled in after the window was made, so the start folder has to be looked up
    // at the click.
    if (c.lastSavedSet) platform.fake.settings["Files/SaveFolder"] = folders.at("last");
    if (c.lastSavedReadOnly) platform.fake.readOnlyFolders.insert(folders.at("last"));
    if (c.currentReadOnly) platform.fake.readOnlyFolders.insert(folders.at("current"));
    platform.fake.documents = folders.at("documents");

    button("cmdESave")->click();  // cancelled: nothing is written
    // Asserted, as the next line reads the first request.
    ASSERT_EQ(platform.fake.saveRequests.size(), 1u);
    const QFileInfo suggested(QString::fromStdString(platform.fake.saveRequests[0].initialName));
    EXPECT_EQ(suggested.absolutePath().toStdString(), folders.at(c.expected));
    EXPECT_TRUE(suggested.fileName().endsWith(QStringLiteral(".rtf")));
    EXPECT_TRUE(platform.fake.messages.empty());
}

// LastSavedFirst makes the current folder read-only too, yet the answer is the last one. With both
// of them read-only, the choice falls through to the documents folder.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveFolder,
    ::testing::Values(
        SaveFolderCase{"LastSavedFirst", true, false, true, "last"},
        SaveFolderCase{"CurrentWhenNeverSaved", false, false, false, "current"},
        SaveFolderCase{"DocumentsWhenChartsAreReadOnly", false, false, true, "documents"},
        SaveFolderCase{"CurrentWhenLastIsReadOnly", true, true, false, "current"},
        SaveFolderCase{"DocumentsWhenBothAreReadOnly", true, true, true, "documents"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder saved to is the next save's start.
TEST_F(OutputActions, SaveRemembersTheFolderSavedTo) {
    // With the current folder ruled out, the second request can start in the test's folder just
    // because the first save stored it. The single answer serves the first click; the second one
    // is there for its recorded request.
    platform.fake.readOnlyFolders.insert(QDir::currentPath().toStdString());
    platform.fake.saveAnswers = {file("first.rtf")};
    button("cmdESave")->click();
    button("cmdESave")->click();
    ASSERT_EQ(platform.fake.saveRequests.size(), 2u);
    // One side takes the folder of the suggested name, the other the folder itself; QFileInfo puts
    // both in the same form before they are compared.
    EXPECT_EQ(
        QFileInfo(QString::fromStdString(platform.fake.saveRequests[1].initialName)).absolutePath(),
        QFileInfo(QString::fromStdString(dir.path().string())).absoluteFilePath());
}

}  // namespace
}  // namespace olvar::testing
