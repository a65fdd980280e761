// SPDX-License-Identifier: MIT
#include "log/id_set.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace olvar::log {

namespace {

// A set spread wider than this many ids is looked up by halving instead of by bits.
constexpr std::int64_t kMostBits = std::int64_t{1} << 26;

// The SQL side of olvar_in_ids. SQLite hands out the pointer only when it was bound under the same
// type name, so a plain number, a text or NULL ends in the error below.
void inIds(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* set = static_cast<const IdSet*>(sqlite3_value_pointer(values[0], kIdSetType));
    if (set == nullptr) {
        sqlite3_result_error(context, "olvar_in_ids: no set of ids bound", -1);
        return;
    }
    sqlite3_result_int(context, set->contains(sqlite3_value_int64(values[1])) ? 1 : 0);
}

}  // namespace

IdSet::IdSet(std::vector<std::int64_t> ids) : ids_(std::move(ids)) {
    // Empty bits_ is what tells contains() to search ids_ by halving; front and back give the
    // spread only because the ids ascend.
    if (ids_.empty() || ids_.back() - ids_.front() >= kMostBits) return;
    first_ = ids_.front();
    // Ids 100 and 165 lie 65 apart: 65 / 64 + 1 = 2 words, and 165 becomes bit 1 of word 1.
    bits_.assign(static_cast<std::size_t>((ids_.back() - first_) / 64 + 1), 0);
    for (const std::int64_t id : ids_) {
        const auto at = static_cast<std::uint64_t>(id - first_);
        bits_[at / 64] |= std::uint64_t{1} << (at % 64);
    }
}

bool IdSet::contains(std::int64_t id) const {
    if (bits_.empty()) return std::binary_search(ids_.begin(), ids_.end(), id);
    // A smaller id would turn into a huge offset once unsigned.
    if (id < first_) return false;
    const auto at = static_cast<std::uint64_t>(id - first_);
    return at / 64 < bits_.size() && ((bits_[at / 64] >> (at % 64)) & 1) != 0;
}

IdSet IdSet::unitedWith(const IdSet& other) const {
    std::vector<std::int64_t> both;
    both.reserve(ids_.size() + other.ids_.size());
    // Both lists ascend, and an id in both is written once, so the result meets the constructor's
    // precondition.
    std::set_union(ids_.begin(), ids_.end(), other.ids_.begin(), other.ids_.end(),
                   std::back_inserter(both));
    return IdSet(std::move(both));
}

void addIdSetFunction(sqlite::Database& db) {
    const int code =
        sqlite3_create_function_v2(db.handle(), "olvar_in_ids", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                   nullptr, inIds, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) db.fail(code);
}

}  // namespace olvar::log
