#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>

#include "common/twips.h"
#include "view/result_view.h"
#include "window/layout_rule.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

const std::string kBody =
    "\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "
    "\\b 03:40 \\plain\\f2\\fs17 - Bandits (size 5)\\par ";

class OutputActions : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window->show();
        window->showBody(kBody);
        ASSERT_TRUE(window->cmdECopy->isEnabled());
    }
    std::string file(const char* name) const {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(OutputActions, CopyPutsPlainTextAndRtfOnTheClipboard) {
    window->cmdECopy->click();
    EXPECT_EQ(platform.fake.clipboardText, "00:05 - Wolves (size 12)\n03:40 - Bandits (size 5)");
    EXPECT_EQ(platform.fake.clipboardRtf, window->rtbEncounters->rtf());
    EXPECT_TRUE(platform.fake.messages.empty());
}

TEST_F(OutputActions, SaveWritesTheViewsDocument) {
    platform.fake.saveAnswers = {file("a.rtf"), file("a.txt")};
    window->cmdESave->click();
    window->cmdESave->click();
    EXPECT_TRUE(platform.fake.messages.empty());
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    };
    EXPECT_EQ(read(file("a.rtf")), window->rtbEncounters->rtf() + "\r\n");
    EXPECT_EQ(read(file("a.txt")), "00:05 - Wolves (size 12)\r\n03:40 - Bandits (size 5)\r\n");
}

TEST_F(OutputActions, PrintOffersTheSelectionWhileTextIsSelected) {
    window->cmdEPrint->click();
    QTextCursor cursor = window->rtbEncounters->textCursor();
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    window->rtbEncounters->setTextCursor(cursor);
    window->cmdEPrint->click();
    EXPECT_EQ(platform.printerRequests, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.fake.messages.empty());
}

// Nothing loaded: every chart prints as (none), with the window's movement, hours and season.
TEST_F(OutputActions, PrintsTheWindowsParametersAndPutsTheViewBack) {
    const std::string before = window->rtbEncounters->rtf();
    const int margin = window->rtbEncounters->rightMarginTwips();
    ASSERT_EQ(margin,
              layoutForClientSize(pixelsToTwips(window->width()), pixelsToTwips(window->height()))
                  .rtbRightMargin);
    window->cmbSecWeather->setCurrentIndex(2);
    const std::string pdf = file("report.pdf");
    platform.printerAnswers.push_back(pdf);
    window->cmdEPrint->click();

    EXPECT_TRUE(platform.fake.messages.empty());
    EXPECT_EQ(window->rtbEncounters->rtf(), before);
    EXPECT_EQ(window->rtbEncounters->rightMarginTwips(), margin);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray text = process.readAllStandardOutput();
    // The PDF's text comes back with its own spacing; words and their order are what count.
    const auto squeezed = [](QString s) {
        return s.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    const QString printed = squeezed(QString::fromUtf8(text));
    const QString season = window->cmbSecWeather->currentText();
    const QStringList expected = {
        QStringLiteral("Encounter Results"),
        QStringLiteral("Selected Parameters:"),
        QStringLiteral("Main Chart : (none)"),
        QStringLiteral("Social/Culture : (none)"),
        QStringLiteral("Movement : ") + (window->isStill() ? "still" : "moving"),
        QStringLiteral("Vegetation : (none)"),
        QStringLiteral("Hours : ") + QString::fromStdString(window->hoursText()),
        QStringLiteral("Water Source : (none)"),
        QStringLiteral("Weather : ") + season,
        QStringLiteral("Terrain : (none)"),
        QStringLiteral("Encounters:"),
        QStringLiteral("00:05 - Wolves (size 12)"),
        QStringLiteral("03:40 - Bandits (size 5)")};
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
    if (!process.waitForFinished(60000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// Chart names come from file names and the hours are typed: accented letters, braces and
// backslashes among them print as they are shown, and do not end the report early.
TEST_F(OutputActions, PrintsNamesAndHoursAsShown) {
    window->lblMainChart->setText(QStringLiteral("For\u00eat {Nord}"));
    window->lblSecTerrain->setText(QStringLiteral("Marsh}"));
    window->cmbMainHours->setEditText(QStringLiteral("3\\b"));
    const std::string pdf = file("names.pdf");
    platform.printerAnswers.push_back(pdf);
    window->cmdEPrint->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::optional<QString> printed = printedWords(pdf);
    if (!printed) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(printed->contains(QStringLiteral("MainChart:For\u00eat{Nord}")))
        << printed->toStdString();
    EXPECT_TRUE(printed->contains(QStringLiteral("Hours:3\\b"))) << printed->toStdString();
    EXPECT_TRUE(printed->contains(QStringLiteral("Terrain:Marsh}"))) << printed->toStdString();
    EXPECT_TRUE(printed->contains(QStringLiteral("Bandits(size5)"))) << printed->toStdString();
}

}  // namespace
}  // namespace olvar::testing
