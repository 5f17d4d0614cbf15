/*
 * Fetches components by scene tag; the three-argument form resolves the manager, then hands the
 * generator to the two-argument one, so both treat a failed lookup alike.
 */
#include "world/scene_links.h"

#include "common/engine/engine.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

void FindSceneLinks(Engine& engine, GameManager*& manager, MapGenerator*& generator) {
  if (auto* found = engine.FindComponentWithTag<GameManager>("manager")) manager = found;
  FindSceneLinks(engine, generator);
}

void FindSceneLinks(Engine& engine, MapGenerator*& generator) {
  if (auto* found = engine.FindComponentWithTag<MapGenerator>("generator")) generator = found;
}

}  // namespace fern
