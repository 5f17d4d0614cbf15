/*
 * Finds the engine's own store of game files, and when none is installed creates the default
 * folder and installs one there, so later calls share it.
 */
#include "frontend/game_files.h"

#include "common/engine/engine.h"
#include "common/engine/log.h"

namespace fern {

KeyValueStore& GameStore(Engine& engine) {
  if (GameFiles* files = engine.FindSystem<GameFiles>()) return files->store();
  const std::filesystem::path folder = KeyValueStore::DefaultFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  Log("game files: none set up, using " + folder.string());
  return engine.InstallSystem<GameFiles>(folder).store();
}

}  // namespace fern
