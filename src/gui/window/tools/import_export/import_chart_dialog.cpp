// SPDX-License-Identifier: MIT
#include "window/tools/import_export/import_chart_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace olvar {

namespace {

namespace ix = interchange;

// Previews a table file as a chart and keeps the result for the caller to save. The constructor
// decodes the bytes once; readSource parses the text into tables, and refresh converts the
// selected table and fills the preview. A new kind or format needs both steps in that order, a new
// table only the second. This list turns an index of the kind box into a kind, so it must keep the
// order of kKindCaptions.
constexpr std::array<ix::ImportKind, 8> kKinds{ix::ImportKind::Main,       ix::ImportKind::Social,
                                               ix::ImportKind::Vegetation, ix::ImportKind::Water,
                                               ix::ImportKind::Terrain,    ix::ImportKind::Monsters,
                                               ix::ImportKind::Animals,    ix::ImportKind::Weather};
// Paired with kKinds by position: index 3 shows "Water Source" and stands for ImportKind::Water.
constexpr std::array<const char*, 8> kKindCaptions{
    "Main",    "Social/Culture",     "Vegetation",        "Water Source",
    "Terrain", "Universal Monsters", "Universal Animals", "Weather"};

// Takes a fraction and shows it as a percentage with four significant digits: 0.166667 becomes
// "16.67 %".
QString percent(double p) {
    // Rounding residue, such as -3e-17 from subtracting two equal chances, would otherwise show as
    // a tiny or negative percentage.
    if (std::abs(p) < 1e-12) p = 0;
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.4g %%", p * 100);
    return QString::fromLatin1(buffer.data());
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ImportChartDialog::ImportChartDialog(std::string sourcePath, const std::string& bytes,
                                     QWidget* parent)
    : QDialog(parent), path_(std::move(sourcePath)) {
    setObjectName(QStringLiteral("importChartDialog"));
    setWindowTitle(tr("Import Chart"));
    setModal(true);
    // The decoding notices are kept in their own member because each readSource replaces read_ and
    // its notices.
    utf8_ = ix::sourceAsUtf8(bytes, decoding_);

    cmbImportKind = new QComboBox(this);
    cmbImportKind->setObjectName(QStringLiteral("cmbImportKind"));
    cmbImportKind->setAccessibleName(tr("Chart kind"));
    for (const char* caption : kKindCaptions) cmbImportKind->addItem(tr(caption));
    // Starts on Social/Culture. No handler is connected yet, so this triggers no reading.
    cmbImportKind->setCurrentIndex(1);
    cmbImportFormat = new QComboBox(this);
    cmbImportFormat->setObjectName(QStringLiteral("cmbImportFormat"));
    cmbImportFormat->setAccessibleName(tr("Source format"));
    // After the first entry, the order must match the values of SourceFormat, because readSource
    // casts the index less one to that type.
    cmbImportFormat->addItems({tr("Found from the file"), tr("Foundry VTT roll table (JSON)"),
                               tr("CSV"), tr("Markdown table"), tr("Text")});
    cmbImportTable = new QComboBox(this);
    cmbImportTable->setObjectName(QStringLiteral("cmbImportTable"));
    cmbImportTable->setAccessibleName(tr("Table"));
    lblImportSummary = new QLabel(this);
    lblImportSummary->setObjectName(QStringLiteral("lblImportSummary"));
    lblImportSummary->setWordWrap(true);

    tblImportPreview = new QTableWidget(this);
    tblImportPreview->setObjectName(QStringLiteral("tblImportPreview"));
    tblImportPreview->setAccessibleName(tr("Entries with their chances"));
    tblImportPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblImportPreview->verticalHeader()->hide();
    tblImportPreview->horizontalHeader()->setStretchLastSection(false);
    lstImportNotices = new QListWidget(this);
    lstImportNotices->setObjectName(QStringLiteral("lstImportNotices"));
    lstImportNotices->setAccessibleName(tr("Decisions and warnings"));

    bbxImport = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    bbxImport->setObjectName(QStringLiteral("bbxImport"));
    bbxImport->button(QDialogButtonBox::Save)->setText(tr("&Save Chart\u2026"));

    auto* form = new QFormLayout;
    form->addRow(tr("Source:"),
                 new QLabel(qs(std::filesystem::path(path_).filename().string()), this));
    form->addRow(tr("&Format:"), cmbImportFormat);
    form->addRow(tr("&Table:"), cmbImportTable);
    form->addRow(tr("&Chart kind:"), cmbImportKind);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblImportSummary);
    layout->addWidget(tblImportPreview, 3);
    layout->addWidget(new QLabel(tr("Decisions and warnings:"), this));
    layout->addWidget(lstImportNotices, 1);
    layout->addWidget(bbxImport);
    resize(760, 560);

    connect(bbxImport, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bbxImport, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The kind affects the parsing as well as the conversion, since a weather chart is read with
    // more text columns, so the source is read again.
    connect(cmbImportKind, &QComboBox::currentIndexChanged, this, [this] {
        readSource();
        refresh();
    });
    connect(cmbImportFormat, &QComboBox::currentIndexChanged, this, [this] {
        readSource();
        refresh();
    });
    // The tables are already parsed, so choosing another one only needs a new conversion.
    connect(cmbImportTable, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // The first fill has to be asked for, as the boxes were set before their signals were
    // connected. readSource comes first because refresh works on read_.
    readSource();
    refresh();
}

ix::ImportKind ImportChartDialog::kind() const {
    // A combo box without a selection reports -1, which would become a huge array index after the
    // cast; it is taken as 0, the main chart.
    const int index = std::max(0, cmbImportKind->currentIndex());
    return kKinds[static_cast<std::size_t>(index)];
}

void ImportChartDialog::readSource() {
    const int formatIndex = cmbImportFormat->currentIndex();
    // Index 0 detects the format from the text and the path. Index 1 gives the SourceFormat with
    // value 0, and so on.
    usedFormat_ = formatIndex <= 0 ? ix::detectFormat(utf8_, path_)
                                   : static_cast<ix::SourceFormat>(formatIndex - 1);
    ix::ReadOptions options;
    // Weather rows are read with five text columns, the other kinds with one.
    options.textColumns = kind() == ix::ImportKind::Weather ? 5 : 1;
    read_ = ix::readSource(utf8_, usedFormat_, options);
    // Put in front so that the notices about decoding come before those about parsing.
    read_.notices.insert(read_.notices.begin(), decoding_.begin(), decoding_.end());
    const std::string stem = std::filesystem::path(path_).stem().string();
    // A table without a name takes the file's stem, so the table box has no blank entries.
    for (ix::SourceTable& t : read_.tables)
        if (t.name.empty()) t.name = stem;
    // Clearing and refilling the box changes its current index, which would run refresh in the
    // middle of the update. The callers run refresh themselves once this method is done.
    const QSignalBlocker blocker(cmbImportTable);
    const QString chosen = cmbImportTable->currentText();
    cmbImportTable->clear();
    for (const ix::SourceTable& t : read_.tables) cmbImportTable->addItem(qs(t.name));
    // Keeps the selected table by name across a new reading; if the name is gone, the first table
    // is selected.
    const int again = cmbImportTable->findText(chosen);
    cmbImportTable->setCurrentIndex(again >= 0 ? again : 0);
    cmbImportTable->setEnabled(read_.tables.size() > 1);
}

void ImportChartDialog::refresh() {
    // The table is passed as its number counted from 1, so the box's third entry becomes "3". With
    // one table or none there is nothing to choose, and no number is passed.
    const std::string table = read_.tables.size() > 1
                                  ? std::to_string(cmbImportTable->currentIndex() + 1)
                                  : std::string();
    import_ = ix::importChart(read_, kind(), table, "");
    const bool main = kind() == ix::ImportKind::Main;
    // clear() removes the cells and headers but keeps the table's size, so both branches below set
    // the row and column counts.
    tblImportPreview->clear();
    lstImportNotices->clear();
    // Set on each refresh, so Save becomes available again when another kind, format or table can
    // be imported.
    bbxImport->button(QDialogButtonBox::Save)->setEnabled(!import_.failure);
    if (import_.failure) {
        lblImportSummary->setText(
            tr("Cannot be imported: %1: %2")
                .arg(qs(import_.failure->item.empty() ? "table" : import_.failure->item),
                     qs(import_.failure->message)));
        tblImportPreview->setRowCount(0);
        tblImportPreview->setColumnCount(0);
    } else {
        lblImportSummary->setText(
            tr("Read as %1: \"%2\", %3 rows; chances in the source on %4. Largest difference: %5.")
                .arg(qs(ix::formatName(usedFormat_)), qs(import_.tableName))
                .arg(import_.chartRows)
                .arg(qs(import_.dice), percent(import_.largestDifference)));
        QStringList headers{tr("Entry"),  tr("Text"),  tr("Source"),
                            tr("Before"), tr("Chart"), tr("After")};
        // A main chart has separate chances for a party that stays still, which makes ten columns
        // instead of six.
        if (main)
            headers << tr("Still source") << tr("Still before") << tr("Still chart")
                    << tr("Still after");
        tblImportPreview->setColumnCount(static_cast<int>(headers.size()));
        tblImportPreview->setHorizontalHeaderLabels(headers);
        tblImportPreview->setRowCount(static_cast<int>(import_.rows.size()));
        for (std::size_t r = 0; r < import_.rows.size(); ++r) {
            const ix::ImportedRow& row = import_.rows[r];
            // The cells must follow the order of the headers above, including the four added for a
            // main chart. An empty share shows as "-".
            QStringList cells{
                qs(row.item),        qs(row.text),  qs(row.share.empty() ? "-" : row.share),
                percent(row.before), qs(row.rolls), percent(row.after)};
            if (main)
                cells << qs(row.shareStill.empty() ? "-" : row.shareStill)
                      << percent(row.beforeStill) << qs(row.rollsStill) << percent(row.afterStill);
            for (int c = 0; c < cells.size(); ++c)
                tblImportPreview->setItem(static_cast<int>(r), c, new QTableWidgetItem(cells[c]));
        }
        tblImportPreview->resizeColumnsToContents();
        // Column 1 holds the text and takes the width that the other columns leave. This comes
        // after the column count is set, because the section must exist.
        tblImportPreview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    // Notices are listed after a failed import too. One that names no item is put under "table".
    for (const ix::Notice& n : import_.notices)
        lstImportNotices->addItem(qs((n.item.empty() ? "table" : n.item) + ": " + n.message));
}

}  // namespace olvar
