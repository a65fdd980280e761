// SPDX-License-Identifier: MIT
#include "platform/print_dialog_options.h"

#include <QAbstractButton>
#include <QPrintDialog>
#include <QPrinter>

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
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
        if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
            widget->setEnabled(false);
            widget->hide();
        }
    }
}

}  // namespace olvar
