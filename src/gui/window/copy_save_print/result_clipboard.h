// SPDX-License-Identifier: MIT
#pragma once

#include "platform/rich_clipboard.h"

namespace olvar {

class ResultView;

// What Copy puts on the clipboard: the whole result as plain text, RTF and HTML, or, when asked
// for the selection and the view has one, the selected part as plain text and HTML.
ClipboardContents resultClipboard(const ResultView& view, bool selectionFirst = false);

}  // namespace olvar
