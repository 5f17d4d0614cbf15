#pragma once
// Code(e): the number of a game code. The game's fields and save records hold codes as plain ints
// (a record may carry a value outside the enumeration, and the rules say what such a value does),
// so code compares and stores `Code(CellTileType::StoneMine)` rather than casting by hand.
#include <type_traits>

namespace fern {

template <class E>
  requires std::is_enum_v<E>
constexpr int Code(E value) {
  return static_cast<int>(value);
}

}  // namespace fern
