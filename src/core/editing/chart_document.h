// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/text_decoding.h"
#include "editing/chart_place.h"

namespace olvar::editing {

// A chart file as its author edits it: the header line, the encoding, the byte order mark and
// the line ends as they were, and each row's fields in UTF-8. A row the author did not change is
// written back as the bytes it was read from, blank lines before it included, so a document
// opened and written unchanged gives the same bytes.
//
// Every line after the header that is not blank is one row. A line with fewer fields than a row
// has leaves the rest empty; one with more keeps its rest, commas and all, in the text (written
// back quoted once the row changes), which is what its author meant.
class ChartDocument {
  public:
    struct Row {
        std::vector<std::string> fields;  // fieldCount(kind) of them, UTF-8
        std::vector<bool> quoted;         // as read, and kept quoted when written again
        std::string gap;                  // the blank lines before the row, as read
        std::string raw;                  // the row's line without its end; empty once changed
        std::string lineEnd;              // its own line end, empty for a last line without one
        bool changed = true;
    };

    // The outcome of reading a file's bytes: the document, or why it cannot be edited as the
    // kind (its header is another kind's or none).
    struct Opened;

    static Opened open(std::string_view bytes, FileKind kind);
    // A document of the kind with the header and no rows: UTF-8, CR LF.
    explicit ChartDocument(FileKind kind);

    // The file's bytes.
    std::string bytes() const;

    FileKind kind() const { return kind_; }
    int width() const { return fieldCount(kind_); }
    TextEncoding encoding() const { return encoding_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const Row& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    const std::string& field(int row, int column) const;
    // The line of each row in bytes(), counted from 1.
    std::vector<int> rowLines() const;

    // Sets one field of a row; gives why when the text cannot stand in a chart file (a double
    // quote, a line break, a character the file's encoding lacks), and then changes nothing.
    std::optional<std::string> setField(int row, int column, const std::string& text);
    // Inserts a row at the index (0 to rowCount()) with the fields given (missing ones empty);
    // fields are checked as setField checks them.
    std::optional<std::string> insertRow(int at, std::vector<std::string> fields);
    void removeRow(int at);
    // Moves the row at from to the index to, counted after it was taken out.
    void moveRow(int from, int to);

    // Why a text cannot be a field of this file, or nothing.
    std::optional<std::string> fieldProblem(const std::string& text) const;

    bool operator==(const ChartDocument& other) const { return bytes() == other.bytes(); }

  private:
    std::string rowBytes(const Row& row) const;

    FileKind kind_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string byteOrderMark_;
    std::string header_;
    std::string headerEnd_;
    std::string newLine_ = "\r\n";  // for rows written anew
    std::vector<Row> rows_;
    std::string tail_;  // blank lines after the last row
};

struct ChartDocument::Opened {
    std::optional<ChartDocument> document;
    std::string why;
};

// The header line a file of the kind begins with.
std::string_view headerOf(FileKind kind);

}  // namespace olvar::editing
