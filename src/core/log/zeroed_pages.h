// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace olvar::log {

// Reads up to count bytes of a file from offset on; gives how many there were.
using ReadBytes =
    std::function<std::size_t(std::uint64_t offset, unsigned char* bytes, std::size_t count)>;

// Whether the SQLite database file read by `read` holds a page of zeros where its structure
// needs one: what a disk or file system that lost writes leaves behind. No page in use is all
// zeros (a b-tree page begins with its kind, page 1 with the header); free pages may be (SQLite
// can zero them when they are freed) and so may the page the locking bytes fall on, and both are
// passed over. A page of zeros is not proof of damage: the last page of a long text of NUL
// characters can be one too, which a structural check tells apart. Reads the file once, at the
// speed of the disk; false when the file cannot be read or does not begin as a database does.
bool hasZeroedPage(const ReadBytes& read);
// The same for the file at path, read through a handle of its own: not for a file this process
// has open through SQLite, whose locks closing that handle would drop.
bool hasZeroedPage(const std::string& path);

}  // namespace olvar::log
