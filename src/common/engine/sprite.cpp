#include "common/engine/sprite.h"

#include <deque>
#include <unordered_map>

namespace fern {
namespace {

// Names are interned for the life of the process; all use is on the main thread.
struct SpriteNames {
  std::deque<std::string> names;
  std::unordered_map<std::string_view, int> ids;
};

SpriteNames& Names() {
  static SpriteNames table;
  return table;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  Sprite s;
  if (name.empty()) return s;
  auto& t = Names();
  if (auto it = t.ids.find(name); it != t.ids.end()) {
    s.id_ = it->second;
    return s;
  }
  t.names.emplace_back(name);
  s.id_ = static_cast<int>(t.names.size() - 1);
  t.ids.emplace(t.names.back(), s.id_);
  return s;
}

const std::string& Sprite::name() const {
  static const std::string none;
  return valid() ? Names().names[static_cast<std::size_t>(id_)] : none;
}

}  // namespace fern
