// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <string>

#include "interchange/chart_import.h"
#include "interchange/source_readers.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace olvar {

// File > Import Chart...: the preview of a table kept elsewhere as a chart. Shows each entry,
// the rolls it gets, its chance in the source and in the chart, the largest difference and every
// decision and warning; the kind, the format and the table can be changed and the preview
// follows. Accepted with Save, the chart is result().fileText.
class ImportChartDialog : public QDialog {
    Q_OBJECT
  public:
    ImportChartDialog(std::string sourcePath, const std::string& bytes, QWidget* parent = nullptr);

    const interchange::ChartImport& result() const { return import_; }
    interchange::ImportKind kind() const;

    QComboBox* cmbImportKind = nullptr;
    QComboBox* cmbImportFormat = nullptr;  // "Found from the file", then the four formats
    QComboBox* cmbImportTable = nullptr;
    QLabel* lblImportSummary = nullptr;
    QTableWidget* tblImportPreview = nullptr;
    QListWidget* lstImportNotices = nullptr;
    QDialogButtonBox* bbxImport = nullptr;

  private:
    void readSource();
    void refresh();

    std::string path_;
    std::string utf8_;
    std::vector<interchange::Notice> decoding_;
    interchange::SourceRead read_;
    interchange::SourceFormat usedFormat_ = interchange::SourceFormat::Text;
    interchange::ChartImport import_;
};

}  // namespace olvar
