#pragma once
// GameFiles: the key-value store of the game's own files (the settings file and the three save
// slots) for one engine. The executable installs it with the data folder it was given and the
// test fixtures with their temporary folder; GameStore() installs one on the default folder when
// nobody did, so a scene never runs without its files.
#include <filesystem>
#include <utility>

#include "common/engine/engine_system.h"
#include "common/engine/key_value_store.h"

namespace fern {

class Engine;

class GameFiles : public EngineSystem {
 public:
  explicit GameFiles(std::filesystem::path folder) : store_(std::move(folder)) {}
  KeyValueStore& store() { return store_; }

 private:
  KeyValueStore store_;
};

KeyValueStore& GameStore(Engine& engine);

}  // namespace fern
