#pragma once
// The play scene's sound: the sources of GameManager's three channels, made in code.
//
// BuildSounds makes one object with an AudioSource under `parent` for every sound field of the
// hub and points the field at it. A source's clip is named as its field ("soundClick"); an array
// field takes "<field>_0", "<field>_1", ... for as many clips of those names as the audio folder
// holds (a single "<field>" clip when only that one exists, else kDefaultSoundArrayLength silent
// names, so the array is never empty). The music tracks are "music_0", "music_1", ... in the same
// way. Ambient loops and the rain loop; music tracks and effects play once. Every source starts
// at its channel's volume.
#include <filesystem>

namespace fern {

class Engine;
class GameManager;
class SceneObject;

// The typeOfSound of the fades: which volume a source follows. Any other value is sound effects.
enum class SoundChannel : int { SoundEffects = 1, Ambient = 2, Music = 3 };

inline constexpr int kDefaultSoundArrayLength = 3;

// The folder the clips come from (content/audio of the build) unless one is given.
void BuildSounds(Engine& engine, GameManager& manager, SceneObject& parent,
                 const std::filesystem::path& audioDir = {});

}  // namespace fern
