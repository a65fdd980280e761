// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "log/sqlite_db.h"

namespace olvar::log {

// A set of entry ids worked out in the program, for a statement to test its rows against: bound
// as a pointer of type kIdSetType and asked by the SQL function olvar_in_ids(set, id).
class IdSet {
  public:
    IdSet() = default;
    // The ids, ascending and each once.
    explicit IdSet(std::vector<std::int64_t> ids);

    bool contains(std::int64_t id) const;
    std::int64_t size() const { return static_cast<std::int64_t>(ids_.size()); }
    const std::vector<std::int64_t>& ids() const { return ids_; }
    // The ids of either set.
    IdSet unitedWith(const IdSet& other) const;

  private:
    std::vector<std::int64_t> ids_;
    // One bit an id from the first on, while the ids lie close enough together.
    std::vector<std::uint64_t> bits_;
    std::int64_t first_ = 0;
};

inline constexpr const char* kIdSetType = "olvar_id_set";

// Gives the connection olvar_in_ids(set, id): 1 when the IdSet bound as set holds the id, else 0.
void addIdSetFunction(sqlite::Database& db);

}  // namespace olvar::log
