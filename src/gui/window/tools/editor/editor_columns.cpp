// SPDX-License-Identifier: MIT
#include "window/tools/editor/editor_columns.h"

namespace olvar {

using editing::FileKind;

// The position in the list is the table's column number, so the order must match editorHeaders().
// For a chance, the second value names the limit column it is worked out from; for the shown text,
// it names the field that is rendered.
std::vector<EditorColumn> editorColumns(FileKind kind) {
    using Column = EditorColumn;
    switch (kind) {
        case FileKind::Main:
            // A main chart has two limits, so it has two chances: the moving one follows field 0
            // and the still one field 1.
            return {{Column::Field, 0, false},  {Column::Field, 1, false},
                    {Column::Chance, 0, false}, {Column::Chance, 1, true},
                    {Column::Field, 2, false},  {Column::Hazards, 0, false},
                    {Column::Shows, 2, false}};
        case FileKind::Secondary:
            return {{Column::Field, 0, false},
                    {Column::Chance, 0, false},
                    {Column::Field, 1, false},
                    {Column::Hazards, 0, false},
                    {Column::Shows, 1, false}};
        case FileKind::Weather:
            // The chance has -1 for its field because no limit column stands behind it.
            return {{Column::Field, 0, false},  {Column::Field, 1, false},
                    {Column::Field, 2, false},  {Column::Field, 3, false},
                    {Column::Field, 4, false},  {Column::Chance, -1, false},
                    {Column::Hazards, 0, false}};
    }
    return {};
}

QStringList editorHeaders(FileKind kind) {
    switch (kind) {
        case FileKind::Main:
            return {QStringLiteral("Limit"),         QStringLiteral("Still limit"),
                    QStringLiteral("Moving chance"), QStringLiteral("Still chance"),
                    QStringLiteral("Text"),          QStringLiteral("Hazards"),
                    QStringLiteral("Shows")};
        case FileKind::Secondary:
            return {QStringLiteral("Limit"), QStringLiteral("Chance"), QStringLiteral("Text"),
                    QStringLiteral("Hazards"), QStringLiteral("Shows")};
        case FileKind::Weather:
            return {QStringLiteral("Temperature"), QStringLiteral("Humidity"),
                    QStringLiteral("Cloud"),       QStringLiteral("Precipitation"),
                    QStringLiteral("Wind"),        QStringLiteral("Chance"),
                    QStringLiteral("Hazards")};
    }
    return {};
}

// Later conditions override earlier ones, and 10 is left for the limits. In a main chart with
// fields = 3, field 0 stays at 10 and field 2, the text, gets 52; a weather field gets 18
// whichever it is.
int editorColumnChars(const EditorColumn& column, FileKind kind, int fields) {
    int chars = 10;
    if (column.kind == EditorColumn::Chance) chars = 14;
    if (column.kind == EditorColumn::Shows) chars = 44;
    if (column.kind == EditorColumn::Hazards) chars = 36;
    if (column.kind == EditorColumn::Field && kind == FileKind::Weather) chars = 18;
    if (column.kind == EditorColumn::Field && kind != FileKind::Weather &&
        column.field == fields - 1)
        chars = 52;
    return chars;
}

}  // namespace olvar
