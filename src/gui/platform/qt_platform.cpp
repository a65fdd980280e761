// SPDX-License-Identifier: MIT
#include "platform/qt_platform.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include "platform/file_filter.h"
#include "platform/print_dialog_options.h"

namespace olvar {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

const QString& appTitle() {
    static const QString title = QString::fromUtf8(kAppTitle);
    return title;
}

// A dialog on the request's title, filters and initial name. The initial name may carry a
// folder; the dialog then opens there.
void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(request.note.empty()
                              ? qs(request.title)
                              : qs(request.title) + QStringLiteral(" \u2014 ") + qs(request.note));
    const DialogFilters filters = convertFilter(request.filter, request.filterIndex);
    if (!filters.entries.empty()) {
        QStringList entries;
        for (const std::string& entry : filters.entries) entries << qs(entry);
        dialog.setNameFilters(entries);
        dialog.selectNameFilter(qs(filters.selected));
    }
    if (!request.initialName.empty()) {
        const QFileInfo initial(qs(request.initialName));
        if (initial.dir().exists() && request.initialName.find_first_of("/\\") != std::string::npos)
            dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
}

// Keeps the store from writing itself out as soon as the event loop runs after a change: it is
// written once, when it goes at exit.
class WriteAtExit : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

// Why the settings file cannot be written, as the system words it.
std::string unwritableReason(const std::string& file) {
    const std::filesystem::path path(file);
    std::error_code error;
    for (std::filesystem::path folder = path.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder, error)) {
            if (!std::filesystem::is_directory(folder, error)) return std::strerror(ENOTDIR);
            if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
            break;
        }
        if (folder == folder.parent_path()) break;
    }
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
        return std::strerror(errno);
    return "the file could not be written";
}

QString settingsKey(const std::string& section, const std::string& key) {
    return qs(section) + QLatin1Char('/') + qs(key);
}

// Error boxes carry the error icon, warnings the warning icon, everything else the information
// icon.
QMessageBox::Icon messageIcon(const std::string& text) {
    if (text.rfind("Error", 0) == 0 || text.rfind("Print Error", 0) == 0)
        return QMessageBox::Critical;
    if (text.rfind("Warning", 0) == 0) return QMessageBox::Warning;
    return QMessageBox::Information;
}

}  // namespace

int titleFittingWidth(const QWidget& dialog) {
    // The title bar's font is the window manager's; the window's font, a little enlarged, stands
    // in for it, with room for the title bar's buttons.
    const int title = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
    constexpr int kTitleBarButtons = 140;
    return std::max(dialog.sizeHint().width(), title * 5 / 4 + kTitleBarButtons);
}

QtPlatform::QtPlatform(QWidget* parentWidget) : parent_(parentWidget) {}

// The store's destructor writes what changed.
QtPlatform::~QtPlatform() = default;

QSettings& QtPlatform::settings() {
    if (!settings_) {
        settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                appTitle(), appTitle());
        settings_->installEventFilter(new WriteAtExit(settings_.get()));
    }
    return *settings_;
}

void QtPlatform::showMessage(const std::string& text) {
    showMessageWithDetail(text, {});
}

void QtPlatform::showMessageWithDetail(const std::string& text, const std::string& detail) {
    QMessageBox box(messageIcon(text), appTitle(), qs(text), QMessageBox::Ok, dialogParent());
    if (!detail.empty()) {
        box.setDetailedText(qs(detail));
        // The detail's first line is what the user needs most; the rest stays under Show Details.
        box.setInformativeText(qs(detail).section(QLatin1Char('\n'), 0, 0));
    }
    // Enter closes the box, even with Show Details there, which would take the focus otherwise.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&box] {
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setFocus();
    });
    box.exec();
}

std::string QtPlatform::chooseOpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || !QFileInfo(files.front()).isFile()) return {};
    return files.front().toStdString();
}

std::string QtPlatform::chooseSaveFile(const FileDialogRequest& request) {
    return chooseSaveTarget(request).path;
}

SaveTarget QtPlatform::chooseSaveTarget(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks before it replaces an existing file (its default), and only accepts a
    // name in an existing folder.
    prepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    const auto filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return {files.front().toStdString(), filter < 0 ? request.filterIndex : int(filter) + 1};
}

int QtPlatform::chooseItem(const std::string& text, const std::vector<std::string>& items) {
    QStringList entries;
    for (const std::string& item : items) entries << qs(item);
    bool accepted = false;
    const QString chosen =
        QInputDialog::getItem(parent_, appTitle(), qs(text), entries, 0, false, &accepted);
    return accepted ? static_cast<int>(entries.indexOf(chosen)) : -1;
}

void QtPlatform::setClipboardContents(const ClipboardContents& contents) {
    QMimeData* data = documentMimeData(contents.plainText, contents.rtf);
    if (!contents.html.empty()) data->setHtml(qs(contents.html));
    if (!contents.markdown.empty())
        data->setData(QStringLiteral("text/markdown"),
                      QByteArray::fromStdString(contents.markdown));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtPlatform::prompt(const std::string& text, const std::string& defaultText) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(appTitle());
    dialog.setLabelText(qs(text));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(qs(defaultText));
    // Wide enough for the whole title beside the window manager's buttons.
    // The dialog's layout sets its size from the controls, so the edit field carries the width.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(titleFittingWidth(dialog) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

bool QtPlatform::askLookAgain(const std::string& text) {
    QMessageBox box(QMessageBox::Question, appTitle(), qs(text), QMessageBox::NoButton, parent_);
    QPushButton* lookAgain = box.addButton(QObject::tr("Look again"), QMessageBox::AcceptRole);
    box.addButton(QObject::tr("Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(lookAgain);
    box.exec();
    return box.clickedButton() == lookAgain;
}

std::optional<std::string> QtPlatform::askNote(const std::string& note) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(appTitle());
    dialog.setLabelText(QStringLiteral("Note (a few words; empty for none):"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(qs(note));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(titleFittingWidth(dialog) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

bool QtPlatform::confirm(const std::string& text, const std::string& action) {
    QMessageBox box(QMessageBox::Warning, appTitle(), qs(text), QMessageBox::NoButton,
                    dialogParent());
    QPushButton* yes = box.addButton(qs(action), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == yes;
}

QWidget* QtPlatform::dialogParent() const {
    // A box opened from a tool window stands over that window.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return parent_;
}

GuiPlatform::UnsavedChoice QtPlatform::askUnsavedChanges(const std::string& text) {
    // Over the window that asks (a chart editor, say), not behind it.
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : parent_.data();
    switch (QMessageBox::question(over, appTitle(), qs(text),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
        case QMessageBox::Save:
            return UnsavedChoice::Save;
        case QMessageBox::Discard:
            return UnsavedChoice::Discard;
        default:
            return UnsavedChoice::Cancel;
    }
}

bool QtPlatform::fileExists(const std::string& path) {
    return !path.empty() && QFileInfo(qs(path)).isFile();
}

bool QtPlatform::folderWritable(const std::string& path) {
    if (path.empty()) return false;
    const QFileInfo folder(qs(path));
    return folder.isDir() && folder.isWritable();
}

std::string QtPlatform::documentsFolder() {
    // Qt names ~/Documents whether or not it exists; a dialog cannot open in a missing folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath())
        .toStdString();
}

std::uint64_t QtPlatform::clockTicks() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qs(text));
}

void QtPlatform::setClipboardDocument(const std::string& plainText, const std::string& rtf) {
    QGuiApplication::clipboard()->setMimeData(documentMimeData(plainText, rtf));
}

QMimeData* documentMimeData(const std::string& plainText, const std::string& rtf) {
    auto* data = new QMimeData;
    data->setText(qs(plainText));
    if (rtf.empty()) return data;
    const QByteArray bytes = QByteArray::fromStdString(rtf);
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("text/richtext"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
#ifdef Q_OS_WIN
    data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""),
                  bytes);
#endif
    return data;
}

std::string QtPlatform::readSetting(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) {
    const QVariant value = settings().value(settingsKey(section, key));
    if (!value.isValid()) return defaultValue;
    // An unquoted comma in a value edited by hand makes a list of it: read it as the text it was.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

void QtPlatform::writeSetting(const std::string& section, const std::string& key,
                              const std::string& value) {
    const QString name = settingsKey(section, key);
    const QString text = qs(value);
    const QVariant current = settings().value(name);
    if (current.metaType().id() == QMetaType::QString && current.toString() == text) return;
    settings().setValue(name, text);
}

std::string QtPlatform::settingsWriteFailure() {
    // Written now, so that a failure can still be told; the store then has nothing left to
    // write when it goes.
    QSettings& store = settings();
    store.sync();
    if (store.status() != QSettings::NoError && settingsFailure_.empty()) {
        const std::string file = store.fileName().toStdString();
        settingsFailure_ = "Error saving settings to " + file + ": " + unwritableReason(file);
    }
    return settingsFailure_;
}

std::unique_ptr<QPrinter> QtPlatform::choosePrinter(bool offerSelection,
                                                    const std::string& docName) {
    std::unique_ptr<QPrinter> printer = printerForDialog(docName);
    QPrintDialog dialog(printer.get(), parent_);
    dialog.setWindowTitle(QObject::tr("Print Result"));
    restrictPrintDialog(dialog, offerSelection);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

}  // namespace olvar
