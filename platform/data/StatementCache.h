#pragma once
// The drivers' cache of prepared statements: kept by text and lent out, a
// statement in use (a stored function running the statement that called it)
// getting a fresh twin. SQL built at run time would grow it without end, so
// idle entries are dropped once it is full.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/Driver.h"

namespace data {

// Statement: an IStatement with a public bool inUse.
template <class Statement>
class StatementCache {
 public:
  // make(): a new prepared statement for sql (may throw).
  template <class Make>
  StatementLease Lend(const std::string& sql, Make make) {
    if (cache_.size() >= kMaxCached && cache_.find(sql) == cache_.end()) {
      for (auto it = cache_.begin(); it != cache_.end();) {
        bool busy = false;
        for (auto& st : it->second) busy = busy || st->inUse || st.use_count() > 1;
        it = busy ? std::next(it) : cache_.erase(it);
      }
    }
    auto& slot = cache_[sql];
    for (auto& st : slot) {
      if (!st->inUse) {
        st->inUse = true;
        return StatementLease(st);
      }
    }
    std::shared_ptr<Statement> st = make();
    st->inUse = true;
    slot.push_back(st);
    return StatementLease(st);
  }
  void Clear() { cache_.clear(); }

 private:
  static constexpr size_t kMaxCached = 400;
  std::unordered_map<std::string, std::vector<std::shared_ptr<Statement>>> cache_;
};

}  // namespace data
