#pragma once
// The two objects every map component finds once, by tag: the hub ("manager") and the world
// object ("generator"). A pointer whose object the scene lacks is left as it was.
namespace fern {

class Engine;
class GameManager;
class MapGenerator;

void FindSceneLinks(Engine& engine, GameManager*& manager, MapGenerator*& generator);
// The world object alone, for a part that needs nothing of the hub.
void FindSceneLinks(Engine& engine, MapGenerator*& generator);

}  // namespace fern
