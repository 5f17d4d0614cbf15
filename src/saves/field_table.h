#pragma once
// A saved record as a field table: one row per field, in the record's order, each row knowing how
// to write its field and how to read it back. The same table drives the writer and the reader, so
// the two cannot drift apart. After the rows, a family may have named after-load hooks (the
// terrain look of a cell, the drawing of a building) that run once every field is in.
//
// The world (the grid the CellNumbers count in) may be none for a family that names no cell.
//
// Reading rules every row keeps:
//   - a field is read only when the record holds it; a record with extra fields is read up to the
//     last row the table knows;
//   - an integer that does not parse keeps the object's value (Bad::Keep) or sets 0 (Bad::Zero),
//     as the record's layout says; a bool is true only for exactly "True";
//   - a reference to a cell is its CellNumber; a number that names no cell of the grid keeps the
//     old value.
// Whether a record holds enough fields at all (`required`) is the caller's check, made before any
// object is taken or changed.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "saves/record_text.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::saves {

template <class Obj>
struct FieldRow {
  std::string_view name;
  void (*write)(std::string& out, const Obj& object, const MapGenerator* world);
  void (*read)(Obj& object, MapGenerator* world, std::string_view text);  // nullptr: never read
};

template <class Obj>
struct AfterLoadHook {
  std::string_view name;
  void (*run)(Obj& object, MapGenerator* world, std::span<const std::string_view> fields);
};

template <class Obj>
struct RecordTable {
  std::string_view family;   // the key prefix of its records
  std::size_t required;      // fields a record must hold to be read at all
  std::span<const FieldRow<Obj>> rows;
  std::span<const AfterLoadHook<Obj>> afterLoad;
};

template <class Obj>
std::string WriteRecord(const RecordTable<Obj>& table, const Obj& object, const MapGenerator* world) {
  std::string out;
  out.reserve(table.rows.size() * 4);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (i > 0) out += kFieldSeparator;
    table.rows[i].write(out, object, world);
  }
  return out;
}

// Applies every present field in row order, then the after-load hooks.
template <class Obj>
void ReadRecord(const RecordTable<Obj>& table, Obj& object, MapGenerator* world,
                std::span<const std::string_view> fields) {
  const std::size_t count = fields.size() < table.rows.size() ? fields.size() : table.rows.size();
  for (std::size_t i = 0; i < count; ++i)
    if (table.rows[i].read != nullptr) table.rows[i].read(object, world, fields[i]);
  for (const AfterLoadHook<Obj>& hook : table.afterLoad) hook.run(object, world, fields);
}

// ----- Row makers over a member pointer -----

enum class Bad { Keep, Zero };

template <auto Member>
struct MemberOf;
template <class O, class T, T O::*M>
struct MemberOf<M> {
  using Object = O;
  using Type = T;
};
template <auto M>
using ObjectOf = typename MemberOf<M>::Object;

template <auto M>
constexpr FieldRow<ObjectOf<M>> BoolField(std::string_view name) {
  using O = ObjectOf<M>;
  return {name, [](std::string& out, const O& o, const MapGenerator*) { AppendBool(out, o.*M); },
          [](O& o, MapGenerator*, std::string_view t) { o.*M = ParseBool(t); }};
}

template <auto M, Bad OnBad = Bad::Keep>
constexpr FieldRow<ObjectOf<M>> IntField(std::string_view name) {
  using O = ObjectOf<M>;
  return {name, [](std::string& out, const O& o, const MapGenerator*) { AppendInt(out, o.*M); },
          [](O& o, MapGenerator*, std::string_view t) {
            if (std::optional<int> v = ParseInt(t)) o.*M = *v;
            else if constexpr (OnBad == Bad::Zero) o.*M = 0;
          }};
}

template <auto M>
constexpr FieldRow<ObjectOf<M>> TextField(std::string_view name) {
  using O = ObjectOf<M>;
  return {name, [](std::string& out, const O& o, const MapGenerator*) { AppendText(out, o.*M); },
          [](O& o, MapGenerator*, std::string_view t) { o.*M = std::string(t); }};
}

// Written, never read back (a name the game derives again).
template <auto M>
constexpr FieldRow<ObjectOf<M>> TextWrittenOnly(std::string_view name) {
  using O = ObjectOf<M>;
  return {name, [](std::string& out, const O& o, const MapGenerator*) { AppendText(out, o.*M); }, nullptr};
}

template <auto M>
constexpr FieldRow<ObjectOf<M>> IntListField(std::string_view name) {
  using O = ObjectOf<M>;
  return {name, [](std::string& out, const O& o, const MapGenerator*) { AppendIntList(out, o.*M); },
          [](O& o, MapGenerator*, std::string_view t) { o.*M = ParseIntList(t); }};
}

// A point written as the CellNumber of its cell (-1 for a point off the grid); read back only
// when the number names a cell.
template <auto M>
constexpr FieldRow<ObjectOf<M>> CellPointField(std::string_view name) {
  using O = ObjectOf<M>;
  return {name,
          [](std::string& out, const O& o, const MapGenerator* w) { AppendInt(out, w != nullptr ? w->grid.NumberOf(o.*M) : -1); },
          [](O& o, MapGenerator* w, std::string_view t) {
            if (std::optional<int> v = ParseInt(t))
              if (const WalkableCell* cell = w != nullptr ? w->CellNumbered(*v) : nullptr) o.*M = cell->myPoint;
          }};
}

// The CellNumber of a record that names its cell (site, carcass, building): 0 when it does not
// parse. The caller has checked that it names a cell before taking the object.
inline int CellNumberOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

}  // namespace fern::saves
