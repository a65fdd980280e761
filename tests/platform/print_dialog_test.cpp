// SPDX-License-Identifier: MIT
#include "platform/print_dialog_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

namespace olvar {
namespace {

// What the dialog lets the user choose to print: the captions of the choices shown and enabled,
// and whether any box to type pages into is offered.
struct RangeChoices {
    QSet<QString> options;
    bool pageBox = false;
};

RangeChoices rangeChoices(QPrintDialog& dialog) {
    RangeChoices choices;
    // The range choices sit in the dialog's folded options part: a choice counts as offered when
    // it is not hidden itself, whether or not the part is unfolded.
    const auto offered = [](QWidget* widget) { return !widget->isHidden() && widget->isEnabled(); };
    // The range group: the one holding "Print all".
    QWidget* group = nullptr;
    for (QRadioButton* option : dialog.findChildren<QRadioButton*>())
        if (option->text().remove(QLatin1Char('&')) == QStringLiteral("Print all"))
            group = option->parentWidget();
    if (group == nullptr) return choices;
    for (QRadioButton* option : group->findChildren<QRadioButton*>())
        if (offered(option)) choices.options.insert(option->text().remove(QLatin1Char('&')));
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>())
        if (offered(box) && box->parentWidget()->findChild<QRadioButton*>() != nullptr)
            choices.pageBox = true;
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (offered(box) && box->parentWidget()->findChild<QRadioButton*>() != nullptr)
            choices.pageBox = true;
    return choices;
}

class PrintDialogRange : public ::testing::TestWithParam<bool> {};

// The whole report always prints: no page range, no current page; the selection only while text
// is selected.
TEST_P(PrintDialogRange, OffersNoPageRange) {
    const bool offerSelection = GetParam();
    QPrinter printer;
    QPrintDialog dialog(&printer);
    restrictPrintDialog(dialog, offerSelection);
    dialog.show();
    const RangeChoices choices = rangeChoices(dialog);
    EXPECT_TRUE(choices.options.contains(QStringLiteral("Print all")));
    EXPECT_FALSE(choices.pageBox);
    for (const QString& option : choices.options)
        EXPECT_TRUE(option == QStringLiteral("Print all") ||
                    (offerSelection && option == QStringLiteral("Selection")))
            << option.toStdString();
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    // No label of a hidden page box stays behind.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->isHidden() && label->parentWidget()->findChild<QRadioButton*>() != nullptr) {
            EXPECT_FALSE(label->buddy() != nullptr && label->buddy()->isHidden())
                << label->text().toStdString();
            EXPECT_NE(label->text(), QStringLiteral("to"));
        }
}

INSTANTIATE_TEST_SUITE_P(Selection, PrintDialogRange, ::testing::Bool());

// The dialog starts from a printer named for the job, so that printing to a file suggests the
// PDF under that name rather than Qt's "print.pdf" (Qt's Unix dialog fills the name in on X11).
TEST(PrintDialogFile, SuggestsThePdfUnderTheJobsName) {
    const std::string name = "Terrain Roll \xE2\x80\x93 For\xC3\xAAt Nord";
    const std::unique_ptr<QPrinter> printer = printerForDialog(name);
    QPrintDialog dialog(printer.get());
    restrictPrintDialog(dialog, false);
    dialog.show();
    ASSERT_NE(dialog.printer(), nullptr);
    EXPECT_EQ(dialog.printer()->docName(), QString::fromStdString(name));
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    const auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->text().endsWith(QLatin1Char('/') + QString::fromStdString(name) +
                                      QStringLiteral(".pdf")))
        << file->text().toStdString();
}

}  // namespace
}  // namespace olvar
