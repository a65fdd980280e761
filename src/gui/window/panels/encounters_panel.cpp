// SPDX-License-Identifier: MIT
#include "window/panels/encounters_panel.h"

#include <QPushButton>

#include "output/button_states.h"
#include "output/result_document.h"
#include "view/result_view.h"
#include "window/controls/control_factory.h"
#include "window/layout/layout_rule.h"
#include "window/layout/pixel_rect.h"

namespace olvar {

EncountersPanel::EncountersPanel(QWidget* parent) : QGroupBox(tr("Encounters"), parent) {
    placeAsDesigned(this, "fraEncounters");
    setAccessibleName(title());

    generate_ = designedButton(this, "cmdEGenerate", tr("&Generate"), tr("Generate encounters"));
    generate_->setDefault(true);
    copy_ = designedButton(this, "cmdECopy", tr("&Copy"), tr("Copy the result"));
    print_ = designedButton(this, "cmdEPrint", tr("&Print"), tr("Print the result"));
    save_ = designedButton(this, "cmdESave", tr("&Save"), tr("Save the result"));
    clear_ = designedButton(this, "cmdEClear", tr("C&lear"), tr("Clear the result"));
    for (QPushButton* control : {generate_, copy_, print_, save_, clear_})
        control->setEnabled(false);
    connect(generate_, &QPushButton::clicked, this, &EncountersPanel::generateRequested);
    connect(copy_, &QPushButton::clicked, this, &EncountersPanel::copyRequested);
    connect(print_, &QPushButton::clicked, this, &EncountersPanel::printRequested);
    connect(save_, &QPushButton::clicked, this, &EncountersPanel::saveRequested);
    connect(clear_, &QPushButton::clicked, this, &EncountersPanel::clearRequested);

    view_ = named(new ResultView(this), "rtbEncounters", tr("Encounter results"));
    view_->setRtf(resultDocument(kNoEncountersGenerated));

    tabChain_ = {generate_, copy_, print_, save_, clear_, view_};
}

void EncountersPanel::applyButtonStates(const ButtonStates& states) {
    generate_->setEnabled(states.generate);
    copy_->setEnabled(states.copy);
    save_->setEnabled(states.save);
    print_->setEnabled(states.print);
    clear_->setEnabled(states.clear);
}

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
