#include "common/engine/interned_name.h"

#include <mutex>
#include <unordered_set>

namespace fern {
namespace {

struct Table {
  std::mutex lock;
  // The strings never move once made: the set holds them by node.
  std::unordered_set<std::string> names;
};

Table& Names() {
  static Table* table = new Table;  // never freed: names outlive every static that holds one
  return *table;
}

}  // namespace

const std::string* InternedName::Empty() {
  static const std::string* const empty = [] {
    Table& table = Names();
    std::lock_guard<std::mutex> hold(table.lock);
    return &*table.names.emplace().first;
  }();
  return empty;
}

InternedName::InternedName(std::string_view text) {
  if (text.empty()) return;
  Table& table = Names();
  std::lock_guard<std::mutex> hold(table.lock);
  text_ = &*table.names.emplace(text).first;
}

}  // namespace fern
