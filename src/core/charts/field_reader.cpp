// SPDX-License-Identifier: MIT
#include "charts/field_reader.h"

namespace olvar {

namespace {

// Walks a chart's text with one cursor, taking a first line whole and cutting the rest into fields
// at commas and line ends. The methods share the position, the line count and a flag that a comma
// still owes a field. Only skipLineEnd raises the line count, so every line end has to be passed
// through it.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool FieldReader::atLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void FieldReader::skipLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

void FieldReader::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool FieldReader::readLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !atLineEnd()) ++pos_;
    line = text_.substr(start, pos_ - start);
    if (atLineEnd()) skipLineEnd();
    afterComma_ = false;
    return true;
}

bool FieldReader::atEnd() {
    // After "10," at the end of the file an empty field is still due, so this is not yet the end.
    if (afterComma_) return false;
    for (;;) {
        skipBlanks();
        if (!atLineEnd()) break;
        skipLineEnd();
    }
    return pos_ >= text_.size();
}

FieldStatus FieldReader::next(Field& field) {
    // Between fields, blank lines are skipped; right after a comma a line end or the end of
    // the file ends an empty field.
    for (;;) {
        skipBlanks();
        if (afterComma_ || !atLineEnd()) break;
        skipLineEnd();
    }
    // The line is noted before the field's own line end is passed, which would already count the
    // next line.
    field = Field{{}, false, line_};
    if (pos_ >= text_.size()) {
        if (!afterComma_) return FieldStatus::EndOfData;
        // Clearing the flag gives the owed empty field once; the next call gives EndOfData.
        afterComma_ = false;
        return FieldStatus::Read;
    }
    if (text_[pos_] == '"') {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !atLineEnd()) ++pos_;
        if (pos_ >= text_.size() || text_[pos_] != '"') return FieldStatus::UnclosedQuote;
        field.value = text_.substr(start, pos_ - start);
        field.quoted = true;
        ++pos_;
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
            return FieldStatus::TextAfterQuote;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        field.value = text_.substr(start, end - start);
    }
    // In "10,5," the comma after 5 sets the flag, so the next call stops at the line end and gives
    // an empty field.
    afterComma_ = pos_ < text_.size() && text_[pos_] == ',';
    if (afterComma_) {
        ++pos_;
    } else if (atLineEnd()) {
        skipLineEnd();
    }
    return FieldStatus::Read;
}

}  // namespace olvar
