#pragma once
// A creature's decision as a table of ordered rows. The first row whose condition holds runs its
// action; a row that ends the decision gives the decision its label. A row that does not end it
// (waking a dinosaur by day) runs its action and the walk goes on with the next row. When no row
// ends the decision its label is "none".
//
// Conditions take the decision's context by reference and look the surroundings up through it:
// each lookup is made once per decision and only when a row first asks for it, so a row never
// reached costs no search and makes no random draw. Rows are therefore written in the order the
// draws must happen.
//
// Labels, stable words for tests and the event log:
//   attack      melee attack on the survivor next to the creature
//   shoot       a guard's ranged attack on a survivor within its weapon's reach
//   flee        a flight from the survivor next to it or, for a herbivore3, in sight
//   chase       a chase of the survivor in sight (a raptor may leap)
//   asleep      night, already asleep: nothing
//   sleep       night: falls asleep (one chance in six)
//   wake        by day: wakes it and goes on (never the decision's label)
//   food        walks toward food (a ripe bush or farm) within 5
//   food-here   stands on food: makes its explorer move instead of eating
//   explore     no food in reach: an explorer's move
//   patrol      no food or meat in reach: the patrol move of its kind
//   eat-people  a carnivore on a player house with people eats one
//   eat-meat    a carnivore on a carcass with meat eats from it
//   meat        walks toward the meat it smells
//   none        no row acted
#include <span>
#include <string_view>

namespace fern {

inline constexpr std::string_view kNoDecision = "none";

template <class Context>
struct DecisionRow {
  std::string_view label;
  bool (*condition)(Context&);
  void (*action)(Context&);
  bool endsDecision = true;
};

template <class Context>
std::string_view RunDecisionTable(std::span<const DecisionRow<Context>> rows, Context& context) {
  for (const DecisionRow<Context>& row : rows) {
    if (!row.condition(context)) continue;
    row.action(context);
    if (row.endsDecision) return row.label;
  }
  return kNoDecision;
}

}  // namespace fern
