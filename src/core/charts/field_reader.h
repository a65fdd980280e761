// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace olvar {

// One field of a chart file: its bytes as they stand in the file (quotes removed, not yet
// decoded), whether it was quoted, and the line it starts on, counted from 1.
struct Field {
    std::string_view value;
    bool quoted = false;
    int line = 0;
};

// What reading a field gave.
enum class FieldStatus {
    Read,            // a field is in the argument
    EndOfData,       // nothing but blanks and line ends was left
    UnclosedQuote,   // a quoted field met a line end or the end of the file
    TextAfterQuote,  // a quoted field was followed by more than blanks before its comma
};

// Reads the fields of a chart file as one stream in reading order. Fields are separated by
// commas, and a line end (CR LF, LF alone or CR alone) also ends a field; the last line needs no
// line end. Blanks (spaces, tabs) before a field are skipped. A field that begins with a double
// quote runs to the next double quote and may hold commas; the quotes are not part of it. An
// unquoted field runs to the next comma or line end, without its trailing blanks, and keeps any
// double quote inside it.
//
// Choices for the cases a chart file leaves open:
// - A blank line (nothing or only blanks) holds no field and is skipped, so blank lines between
//   or after rows do not shift the fields. A line end straight after a comma does end an empty
//   field: "10,5," gives 10, 5 and the empty text.
// - A quoted field must close on its own line: a line end or the end of the file before the
//   closing quote is an UnclosedQuote, rather than a field that swallows the following rows.
// - After a closing quote only blanks may come before the comma or line end; anything else is
//   TextAfterQuote, rather than text silently dropped or glued on.
// The reader never copies: fields are views into the text it was given.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // Takes the first line whole, without its line end, and moves past it. Gives false when the
    // text is empty.
    bool readLine(std::string_view& line);

    // True when only blanks and line ends remain; skips them.
    bool atEnd();

    FieldStatus next(Field& field);

    // The line the reader stands on, counted from 1.
    int line() const { return line_; }

  private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool afterComma_ = false;  // the last field ended with a comma, so another one follows
};

}  // namespace olvar
