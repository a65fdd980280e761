// SPDX-License-Identifier: MIT
#include "window/panels/encounters_panel.h"

#include <QPushButton>

#include "output/result_document.h"
#include "view/result_view.h"
#include "window/commands/window_commands.h"
#include "window/controls/action_button.h"
#include "window/controls/control_factory.h"
#include "window/layout/layout_rule.h"
#include "window/layout/pixel_rect.h"

namespace olvar {

// Creates the buttons that present the window's commands and the view that shows the results,
// which starts with the document for no encounters. The tab chain is filled last because it copies
// the pointers, which are null until each control exists. Later size changes reach the controls
// through applyLayout.
EncountersPanel::EncountersPanel(const WindowCommands& commands, QWidget* parent)
    : QGroupBox(tr("Encounters"), parent) {
    placeAsDesigned(this, "fraEncounters");
    setAccessibleName(title());

    generate_ = actionButton(this, "cmdEGenerate", commands.generate, tr("Generate encounters"));
    generate_->setDefault(true);
    copy_ = actionButton(this, "cmdECopy", commands.copyResult, tr("Copy the result"));
    print_ = actionButton(this, "cmdEPrint", commands.print, tr("Print the result"));
    save_ = actionButton(this, "cmdESave", commands.save, tr("Save the result"));
    clear_ = actionButton(this, "cmdEClear", commands.clear, tr("Clear the result"));

    view_ = named(new ResultView(this), "rtbEncounters", tr("Encounter results"));
    view_->setRtf(resultDocument(kNoEncountersGenerated));

    tabChain_ = {generate_, copy_, print_, save_, clear_, view_};
}

// Moves the group and then its children, whose rectangles are relative to the group. Generate is
// not moved here and keeps the geometry it has. The right margin is passed on in twips, while the
// rectangles go through pixelRect.
void EncountersPanel::applyLayout(const WindowLayout& layout) {
    setGeometry(pixelRect(layout.fraEncounters));
    view_->setGeometry(pixelRect(layout.rtbEncounters));
    view_->setRightMarginTwips(layout.rtbRightMargin);
    copy_->setGeometry(pixelRect(layout.cmdECopy));
    print_->setGeometry(pixelRect(layout.cmdEPrint));
    save_->setGeometry(pixelRect(layout.cmdESave));
    clear_->setGeometry(pixelRect(layout.cmdEClear));
}

}  // namespace olvar
