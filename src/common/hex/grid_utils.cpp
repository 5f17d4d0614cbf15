/*
 * Resolves at run time which alternative a GridObject holds, then hands the value to code chosen
 * at compile time by kind. Conversion and label text go through std::visit, so every alternative
 * must be handled to compile. Colouring probes for the two records only.
 */
#include "common/hex/grid_utils.h"

#include <initializer_list>

#include "common/hex/grid_colors.h"

namespace fern {

namespace {

// Merges the lambdas into one overload set; on an equal match a plain lambda beats the template
// one, so records never reach the point branch.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// "(" x sep y [index_sep index] ")", the numbers in plain decimal.
std::string Text(std::initializer_list<int> numbers, const char* sep, const char* index_sep) {
  std::string out = "(";
  int i = 0;
  for (int n : numbers) {
    // Separators precede the second and third numbers, so two-number calls never use index_sep.
    if (i == 1) out.append(sep);
    if (i == 2) out.append(index_sep);
    out.append(std::to_string(n));
    ++i;
  }
  out.push_back(')');
  return out;
}

}  // namespace

GridObject GridUtils::GridPointToVectorPoint(const GridObject& object) {
  return std::visit(
      [](const auto& v) -> GridObject {
        using V = std::decay_t<decltype(v)>;
        if constexpr (GridPointKind<V>) {
          // The exact template match wins over the GridObject overload, so this does not recurse.
          return GridPointToVectorPoint(v);
        } else {
          return v;
        }
      },
      object);
}

std::string GridUtils::ToGizmoString(const GridObject& object) {
  return std::visit(
      Overloaded{
          [](std::monostate) -> std::string { return "null"; },
          [](const VectorPoint& r) { return Text({r.x, r.y}, " ", ""); },
          [](const SplicedVectorPoint& r) { return Text({r.x, r.y, r.index}, " ", " | "); },
          // The points' own texts, with commas so a point never reads as a record.
          []<class P>(const P& p) -> std::string {
            if constexpr (SplicedPointKind<P>) {
              return Text({p.X(), p.Y(), p.index}, ", ", "; ");
            } else {
              return Text({p.x, p.y}, ", ", "");
            }
          },
      },
      object);
}

int GridUtils::GetColor(const GridObject& object, int x0, int x1, int y1) {
  if (const auto* r = std::get_if<VectorPoint>(&object)) {
    return ColorOf(RectPoint(r->x, r->y), x0, x1, y1);
  }
  if (const auto* r = std::get_if<SplicedVectorPoint>(&object)) {
    // With colouring (2, 1, 2), record (3, -1 | 1) has base colour 2 and gives 2 * 2 + 1 = 5.
    return ColorOf(PointyTriPoint(r->x, r->y, r->index), x0, x1, y1);
  }
  return 0;
}

}  // namespace fern
