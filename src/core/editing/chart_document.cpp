// SPDX-License-Identifier: MIT
#include "editing/chart_document.h"

#include <algorithm>
#include <utility>

#include "charts/chart_parser.h"
#include "charts/field_reader.h"
#include "charts/header_hint.h"

namespace olvar::editing {

namespace {

// Turns the bytes of a chart file into editable rows and back again. open() settles the encoding,
// takes off the byte order mark and the header, then cuts the rest into rows with takeLine and
// readFields, keeping blank lines and line ends beside each row. New text must pass fieldProblem
// before a row takes it. bytes() joins the pieces in file order, and there rowBytes gives an
// unchanged row's raw bytes and rebuilds a changed one from its fields.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// An empty line counts as blank too, since all_of holds for an empty range.
bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), isBlank);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One line of the file and the line end after it (CR LF, LF or CR; empty at the end).
struct Line {
    std::string_view text;
    std::string_view end;
};

// Takes the next line off the front of rest.
Line takeLine(std::string_view& rest) {
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n') ++end;
    std::size_t endLength = 0;
    // At the end of the text the length stays 0, which marks a last line without an end. CR LF is
    // taken as one end: "a\r\nb" gives the text "a" with a two-byte end and leaves "b".
    if (end < rest.size())
        endLength = (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
    Line line{rest.substr(0, end), rest.substr(end, endLength)};
    rest.remove_prefix(end + endLength);
    return line;
}

// Counts complete line ends, so "\r\n\r\n" gives 2, while blanks after the last end add nothing.
int lineEndsIn(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        const Line line = takeLine(text);
        if (!line.end.empty()) ++count;
    }
    return count;
}

// The fields of one row's line, as the chart reader takes them: a line of the row's fields
// exactly, or one with more (the rest goes into the last field) or fewer (left empty).
void readFields(std::string_view line, int width, TextEncoding encoding, ChartDocument::Row& row) {
    const auto w = static_cast<std::size_t>(width);
    // Sized before any parsing, so each return below leaves exactly width entries in both vectors,
    // with the unread fields empty.
    row.fields.assign(w, std::string());
    row.quoted.assign(w, false);
    std::vector<Field> got;
    bool readable = true;
    FieldReader reader(line);
    while (!reader.atEnd()) {
        Field field;
        if (reader.next(field) != FieldStatus::Read) {
            readable = false;
            break;
        }
        got.push_back(field);
    }
    if (readable && got.size() >= w) {
        for (std::size_t i = 0; i + 1 < w; ++i) {
            row.fields[i] = bytesToUtf8(got[i].value, encoding);
            row.quoted[i] = got[i].quoted;
        }
        const Field& last = got[w - 1];
        if (got.size() == w) {
            row.fields[w - 1] = bytesToUtf8(last.value, encoding);
            row.quoted[w - 1] = last.quoted;
        } else if (last.value.data() != nullptr) {
            // The value is a view into line, so the pointer difference is its offset; one more
            // byte back takes in the opening quote. With width 2, "40,Farmers,Pilgrims" gives the
            // last field "Farmers,Pilgrims".
            const auto start =
                static_cast<std::size_t>(last.value.data() - line.data()) - (last.quoted ? 1 : 0);
            row.fields[w - 1] = bytesToUtf8(trimmed(line.substr(start)), encoding);
        }
        return;
    }
    if (readable) {
        for (std::size_t i = 0; i < got.size(); ++i) {
            row.fields[i] = bytesToUtf8(got[i].value, encoding);
            row.quoted[i] = got[i].quoted;
        }
        return;
    }
    // A quote that does not close, or text after a closing one: split at the commas.
    std::string_view rest = line;
    // The last column does not look for a comma, so it takes all that is left. A line with too few
    // commas ends the loop early. Quote characters stay in the text here.
    for (std::size_t i = 0; i < w; ++i) {
        std::size_t comma = i + 1 < w ? rest.find(',') : std::string_view::npos;
        row.fields[i] = bytesToUtf8(trimmed(rest.substr(0, comma)), encoding);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

// A comma inside a field would otherwise be read as a separator: "Pilgrims, lost" is quoted,
// "Farmers" is not. The empty test must come before front() and back().
bool needsQuotes(const std::string& field) {
    return field.find(',') != std::string::npos ||
           (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
}

}  // namespace

std::string_view headerOf(FileKind kind) {
    switch (kind) {
        case FileKind::Main:
            return kMainHeader;
        case FileKind::Secondary:
            return kSecondaryHeader;
        case FileKind::Weather:
            return kWeatherHeader;
    }
    // Reached only by a value that is none of the enumerators.
    return kSecondaryHeader;
}

// headerEnd_ stays empty here; bytes() puts newLine_ after the header once there are rows.
ChartDocument::ChartDocument(FileKind kind) : kind_(kind), header_(headerOf(kind)) {}

ChartDocument::Opened ChartDocument::open(std::string_view bytes, FileKind kind) {
    Opened opened;
    ChartDocument document(kind);
    const std::string_view header = headerOf(kind);
    if (looksLikeUtf16(bytes)) {
        opened.why = "the file is UTF-16 text; save it as UTF-8 (or Windows-1252)";
        return opened;
    }
    document.encoding_ = detectEncoding(bytes);
    std::string_view rest = bytes;
    if (document.encoding_ == TextEncoding::Utf8) {
        // Kept apart so that the header comparison starts at the header's first character; bytes()
        // writes it back in front.
        document.byteOrderMark_ = std::string(utf8ByteOrderMark(rest));
        rest.remove_prefix(document.byteOrderMark_.size());
    }
    const Line first = takeLine(rest);
    // Compares only the beginning, so a header line with further text is accepted and kept whole
    // in header_. A shorter line just compares unequal.
    if (first.text.substr(0, header.size()) != header) {
        opened.why = headerMismatchWhy(first.text, header);
        return opened;
    }
    document.header_ = std::string(first.text);
    document.headerEnd_ = std::string(first.end);
    // Rows added later follow the file's own style, taken from the header's line end; without one
    // the CR LF default stays.
    if (!first.end.empty()) document.newLine_ = std::string(first.end);
    std::string gap;
    while (!rest.empty()) {
        const Line line = takeLine(rest);
        if (isBlankLine(line.text)) {
            gap.append(line.text).append(line.end);
            continue;
        }
        Row row;
        readFields(line.text, document.width(), document.encoding_, row);
        // Hands the collected blank lines to this row and leaves gap empty for the next.
        row.gap = std::exchange(gap, std::string());
        row.raw = std::string(line.text);
        row.lineEnd = std::string(line.end);
        // A Row starts out as changed, so this must be cleared for rowBytes to use raw.
        row.changed = false;
        document.rows_.push_back(std::move(row));
    }
    // Blank lines with no row after them belong to the document, not to a row.
    document.tail_ = std::move(gap);
    opened.document = std::move(document);
    return opened;
}

// Neither index is checked: row must be below rowCount() and column below width().
const std::string& ChartDocument::field(int row, int column) const {
    return this->row(row).fields[static_cast<std::size_t>(column)];
}

std::string ChartDocument::rowBytes(const Row& row) const {
    if (!row.changed) return row.raw;
    std::string line;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (i > 0) line += ',';
        // Checked when it was set.
        const std::string bytes = utf8ToBytes(row.fields[i], encoding_).value_or(std::string());
        // A field that was read quoted stays quoted, even if its new text would not need it.
        if (row.quoted[i] || needsQuotes(row.fields[i]))
            line.append("\"").append(bytes).append("\"");
        else
            line += bytes;
    }
    return line;
}

std::string ChartDocument::bytes() const {
    std::string out = byteOrderMark_ + header_;
    out += headerEnd_.empty() && !rows_.empty() ? newLine_ : headerEnd_;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        out += row.gap;
        out += rowBytes(row);
        const bool last = i + 1 == rows_.size();
        // A row read as the last line may have no end and then be moved up or followed by a new
        // row. It gets newLine_ here, or the two rows would run together.
        out += row.lineEnd.empty() && !last ? newLine_ : row.lineEnd;
    }
    out += tail_;
    return out;
}

std::vector<int> ChartDocument::rowLines() const {
    std::vector<int> lines;
    int line = 2;
    for (const Row& row : rows_) {
        line += lineEndsIn(row.gap);
        lines.push_back(line);
        ++line;
    }
    return lines;
}

std::optional<std::string> ChartDocument::fieldProblem(const std::string& text) const {
    if (text.find('"') != std::string::npos)
        return std::string(
            "a chart file cannot hold a double quote (\") in a field: the quote would end it; "
            "leave it out or write two single quotes");
    if (text.find_first_of("\r\n") != std::string::npos)
        return std::string("a field cannot hold a line break: a line end ends the row");
    // Tab is allowed. The cast keeps the bytes of UTF-8 characters, 0x80 and up, from turning
    // negative where char is signed and passing for control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\t') || byte == 0x7F;
        }))
        return std::string("a field cannot hold control characters");
    std::string missing;
    if (!utf8ToBytes(text, encoding_, &missing))
        return "\"" + missing +
               "\" cannot be written in Windows-1252, the encoding of this file: leave it out or "
               "save the chart as UTF-8 in a text editor";
    return std::nullopt;
}

std::optional<std::string> ChartDocument::setField(int row, int column, const std::string& text) {
    Row& target = rows_[static_cast<std::size_t>(row)];
    std::string& field = target.fields[static_cast<std::size_t>(column)];
    // Setting the same text leaves the row unchanged, so its original bytes are still written.
    if (field == text) return std::nullopt;
    if (auto problem = fieldProblem(text)) return problem;
    field = text;
    target.changed = true;
    target.raw.clear();
    return std::nullopt;
}

std::optional<std::string> ChartDocument::insertRow(int at, std::vector<std::string> fields) {
    // Fills missing fields with empty ones and also drops any beyond the width.
    fields.resize(static_cast<std::size_t>(width()));
    // All fields are checked before rows_ is touched, so a refusal leaves the document as it was.
    for (const std::string& field : fields)
        if (auto problem = fieldProblem(field)) return problem;
    Row row;
    row.fields = std::move(fields);
    row.quoted.assign(row.fields.size(), false);
    row.lineEnd = newLine_;
    // A new last row after a last line without a line end: that line gets one in bytes().
    rows_.insert(rows_.begin() + at, std::move(row));
    return std::nullopt;
}

// The blank lines before the row go with it, as they are stored in its gap.
void ChartDocument::removeRow(int at) {
    rows_.erase(rows_.begin() + at);
}

// The row takes its gap, raw bytes and line end along. With rows A, B, C, moving 0 to 2 gives B,
// C, A; to may be at most rowCount() - 1.
void ChartDocument::moveRow(int from, int to) {
    Row row = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(row));
}

}  // namespace olvar::editing
