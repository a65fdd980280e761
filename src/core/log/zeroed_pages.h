// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace olvar::log {

// Whether the SQLite database file at path holds a page of zeros where its structure needs one:
// what a disk or file system that lost writes leaves behind. No page in use is all zeros (a
// b-tree page begins with its kind, page 1 with the header); free pages may be (SQLite can zero
// them when they are freed) and so may the page the locking bytes fall on, and both are passed
// over. A page of zeros is not proof of damage: the last page of a long text of NUL characters
// can be one too, which a structural check tells apart. Reads the file once, at the speed of the
// disk; false when the file cannot be read or does not begin as a database does.
bool hasZeroedPage(const std::string& path);

}  // namespace olvar::log
