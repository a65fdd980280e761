// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>

#include "charts/text_decoding.h"
#include "output/print_report.h"
#include "output/result_document.h"
#include "output/saved_result.h"
#include "support/fake_messages.h"
#include "support/fake_print_dialogs.h"
#include "support/folder_test.h"
#include "view/result_view.h"
#include "window/copy_save_print/print_result.h"
#include "window/copy_save_print/save_result.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;

// Checks saving and printing of a result without the main window, by calling the functions behind
// the buttons with fake dialogs and fake messages. The save tests cover the request, the format
// chosen from name and filter, the line ends, and failures that must leave earlier files whole.
// The print tests hand over the RTF of a real view together with the report's parameters, then
// check the printer request, the PDF and that the view is unchanged. Both fixtures queue an answer
// before the call; with none queued the dialog counts as cancelled.
const std::string kTimedBody =
    "\\b 00:05 \\plain\\f2\\fs17 - Wolves (size 12)\\par "
    "\\b 03:40 \\plain\\f2\\fs17 - Bandits (size 5)\\par ";
// Built from the constant above, which has to stay in front of it: globals in one source file are
// initialized in the order of their definitions.
const std::string kRtf = resultDocument(kTimedBody);
const std::string kPlain = "00:05 - Wolves (size 12)\n03:40 - Bandits (size 5)";

// Reads in binary, so CR LF arrives unchanged. A file that cannot be opened gives an empty string,
// so a comparison with real content fails.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeAll(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The standard output of a program, or nothing when it is not installed or fails.
std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments) {
    // Looking the program up first spares a failed start. A timeout of 60 seconds and an exit code
    // other than 0 also give nullopt, so callers see an engaged value just for a finished run that
    // reported success.
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}

// Holds a folder for the written files, the scripted dialogs and the collected messages.
class SaveResult : public ::testing::Test {
  protected:
    fs::path path(const std::string& name) const { return dir_.path() / name; }

    // Saves as the file the dialog answers with.
    void saveAs(const fs::path& target, const std::string& rtf = kRtf,
                const std::string& plain = kPlain) {
        // The answer goes in before the call because saveResultAs asks for the name while it runs.
        // The empty last argument is the suggested name, which plays no part here.
        dialogs_.saveAnswers.push_back(target.string());
        saveResultAs(dialogs_, messages_, rtf, plain, "");
    }

    testing::FreshFolder dir_{"olvar-save-result"};
    testing::FakePrintAndSaveDialogs dialogs_;
    testing::FakeMessages messages_;
};

TEST_F(SaveResult, AsksWithTitleFilterAndSuggestedName) {
    // No answer is queued, but the fake records the request before the dialog counts as cancelled,
    // and the request is what is checked.
    saveResultAs(dialogs_, messages_, kRtf, kPlain, "/results/Forest 2026-12-22.rtf");
    ASSERT_EQ(dialogs_.saveRequests.size(), 1u);
    const FileDialogRequest& request = dialogs_.saveRequests.front();
    EXPECT_EQ(request.title, "Save encounter results as");
    EXPECT_EQ(request.initialName, "/results/Forest 2026-12-22.rtf");
    EXPECT_EQ(request.filter,
              "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt|Markdown (*.md)|*.md|"
              "All Files (*.*)|*.*");
    // Filters count from 1, so this preselects Rich Text Format, in step with the .rtf ending of
    // the suggested name.
    EXPECT_EQ(request.filterIndex, 1);
}

TEST_F(SaveResult, CancelWritesNothingAndSaysNothing) {
    saveResultAs(dialogs_, messages_, kRtf, kPlain,
                 "");  // no answer scripted: the dialog is cancelled
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

enum class Format { Rtf, Plain, Markdown };

// typed and written differ when the dialog's name has no extension: "results" with filter 2 is
// written as "results.txt". filter counts from 1 in the order of the dialog's list.
struct SaveCase {
    const char* name;
    const char* typed;  // the name typed in the dialog
    int filter;         // the filter selected there
    const char* written;
    Format format;
};

class SaveByName : public SaveResult, public ::testing::WithParamInterface<SaveCase> {};

// A typed extension decides the format whatever the filter; a name without one gets the
// filter's extension and format.
TEST_P(SaveByName, WritesTheFormatTheNameSays) {
    const SaveCase& c = GetParam();
    // The filter and the name are two halves of one dialog answer, and both are queued before the
    // call.
    dialogs_.saveFilterAnswers.push_back(c.filter);
    dialogs_.saveAnswers.push_back(path(c.typed).string());
    // The return value is the name really written, with an added extension included, not the name
    // typed.
    EXPECT_EQ(saveResultAs(dialogs_, messages_, kRtf, kPlain, ""), path(c.written).string());
    EXPECT_TRUE(messages_.messages.empty());
    const fs::path target = path(c.written);
    // RTF and plain text get CR LF on every platform and one line end after the last line. In
    // Markdown a blank line parts the encounters, as a single line end would join them into one
    // paragraph.
    const std::string expected = c.format == Format::Rtf ? kRtf + "\r\n"
                                 : c.format == Format::Plain
                                     ? "00:05 - Wolves (size 12)\r\n03:40 - Bandits (size 5)\r\n"
#ifdef _WIN32
                                     : "**00:05** - Wolves (size 12)\r\n\r\n"
                                       "**03:40** - Bandits (size 5)\r\n";
#else
                                     // Markdown ends its lines as the platform does.
                                     : "**00:05** - Wolves (size 12)\n\n"
                                       "**03:40** - Bandits (size 5)\n";
#endif
    EXPECT_EQ(readAll(target), expected);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

// The extension is matched without regard to case and kept as typed: results.RTF stays so, and is
// RTF even with the text filter selected. An unknown one such as .log gives plain text whatever
// the filter. With All Files a bare name gets no extension and is plain text too.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveByName,
    ::testing::Values(SaveCase{"LowerRtf", "results.rtf", 1, "results.rtf", Format::Rtf},
                      SaveCase{"UpperRtf", "results.RTF", 2, "results.RTF", Format::Rtf},
                      SaveCase{"Text", "results.txt", 1, "results.txt", Format::Plain},
                      SaveCase{"MarkdownByName", "results.MD", 1, "results.MD", Format::Markdown},
                      SaveCase{"OtherExtension", "results.log", 3, "results.log", Format::Plain},
                      SaveCase{"BareWithRtfFilter", "results", 1, "results.rtf", Format::Rtf},
                      SaveCase{"BareWithTextFilter", "results", 2, "results.txt", Format::Plain},
                      SaveCase{"BareWithMarkdownFilter", "results", 3, "results.md",
                               Format::Markdown},
                      SaveCase{"BareWithAllFiles", "results", 4, "results", Format::Plain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveNames, SuggestTheMainChartAndDate) {
    EXPECT_EQ(suggestedSaveName("Greywood Marches", "2026-12-22"),
              "Greywood Marches 2026-12-22.rtf");
    // Without a main chart the word Encounters takes its place, so the name does not start with a
    // blank.
    EXPECT_EQ(suggestedSaveName("", "2026-12-22"), "Encounters 2026-12-22.rtf");
    // A dot in a folder name is no extension.
    EXPECT_EQ(nameWithFilterExtension("/my.dir/results", 2), "/my.dir/results.txt");
}

TEST_F(SaveResult, ReplacesAnExistingFile) {
    const fs::path target = path("results.rtf");
    // Old content of a different length: any of the 5000 bytes that outlived the save would make
    // the comparison fail.
    writeAll(target, std::string(5000, 'x'));
    saveAs(target);
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_EQ(readAll(target), kRtf + "\r\n");
}

TEST_F(SaveResult, FolderThatDoesNotExistFailsAtOpening) {
    const fs::path target = path("missing") / "results.rtf";
    saveAs(target);
    EXPECT_EQ(messages_.messages, std::vector<std::string>{"Error opening file " + target.string() +
                                                           ": No such file or directory"});
    // Saving does not create the folder that is missing.
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

TEST_F(SaveResult, FolderThatIsAFileFailsAtOpening) {
    // A plain file stands where the path needs a folder, so the system's reason is a different one
    // from that for a missing folder, and the message passes it on.
    const fs::path notAFolder = path("plain");
    writeAll(notAFolder, "keep");
    const fs::path target = notAFolder / "results.txt";
    saveAs(target);
    EXPECT_EQ(messages_.messages, std::vector<std::string>{"Error opening file " + target.string() +
                                                           ": Not a directory"});
    EXPECT_EQ(readAll(notAFolder), "keep");
}

// A folder where no file can be made: the earlier file there stays as it was.
TEST_F(SaveResult, ReadOnlyFolderKeepsTheEarlierFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    const fs::path folder = path("locked");
    fs::create_directory(folder);
    const fs::path target = folder / "results.rtf";
    writeAll(target, "earlier result");
    // Read and execute rights still let the folder be listed and its files be read, but no new
    // entry can be made. The earlier file itself stays writable, so the failure shows that the new
    // content goes into a new file and not over the old one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    saveAs(target);
    // The rights come back before the checks, so the folder can be emptied and removed whatever
    // they find.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(messages_.messages, std::vector<std::string>{"Error opening file " + target.string() +
                                                           ": Permission denied"});
    EXPECT_EQ(readAll(target), "earlier result");
}

// A name that is taken by a folder cannot become the file: the folder and what it holds stay.
TEST_F(SaveResult, NameTakenByAFolderFailsAndKeepsIt) {
    const fs::path target = path("results.rtf");
    fs::create_directory(target);
    writeAll(target / "inside.txt", "kept");
    saveAs(target);
    EXPECT_EQ(messages_.messages, std::vector<std::string>{"Error opening file " + target.string() +
                                                           ": Is a directory"});
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(readAll(target / "inside.txt"), "kept");
    // The one entry is the folder results.rtf itself; a half-written file left beside it would
    // make the count 2. path("") names the test's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("")), {}), 1);
}

// The longest name the folder allows leaves no room for the name of the file the new content
// is written into beside it: the save fails (at opening, or at closing where the system writes
// into an unnamed file first), and the earlier file stays whole.
TEST_F(SaveResult, FailedSaveKeepsTheEarlierFile) {
    // 251 letters and the four characters of ".rtf" make 255.
    const fs::path target = path(std::string(251, 'r') + ".rtf");  // the longest name allowed
    writeAll(target, "earlier result");
    // Proves that the long name could be written at all; otherwise the check after the save would
    // say nothing about the file being kept.
    ASSERT_EQ(readAll(target), "earlier result");
    saveAs(target);
    ASSERT_EQ(messages_.messages.size(), 1u);
    const std::string& message = messages_.messages.front();
    EXPECT_TRUE(message == "Error opening file " + target.string() + ": File name too long" ||
                message == "Error closing file " + target.string() + ": File name too long")
        << message;
    EXPECT_EQ(readAll(target), "earlier result");
    EXPECT_EQ(std::distance(fs::directory_iterator(path("")), {}), 1);
}

TEST(WriteWholeFile, GivesTheStageThatFailed) {
    const testing::FreshFolder dir("olvar-whole-file");
    const std::string good = dir.file("a.txt");
    EXPECT_EQ(writeWholeFile(good, "abc"), "");
    EXPECT_EQ(readAll(good), "abc");
    // The result is empty on success, otherwise the stage with a blank in front, ready to follow
    // the word "Error" as in "Error opening file".
    EXPECT_EQ(writeWholeFile(dir.file("no/a.txt"), "abc"), " opening file");
}

// Another program reads the saved document: unrtf finds the timed lines and the accented
// letters of a chart text, in the form the chart reader keeps them (\uN with its code-page
// fallback), in its text output (code page 1252) and in its HTML output.
TEST_F(SaveResult, SavedRtfReadsBackInUnrtf) {
    const fs::path target = path("accents.rtf");
    // The two bytes C3 A9 are one letter in UTF-8. The conversion leaves nothing but ASCII, so the
    // text can be put into the RTF body as it is.
    const std::string chartText =
        decodeToRtfAscii("Caf\xC3\xA9 and Th\xC3\xA9o", TextEncoding::Utf8);
    const std::string body = kTimedBody + "\\b 05:00 \\plain\\f2\\fs17 - " + chartText + "\\par ";
    // The plain text keeps its default, which does not hold the third line; with an .rtf name it
    // is not what gets written.
    saveAs(target, resultDocument(body));
    ASSERT_TRUE(messages_.messages.empty());

    const auto text = runTool(QStringLiteral("unrtf"),
                              {QStringLiteral("--text"), QString::fromStdString(target.string())});
    if (!text) GTEST_SKIP() << "unrtf is not installed";
    // Latin-1 and code page 1252 differ just in the bytes 80 to 9F. The accented e is E9 in both,
    // so fromLatin1 reads it correctly.
    const QString decoded = QString::fromLatin1(*text);  // the document's code page 1252
    EXPECT_TRUE(decoded.contains(QStringLiteral("00:05 - Wolves (size 12)"))) << text->data();
    EXPECT_TRUE(decoded.contains(QStringLiteral("03:40 - Bandits (size 5)"))) << text->data();
    EXPECT_TRUE(decoded.contains(QString::fromUtf8("05:00 - Caf\xC3\xA9 and Th\xC3\xA9o")))
        << text->data();

    const auto html = runTool(QStringLiteral("unrtf"),
                              {QStringLiteral("--html"), QString::fromStdString(target.string())});
    // The text run above has shown that unrtf is there, so a missing result is a failure here and
    // no reason to skip.
    ASSERT_TRUE(html);
    EXPECT_TRUE(html->contains("Caf&eacute; and Th&eacute;o")) << html->data();
}

// Uses a real ResultView, so that the RTF handed to the report is what a view gives back. The fake
// dialogs stand for the printer dialog, and a file path as their answer turns the job into a PDF.
class PrintResult : public ::testing::Test {
  protected:
    void SetUp() override {
        view_.resize(600, 300);
        view_.setRtf(kRtf);
        // A value set by hand, so that a margin changed for printing and not put back would be
        // noticed by expectViewRestored.
        view_.setRightMarginTwips(7000);
        parameters_.mainChart = "Forest";
        // The assignment runs from right to left and gives all four secondary charts the text
        // "(none)"; the main chart differs, so a mix-up would show in the report.
        parameters_.social = parameters_.vegetation = parameters_.water = parameters_.terrain =
            "(none)";
        parameters_.still = false;
        parameters_.hours = "4";
        parameters_.season = "Summer";
    }
    QString pdf() const { return QString::fromStdString(dir_.file("report.pdf")); }
    // Compares RTF, margin and plain text with what SetUp put in. It is called after a cancelled,
    // a finished and a failed job alike.
    void expectViewRestored() const {
        EXPECT_EQ(view_.rtf(), kRtf);
        EXPECT_EQ(view_.rightMarginTwips(), 7000);
        EXPECT_EQ(view_.plainText(), kPlain);
    }

    testing::FreshFolder dir_{"olvar-print-result"};
    testing::FakePrintAndSaveDialogs dialogs_;
    testing::FakeMessages messages_;
    ResultView view_;
    ReportParameters parameters_;
};

TEST_F(PrintResult, CancelPrintsAndShowsNothing) {
    printResultReport(dialogs_, messages_, view_.rtf(), parameters_, "Encounters",
                      view_.selectionLength() > 0);
    // The dialog was asked once, and the false says that no selection was offered.
    EXPECT_EQ(dialogs_.printerRequests, std::vector<bool>{false});
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_TRUE(fs::is_empty(dir_.path()));
    expectViewRestored();
}

TEST_F(PrintResult, OffersTheSelectionOnlyWhileTextIsSelected) {
    QTextCursor cursor = view_.textCursor();
    // Selects the five characters of "00:05". The assert on the length makes sure that the true
    // expected below comes from a real selection.
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 5);
    view_.setTextCursor(cursor);
    ASSERT_GT(view_.selectionLength(), 0);
    printResultReport(dialogs_, messages_, view_.rtf(), parameters_, "Encounters",
                      view_.selectionLength() > 0);
    EXPECT_EQ(dialogs_.printerRequests, std::vector<bool>{true});
}

TEST_F(PrintResult, PrintsTheReportAndPutsTheViewBack) {
    // The answer is a path in the test's folder, so the job writes a file that can be looked at
    // afterwards.
    dialogs_.printerAnswers.push_back(pdf().toStdString());
    printResultReport(dialogs_, messages_, view_.rtf(), parameters_, "Encounters",
                      view_.selectionLength() > 0);
    EXPECT_TRUE(messages_.messages.empty());
    expectViewRestored();

    ASSERT_TRUE(QFile::exists(pdf()));
    const auto text = runTool(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
    // The messages, the view and the existence of the PDF have been checked by now; the skip
    // leaves out the words on the page.
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    // The PDF's text comes back with its own spacing; words and their order are what count.
    const auto squeezed = [](QString s) {
        return s.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    const QString printed = squeezed(QString::fromUtf8(*text));
    // Looks for each line anywhere in the text, so its place on the page does not matter here.
    // "Movement : moving" comes from still being false.
    for (const char* line :
         {"Encounter Results", "Selected Parameters:", "Main Chart : Forest",
          "Social/Culture : (none)", "Movement : moving", "Vegetation : (none)", "Hours : 4",
          "Water Source : (none)", "Weather : Summer", "Terrain : (none)",
          "Encounters:", "00:05 - Wolves (size 12)", "03:40 - Bandits (size 5)"})
        EXPECT_TRUE(printed.contains(squeezed(QString::fromUtf8(line)))) << line << "\n"
                                                                         << text->data();
}

TEST_F(PrintResult, FailedJobIsToldAfterTheViewIsBack) {
    // A PDF printer whose file cannot be made fails the job.
    dialogs_.printerAnswers.push_back(dir_.file("no/report.pdf"));
    printResultReport(dialogs_, messages_, view_.rtf(), parameters_, "Encounters",
                      view_.selectionLength() > 0);
    // One message and no more: a failed job is reported once, and without the file's path.
    EXPECT_EQ(messages_.messages,
              std::vector<std::string>{"Print Error: the printer reported a failure."});
    expectViewRestored();
}

}  // namespace
}  // namespace olvar
