// SPDX-License-Identifier: MIT
#include "view/font_fallback.h"

#include <QFontDatabase>

namespace olvar {
namespace {

bool isSymbolEntry(const rtf::Font& font) {
    return font.isSymbol() || font.family == rtf::FontFamily::Tech;
}

}  // namespace

QFont::StyleHint styleHintFor(const rtf::Font& font) {
    if (isSymbolEntry(font)) return QFont::AnyStyle;
    switch (font.family) {
        case rtf::FontFamily::Roman:
            return QFont::Serif;
        case rtf::FontFamily::Modern:
            return QFont::TypeWriter;
        case rtf::FontFamily::Script:
            return QFont::Cursive;
        case rtf::FontFamily::Decor:
            return QFont::Decorative;
        default:
            return QFont::SansSerif;
    }
}

// The generic names, which the font matcher resolves to the system's faces when the text is laid
// out. Resolving them here would load a face at a size nothing is drawn at, at every start and
// for every result shown.
QString defaultFamilyFor(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::Serif:
            return QStringLiteral("serif");
        case QFont::TypeWriter:
            return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        default:
            // Script and decorative faces are rarely installed; the plain sans face reads best.
            return QStringLiteral("sans-serif");
    }
}

QStringList fontFamiliesFor(const rtf::Font& font) {
    QStringList families;
    const QString name = QString::fromStdString(font.name);
    if (isSymbolEntry(font)) {
        // Symbol text is read into the characters it draws, so any face holding them will do.
        for (const QString& candidate : {name, QStringLiteral("Standard Symbols PS"),
                                         QStringLiteral("OpenSymbol"), QStringLiteral("Symbol")}) {
            if (!candidate.isEmpty() && !families.contains(candidate) &&
                QFontDatabase::hasFamily(candidate))
                families << candidate;
        }
        families << defaultFamilyFor(QFont::SansSerif);
        return families;
    }
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) families << name;
    const QString fallback = defaultFamilyFor(styleHintFor(font));
    if (!families.contains(fallback)) families << fallback;
    return families;
}

}  // namespace olvar
