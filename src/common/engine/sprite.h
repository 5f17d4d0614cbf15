#pragma once
// Sprite: a picture by identity. A sprite is an interned name; the art catalog (content/art) says
// what it looks like and how big it is. Copying a Sprite copies a small number.
#include <string>
#include <string_view>

namespace fern {

class Sprite {
 public:
  Sprite() = default;                       // no sprite: draws nothing
  static Sprite Named(std::string_view name);
  bool valid() const { return id_ >= 0; }
  int id() const { return id_; }
  const std::string& name() const;          // "" for no sprite
  bool operator==(const Sprite&) const = default;
  explicit operator bool() const { return valid(); }

 private:
  int id_ = -1;
};

}  // namespace fern
