// SPDX-License-Identifier: MIT
#include "window/tools/help/help_windows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ports/messages.h"

namespace olvar {

namespace {

// Builds the guide and About windows and the texts they show. helpWindow makes the common frame
// with its Close button, and each show function inserts its content above that button. This name
// is set on the guide window and searched for on the next call, so both uses must stay the same.
constexpr const char* kGuideName = "chartFilesGuide";

QDialog* helpWindow(QWidget* parent, const QString& name, const QString& title) {
    auto* window = new QDialog(parent);
    window->setObjectName(name);
    window->setWindowTitle(title);
    // A closed window is deleted, so a later search for the guide does not find a hidden one, and
    // a fresh window is built.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // Close has the reject role in a button box, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    return window;
}

}  // namespace

QString aboutText(const QString& version, const FoldersInUse& folders) {
    // All four values go into one arg call, which replaces the markers in a single pass: a folder
    // with "%1" in its name is shown unchanged.
    return QObject::tr(
               "Olvar Encounters %1\n\n"
               "Random encounters, weather and dice for the referee of a tabletop "
               "role-playing game.\n\n"
               "Copyright \u00a9 The Olvar Encounters authors.\n"
               "Licence: MIT, the sample charts included.\n"
               "You may use, copy, change and share the program; it comes with no warranty.\n\n"
               "Settings: %2\nData: %3\nCharts: %4")
        .arg(version, QDir::toNativeSeparators(folders.settings),
             QDir::toNativeSeparators(folders.data), QDir::toNativeSeparators(folders.charts));
}

FoldersInUse foldersInUse(const QString& mainChartPath) {
    const QString title = QString::fromUtf8(kAppTitle);
    // With NativeFormat, fileName() is a registry path on Windows and a file path on Unix.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, title, title);
    const QString charts =
        mainChartPath.isEmpty() ? QDir::currentPath() : QFileInfo(mainChartPath).absolutePath();
    return {settings.fileName(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            charts};
}

QString chartFilesGuide() {
    QFile file(QStringLiteral(":/docs/chart-files.md"));
    // An unreadable resource gives an empty text, and the guide window then opens blank.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void showChartFilesGuide(QWidget* parent) {
    // parent must not be null. The search covers its children, so it finds the guide only if that
    // was opened with the same parent or one below it.
    if (auto* open = parent->findChild<QDialog*>(QString::fromLatin1(kGuideName))) {
        open->raise();
        open->activateWindow();
        return;
    }
    QDialog* window =
        helpWindow(parent, QString::fromLatin1(kGuideName), QObject::tr("Chart Files"));
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("chartFilesText"));
    browser->setOpenExternalLinks(true);
    browser->setMarkdown(chartFilesGuide());
    // The cast relies on helpWindow installing a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(window->layout())->insertWidget(0, browser);
    window->resize(640, 600);
    window->show();
}

void showAbout(QWidget* parent, const QString& mainChartPath) {
    QDialog* window =
        helpWindow(parent, QStringLiteral("aboutWindow"), QObject::tr("About Olvar Encounters"));
    auto* text = new QLabel(
        aboutText(QString::fromLatin1(OLVAR_VERSION), foldersInUse(mainChartPath)), window);
    text->setObjectName(QStringLiteral("aboutText"));
    // Plain text keeps the line breaks and shows characters such as & or < in folder names
    // literally.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    qobject_cast<QVBoxLayout*>(window->layout())->insertWidget(0, text);
    window->show();
}

}  // namespace olvar
