// SPDX-License-Identifier: MIT
#include "platform/print_dialog_options.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/paper_size.h"

namespace olvar {

void restrictPrintDialog(QPrintDialog& dialog, bool offerSelection) {
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    options.setFlag(QAbstractPrintDialog::PrintPageRange, false);
    options.setFlag(QAbstractPrintDialog::PrintCurrentPage, false);
    options.setFlag(QAbstractPrintDialog::PrintSelection, offerSelection);
    dialog.setOptions(options);
    if (QPrinter* printer = dialog.printer()) printer->setPrintRange(QPrinter::AllPages);
    // Qt's own dialog on Unix keeps its "Pages from ... to" choice enabled whatever the options
    // say; hide it with the page list beside it.
    QList<QWidget*> hidden;
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
        if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
            widget->setEnabled(false);
            widget->hide();
            hidden << widget;
        }
    }
    // With them the labels that name them: the "to" between the two page boxes has no buddy and
    // is known by its place and text.
    const QWidget* from = dialog.findChild<QWidget*>(QStringLiteral("from"));
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const bool namesHidden = label->buddy() != nullptr && hidden.contains(label->buddy());
        const bool between =
            from != nullptr && label->parentWidget() == from->parentWidget() &&
            label->text().remove(QLatin1Char('&')).trimmed() == QPrintDialog::tr("to");
        if (namesHidden || between) label->hide();
    }
}

std::unique_ptr<QPrinter> printerForDialog(const std::string& docName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(localePaperSize(QLocale::system())));
    if (!docName.empty()) printer->setDocName(QString::fromStdString(docName));
    return printer;
}

}  // namespace olvar
