// SPDX-License-Identifier: MIT
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace olvar {
namespace {

// Runs the platform layer against real Qt: message boxes, prompts, settings, file checks, the
// clock and clipboard data. A call that opens a dialog does not return until the dialog closes, so
// those tests first arm a timer whose callback runs inside the dialog's own event loop, copies
// what it sees into locals and closes the dialog. The checks on these locals mostly follow once
// the call has returned. Settings go to a temporary directory, so the tests neither read nor
// change the user's own.
class QtPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Qt applies a new path to settings objects created afterwards, not to existing ones. The
        // platform member is already built at this point, so the redirection counts on its
        // settings being opened later, when they are read or written.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }
    // Declared before the platform and so destroyed after it; the directory and the settings in it
    // are removed at the end of each test.
    QTemporaryDir dir;
    QtPlatform platform;
};

// The box keeps its text as the message and carries the detail beneath it.
TEST_F(QtPlatformTest, AMessageWithDetailShowsBoth) {
    QString text;
    QString detail;
    QString title;
    // Must be armed before the call below, which blocks. A delay of 0 means the callback runs as
    // soon as the box starts handling events.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        detail = box->detailedText();
        title = box->windowTitle();
        // Ends the box's event loop; without it the call under test would not return.
        box->accept();
    });
    platform.showMessageWithDetail("Error building chart x.oes: 13 (Type mismatch)",
                                   "line 3: line 3 has 3 fields where a secondary row has 2");
    EXPECT_EQ(title, QStringLiteral("Olvar Encounters"));
    EXPECT_EQ(text, QStringLiteral("Error building chart x.oes: 13 (Type mismatch)"));
    EXPECT_EQ(detail, QStringLiteral("line 3: line 3 has 3 fields where a secondary row has 2"));
}

// An error box has the error icon and OK as its default button with the focus, so that Enter
// closes it; the detail's first line shows without unfolding.
TEST_F(QtPlatformTest, AnErrorBoxClosesWithEnterAndShowsItsIcon) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    bool okHasFocus = false;
    QString informative;
    // Waits 50 ms rather than 0, so that the box has handled some events before its focus is read.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        // The default button comes back as a QPushButton and the OK button as a QAbstractButton;
        // the cast brings both to one type for the comparison.
        okIsDefault =
            static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Ok);
        // The button the box gives the focus to; hasFocus() would also ask that the box's
        // window be active already, which a busy display may not have done yet.
        okHasFocus = box->focusWidget() == box->button(QMessageBox::Ok);
        informative = box->informativeText();
        box->accept();
    });
    platform.showMessageWithDetail("Error: file not of proper format - x.oes: 0 ()",
                                   "line 1: the first line is not a chart header\nmore");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(okIsDefault);
    EXPECT_TRUE(okHasFocus);
    // The informative text stops at the line break, so "more" is not in it.
    EXPECT_EQ(informative, QStringLiteral("line 1: the first line is not a chart header"));

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        box->accept();
    });
    // The call passes no severity, yet the icon differs from that of the "Error" text above: it
    // follows from the message itself. The variable still holds Critical here, so a stale value
    // cannot pass.
    platform.showMessage("Warning: too many encounters generated");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// The question before a deletion names the action on its button; Cancel is the default.
TEST_F(QtPlatformTest, AConfirmationNamesItsActionWithCancelAsDefault) {
    QStringList buttons;
    bool cancelIsDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The ampersand marks a keyboard shortcut and may be part of a caption, so it is taken out
        // before comparing.
        for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
        cancelIsDefault =
            static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Cancel);
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(platform.confirm("Delete the selected entry from the session log?", "Delete"));
    // The order of the buttons depends on the desktop's style, so they are compared sorted.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Delete"}));
    EXPECT_TRUE(cancelIsDefault);
}

// A prompt is wide enough for its whole title.
TEST_F(QtPlatformTest, APromptIsWideEnoughForItsTitle) {
    int width = 0;
    int title = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        width = dialog->width();
        title = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Olvar Encounters"));
        // Closing the prompt counts as cancelling: the result is empty, not the "0" offered as the
        // initial value.
        dialog->close();
    });
    EXPECT_EQ(platform.prompt("Bonus value", "0"), "");
    // The title needs 120 pixels to spare. Had the callback not measured anything, both values
    // would be 0 and the check would fail.
    EXPECT_GE(width, title + 120);
}

// A missing key gives the caller's fallback, even where its section already holds another key.
// Backslashes and blanks in a value have to survive being stored.
TEST_F(QtPlatformTest, SettingsComeBackUnderTheirSectionAndKey) {
    EXPECT_EQ(platform.readSetting("Startup", "Season", "Spring"), "Spring");
    platform.writeSetting("Startup", "Season", "Winter");
    platform.writeSetting("Files", "MainChart", "C:\\charts\\Dark Forest.oen");
    EXPECT_EQ(platform.readSetting("Startup", "Season", "Spring"), "Winter");
    EXPECT_EQ(platform.readSetting("Files", "MainChart", ""), "C:\\charts\\Dark Forest.oen");
    EXPECT_EQ(platform.readSetting("Files", "SocialChart", "none"), "none");
}

TEST_F(QtPlatformTest, SettingsAreStoredForTheApplication) {
    platform.writeSetting("Window", "Left", "1200");
    // Opens the same settings independently of the platform. Format, scope, organisation and
    // application must all match, or Qt would look in a different place; section and key are
    // joined by a slash.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Olvar Encounters"),
                             QStringLiteral("Olvar Encounters"));
    EXPECT_EQ(settings.value(QStringLiteral("Window/Left")).toString(), QStringLiteral("1200"));
}

TEST_F(QtPlatformTest, FileExistsOnlyForFiles) {
    const QString file = dir.filePath(QStringLiteral("chart.oen"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    EXPECT_TRUE(platform.fileExists(file.toStdString()));
    // A directory exists on disk but is not a file, so the answer is no, as it is for an empty
    // path.
    EXPECT_FALSE(platform.fileExists(dir.path().toStdString()));
    EXPECT_FALSE(platform.fileExists(dir.filePath(QStringLiteral("missing.oen")).toStdString()));
    EXPECT_FALSE(platform.fileExists(""));
}

TEST_F(QtPlatformTest, ClockMovesForward) {
    const std::uint64_t first = platform.clockTicks();
    std::uint64_t later = platform.clockTicks();
    // Two readings in a row may be equal when the clock is coarse, so it is read until it changes.
    // The bound makes a stopped clock fail the check below instead of looping forever.
    for (int i = 0; i < 1000000 && later == first; ++i) later = platform.clockTicks();
    EXPECT_GT(later, first);
}

TEST(DocumentMimeData, CarriesPlainTextAndRtfUnderEveryName) {
    // The caller owns the returned object, so it goes straight into a unique_ptr.
    const std::unique_ptr<QMimeData> data(documentMimeData("Wolves", "{\\rtf1 Wolves}"));
    EXPECT_EQ(data->text(), QStringLiteral("Wolves"));
    // Programs ask for RTF under different type names, so the same bytes have to be there under
    // all three.
    for (const char* format : {"text/rtf", "text/richtext", "application/rtf"})
        EXPECT_EQ(data->data(QString::fromLatin1(format)), QByteArray("{\\rtf1 Wolves}")) << format;
}

}  // namespace
}  // namespace olvar
