// SPDX-License-Identifier: MIT
#include "view/document_builder.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <map>
#include <unordered_map>
#include <vector>

#include "common/twips.h"
#include "rtf/reader.h"
#include "view/font_fallback.h"

namespace olvar {
namespace {

QTextBlockFormat blockFormat(const rtf::ParagraphFormat& p) {
    QTextBlockFormat f;
    switch (p.alignment) {
        case rtf::Alignment::Left:
            f.setAlignment(Qt::AlignLeft);
            break;
        case rtf::Alignment::Centre:
            f.setAlignment(Qt::AlignHCenter);
            break;
        case rtf::Alignment::Right:
            f.setAlignment(Qt::AlignRight);
            break;
        case rtf::Alignment::Justify:
            f.setAlignment(Qt::AlignJustify);
            break;
    }
    // Block lengths are in device-independent pixels; the layout scales them for a printer.
    f.setLeftMargin(twipsToPixels(p.leftIndent));
    f.setRightMargin(twipsToPixels(p.rightIndent));
    f.setTextIndent(twipsToPixels(p.firstLineIndent));
    if (!p.tabStops.empty()) {
        QList<QTextOption::Tab> tabs;
        tabs.reserve(static_cast<qsizetype>(p.tabStops.size()));
        for (const rtf::TabStop& stop : p.tabStops) {
            QTextOption::Tab tab;
            tab.position = twipsToPixels(stop.twips);
            switch (stop.kind) {
                case rtf::TabStop::Kind::Left:
                    tab.type = QTextOption::LeftTab;
                    break;
                case rtf::TabStop::Kind::Centre:
                    tab.type = QTextOption::CenterTab;
                    break;
                case rtf::TabStop::Kind::Right:
                    tab.type = QTextOption::RightTab;
                    break;
                case rtf::TabStop::Kind::Decimal:
                    tab.type = QTextOption::DelimiterTab;
                    tab.delimiter = QLatin1Char('.');
                    break;
            }
            tabs << tab;
        }
        f.setTabPositions(tabs);
    }
    return f;
}

// Builds the document through a cursor. Block breaks wait until something visible follows them,
// so trailing paragraph breaks never make empty blocks.
class DocumentSink : public rtf::Sink {
  public:
    // The whole build is one edit: outside an edit block every insertion lays out its block
    // again to place the cursor, which makes a long paragraph of many runs quadratic.
    explicit DocumentSink(QTextDocument& document) : document_(document), cursor_(&document) {
        cursor_.beginEditBlock();
    }
    ~DocumentSink() override { cursor_.endEditBlock(); }
    DocumentSink(const DocumentSink&) = delete;
    DocumentSink& operator=(const DocumentSink&) = delete;

    void defaultTabWidth(int twips) override {
        QTextOption option = document_.defaultTextOption();
        option.setTabStopDistance(twipsToPixels(twips));
        document_.setDefaultTextOption(option);
    }

    void text(std::string_view utf8, const rtf::CharFormat& format) override {
        model_.text(utf8, format);
        openPendingBlocks();
        cursor_.insertText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
                           charFormat(format));
    }

    void lineBreak(const rtf::CharFormat& format) override {
        model_.lineBreak(format);
        openPendingBlocks();
        cursor_.insertText(QString(QChar::LineSeparator), charFormat(format));
    }

    void paragraphEnd(const rtf::ParagraphFormat& format, const rtf::CharFormat& mark) override {
        model_.paragraphEnd(format, mark);
        if (!blockPending_) {
            cursor_.setBlockFormat(blockFormat(format));
            cursor_.setBlockCharFormat(charFormat(mark));
            blockPending_ = true;
        } else {
            emptyParagraphs_.emplace_back(blockFormat(format), charFormat(mark));
        }
    }

    void documentEnd(const rtf::ParagraphFormat& format) override {
        model_.documentEnd(format);
        if (!blockPending_) cursor_.setBlockFormat(blockFormat(format));
    }

    rtf::Document takeModel() { return model_.take(); }

  private:
    void openPendingBlocks() {
        if (!blockPending_) return;
        for (const auto& [block, chars] : emptyParagraphs_) cursor_.insertBlock(block, chars);
        emptyParagraphs_.clear();
        cursor_.insertBlock();
        blockPending_ = false;
    }

    const QTextCharFormat& charFormat(const rtf::CharFormat& format) {
        if (hasLast_ && format == last_) return lastQt_;
        QTextCharFormat f;
        f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(format.italic);
        f.setFontUnderline(format.underline);
        f.setFontStrikeOut(format.strike);
        f.setFontPointSize(format.halfPoints / 2.0);
        if (format.colour)
            f.setForeground(QColor(format.colour->red, format.colour->green, format.colour->blue));
        if (format.font != nullptr) {
            auto it = families_.find(format.font);
            if (it == families_.end())
                it = families_.emplace(format.font, families(*format.font)).first;
            f.setFontFamilies(it->second);
            f.setFontStyleHint(styleHintFor(*format.font));
        }
        last_ = format;
        lastQt_ = f;
        hasLast_ = true;
        return lastQt_;
    }

    // Looking a face up in the font database is slow, so a document that uses more faces than
    // any real one does shows the rest in the default face of their family class.
    QStringList families(const rtf::Font& font) {
        if (families_.size() < kMaxLookedUpFonts) return fontFamiliesFor(font);
        const QFont::StyleHint hint = styleHintFor(font);
        auto it = defaults_.find(hint);
        if (it == defaults_.end())
            it = defaults_.emplace(hint, QStringList{defaultFamilyFor(hint)}).first;
        return it->second;
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    rtf::DocumentSink model_;
    bool blockPending_ = false;
    std::vector<std::pair<QTextBlockFormat, QTextCharFormat>> emptyParagraphs_;
    std::unordered_map<const rtf::Font*, QStringList> families_;
    std::map<QFont::StyleHint, QStringList> defaults_;
    rtf::CharFormat last_;
    QTextCharFormat lastQt_;
    bool hasLast_ = false;
};

}  // namespace

rtf::Document setDocumentFromRtf(QTextDocument& document, std::string_view rtf) {
    // Building needs no undo history; keeping it would double the work.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(twipsToPixels(720));  // the format's default tab width
    document.setDefaultTextOption(option);
    rtf::Document model;
    {
        DocumentSink sink(document);
        rtf::read(rtf, sink);
        model = sink.takeModel();
    }
    document.setUndoRedoEnabled(undo);
    // Lay the whole document out again: a layout built for the document before clear() can
    // otherwise keep its stale blocks and draw nothing.
    document.markContentsDirty(0, document.characterCount());
    return model;
}

}  // namespace olvar
