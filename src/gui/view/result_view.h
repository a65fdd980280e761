// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QTextEdit>

#include "rtf/document.h"

class QPagedPaintDevice;

namespace olvar {

// The result view rtbEncounters: a read-only rich-text view that takes and gives RTF. The user may
// select with mouse and keyboard and copy the selection; typing is not possible.
class ResultView : public QTextEdit {
    Q_OBJECT
  public:
    explicit ResultView(QWidget* parent = nullptr);

    // Shows the document at once. Reading it back gives exactly this text.
    void setRtf(const std::string& rtf);
    const std::string& rtf() const { return rtf_; }

    // The visible characters without the final paragraph break.
    const std::string& plainText() const { return plainText_; }

    // The document as the text formats are written from it, read with the view's own document.
    const rtf::Document& model() const { return model_; }

    // Characters the user has selected; 0 after a document is set.
    int selectionLength() const;

    // Where lines wrap, in twips from the left edge of the text. 0 or less wraps at the view's
    // own width. On screen a margin beyond the visible width wraps at the visible width, so the
    // view never scrolls sideways; printing lays out a copy on the page and is not affected.
    void setRightMarginTwips(int twips);
    int rightMarginTwips() const { return rightMarginTwips_; }

    // Prints the whole document, wrapped to the page of the printer (or PDF writer), whatever is
    // selected.
    void printTo(QPagedPaintDevice& printer);

    // The zoom of the document on screen, in steps of a tenth of its size from the normal size
    // (0); Ctrl+wheel takes one step a notch. Printing, copying and saving are not affected.
    int zoomSteps() const { return zoomSteps_; }
    void setZoomSteps(int steps);
    static constexpr int kMinZoomSteps = -5;
    static constexpr int kMaxZoomSteps = 20;

  signals:
    void zoomChanged(int steps);
    // A document has been set.
    void documentChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void applyWrapWidth();
    void showDocument();
    int zoomSteps_ = 0;

    std::string rtf_;
    rtf::Document model_;
    std::string plainText_;
    int rightMarginTwips_ = 0;
};

}  // namespace olvar
