// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <QStringList>

#include "editing/chart_document.h"

namespace olvar {

// What a column of the editor's table holds: a field of the file, a row's chance (typed as the
// rolls it takes), the text as it shows, or the row's hazards.
struct EditorColumn {
    enum Kind { Field, Chance, Shows, Hazards } kind = Field;
    int field = 0;  // the field, or for a chance the limit column it follows
    bool still = false;
};

// The columns of a chart of the kind, in the table's order, and their headers.
std::vector<EditorColumn> editorColumns(editing::FileKind kind);
QStringList editorHeaders(editing::FileKind kind);

// How many of the font's average characters wide the column starts: the text of a row widest,
// then what it shows and its hazards. fields is the number of fields a row of the chart has.
int editorColumnChars(const EditorColumn& column, editing::FileKind kind, int fields);

}  // namespace olvar
