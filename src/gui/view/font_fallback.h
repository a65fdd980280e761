// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

#include "rtf/sink.h"

namespace olvar {

// The families to draw a font table entry with, best first: the named face when it is installed,
// then the system's default face for the entry's family class. Faces that are missing never fall
// to a serif unless the entry is \froman; symbol entries (\fcharset2, \ftech) go to a symbol face.
QStringList fontFamiliesFor(const rtf::Font& font);

// The style hint that goes with the entry's family class.
QFont::StyleHint styleHintFor(const rtf::Font& font);

// The family that stands for the system's default face of a style hint: the generic name the
// font matcher resolves, or the desktop's fixed-pitch face.
QString defaultFamilyFor(QFont::StyleHint hint);

}  // namespace olvar
