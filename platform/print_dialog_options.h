// SPDX-License-Identifier: MIT
#pragma once

class QPrintDialog;

namespace olvar {

// The print dialog as the Print button asks: the whole report always prints, so no page range
// and no current page are offered; the selection option only while text is selected.
void restrictPrintDialog(QPrintDialog& dialog, bool offerSelection);

}  // namespace olvar
