// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

namespace olvar {

// The marks of a log entry as a list line gives them: a star for a pin, then the note; empty for
// an entry without marks.
QString marksText(bool pinned, const std::string& note);

}  // namespace olvar
