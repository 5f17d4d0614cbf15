// The hub's sound: the three channels, their sources made in code, the fades between loops, the
// music rotation and the small sound calls the rest of the game makes.
#include "interface/music_and_sound.h"

#include <array>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/game_time.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"

namespace fern {

namespace {

using Single = AudioSource* GameManager::*;
using Many = std::vector<AudioSource*> GameManager::*;

// Pairs a field of the hub with a name that serves as both the clip's name and the scene object's
// name. Building and volume setting walk the same tables, so a source added to a table gets both.
struct SingleSource {
  const char* name;
  Single field;
};
struct SourceArray {
  const char* name;
  Many field;
};

// The ambient channel's four loops.
constexpr std::array<SingleSource, 4> kAmbient{{
    {"ambientJurassicSound", &GameManager::ambientJurassicSound},
    {"ambientJurassicNightSound", &GameManager::ambientJurassicNightSound},
    {"rainSound", &GameManager::rainSound},
    {"rainWithThunderstormSound", &GameManager::rainWithThunderstormSound},
}};

// Every other source of the hub is a sound effect. The two snores are made by the scene with the
// dinosaur rigs' values; they follow the effects volume all the same.
constexpr std::array<SingleSource, 38> kEffects{{
    {"soundClick", &GameManager::soundClick},
    {"soundInventoryFull", &GameManager::soundInventoryFull},
    {"pickFishSound", &GameManager::pickFishSound},
    {"pickBushFruitSound", &GameManager::pickBushFruitSound},
    {"notificationSound", &GameManager::notificationSound},
    {"notificationFindSound", &GameManager::notificationFindSound},
    {"dinoSpikedSpearHitSound", &GameManager::dinoSpikedSpearHitSound},
    {"buildingCompleteSound", &GameManager::buildingCompleteSound},
    {"researchCompleteSound", &GameManager::researchCompleteSound},
    {"herbovireTailAttackSound", &GameManager::herbovireTailAttackSound},
    {"herbovireDyingSound", &GameManager::herbovireDyingSound},
    {"chopWoodSound", &GameManager::chopWoodSound},
    {"itemFoundSound", &GameManager::itemFoundSound},
    {"itemThrowAwaySound", &GameManager::itemThrowAwaySound},
    {"equipItemSound", &GameManager::equipItemSound},
    {"mutantScreamSound", &GameManager::mutantScreamSound},
    {"dinoFootstepSmallSounds", &GameManager::dinoFootstepSmallSounds},
    {"ritualSound", &GameManager::ritualSound},
    {"recruitSound", &GameManager::recruitSound},
    {"removeVegetationSound", &GameManager::removeVegetationSound},
    {"fireHitSound", &GameManager::fireHitSound},
    {"firestartSound", &GameManager::firestartSound},
    {"axeAttackSounds", &GameManager::axeAttackSounds},
    {"catapult_movingSound", &GameManager::catapult_movingSound},
    {"catapult_firingSound", &GameManager::catapult_firingSound},
    {"catapult_hitSound", &GameManager::catapult_hitSound},
    {"carnivore1DyingSound", &GameManager::carnivore1DyingSound},
    {"carnivore2DyingSound", &GameManager::carnivore2DyingSound},
    {"carnivore3DyingSound", &GameManager::carnivore3DyingSound},
    {"clubAttackSounds", &GameManager::clubAttackSounds},
    {"pickaxeAttackSounds", &GameManager::pickaxeAttackSounds},
    {"miningSound", &GameManager::miningSound},
    {"razeSound", &GameManager::razeSound},
    {"dinoDomesticatedSound", &GameManager::dinoDomesticatedSound},
    {"defeatSound", &GameManager::defeatSound},
    {"introSound", &GameManager::introSound},
    {"dinoSleeping", &GameManager::dinoSleeping},
    {"dinoSleepingSmall", &GameManager::dinoSleepingSmall},
}};

// Fields that hold several variants of one sound. Here the name is a base to which ArrayClips adds
// _0, _1 and so on.
constexpr std::array<SourceArray, 10> kEffectArrays{{
    {"herbivoreAttackSound", &GameManager::herbivoreAttackSound},
    {"thunderSounds", &GameManager::thunderSounds},
    {"moveSounds", &GameManager::moveSounds},
    {"moveHighVegetationSounds", &GameManager::moveHighVegetationSounds},
    {"farmHarvestSound", &GameManager::farmHarvestSound},
    {"dinoFootstepSounds", &GameManager::dinoFootstepSounds},
    {"knifeAttackSounds", &GameManager::knifeAttackSounds},
    {"spearAttackSound", &GameManager::spearAttackSound},
    {"primitivesSounds", &GameManager::primitivesSounds},
    {"bowAttackSound", &GameManager::bowAttackSound},
}};

// The overloads with an error code report a missing or unreadable folder as "not there" instead of
// throwing, so a game without audio files still starts.
bool ClipExists(const std::filesystem::path& dir, const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(dir / (name + ".wav"), error) ||
         std::filesystem::exists(dir / (name + ".ogg"), error);
}

// The clip names of an array field: as many numbered clips as the folder holds, else the plain
// name, else a few numbered names that simply stay silent.
std::vector<std::string> ArrayClips(const std::filesystem::path& dir, const std::string& base) {
  // The list's size is also the next number to try, so counting starts at 0 and stops at the first
  // gap: with _0, _1 and _3 in the folder, two clips are found and _3 is left out.
  std::vector<std::string> clips;
  while (ClipExists(dir, base + "_" + std::to_string(clips.size())))
    clips.push_back(base + "_" + std::to_string(clips.size()));
  if (!clips.empty()) return clips;
  if (ClipExists(dir, base)) return {base};
  // Reached when the folder has neither form. The list is still filled, so code that picks from
  // the array finds sources in it.
  for (int i = 0; i < kDefaultSoundArrayLength; ++i) clips.push_back(base + "_" + std::to_string(i));
  return clips;
}

// The source belongs to the new object under `parent`. The returned pointer is for use while that
// object exists; the hub does not delete it.
AudioSource* MakeSource(Engine& engine, SceneObject& parent, const std::string& clip, bool loop) {
  AudioSource& source = engine.CreateObject(clip, &parent).AddComponent<AudioSource>();
  source.clip = clip;
  source.loop = loop;
  return &source;
}

// Accepts null so that the volume setters can run before BuildSounds has filled the fields.
void SetVolume(AudioSource* source, float volume) {
  if (source != nullptr) source->SetVolume(volume);
}

}  // namespace

// Meant to run once for a hub: the music list and the array fields are appended to, so a second
// call would add a second set of sources. Sources that the scene makes itself should be in their
// fields before this.
void BuildSounds(Engine& engine, GameManager& manager, SceneObject& parent, const std::filesystem::path& audioDir) {
  const std::filesystem::path dir = audioDir.empty() ? std::filesystem::path(FERN_CONTENT_DIR) / "audio" : audioDir;
  SceneObject& holder = engine.CreateObject("Sounds", &parent);

  // Music tracks do not loop, because MusicListener waits for a track to end before it picks
  // another.
  for (const std::string& clip : ArrayClips(dir, "music"))
    manager.MusicSoundTracks.push_back(MakeSource(engine, holder, clip, false));
  for (const SingleSource& s : kAmbient) manager.*s.field = MakeSource(engine, holder, s.name, true);
  // A field that is already set is kept, which preserves the snores made by the scene. The ambient
  // loops above are assigned without this check.
  for (const SingleSource& s : kEffects)
    if (manager.*s.field == nullptr) manager.*s.field = MakeSource(engine, holder, s.name, false);
  for (const SourceArray& a : kEffectArrays)
    for (const std::string& clip : ArrayClips(dir, a.name))
      (manager.*a.field).push_back(MakeSource(engine, holder, clip, false));

  // The volumes come last because the setters walk the fields filled above; a source made after
  // this keeps its own volume until the next call.
  manager.SetSoundVolume();
  manager.SetAmbientVolume();
  manager.SetMusicVolume();
}

// ---- volumes

float GameManager::ChannelVolume(int typeOfSound) const {
  // Any number that is neither Music nor Ambient counts as an effect, so an unknown channel gets
  // the effects volume.
  if (typeOfSound == static_cast<int>(SoundChannel::Music)) return musicFxVolume;
  if (typeOfSound == static_cast<int>(SoundChannel::Ambient)) return ambientFxVolume;
  return soundFxVolume;
}

// Uses the same two tables as BuildSounds. A source left out of them would not follow the effects
// volume.
void GameManager::SetSoundVolume() {
  for (const SingleSource& s : kEffects) SetVolume(this->*s.field, soundFxVolume);
  for (const SourceArray& a : kEffectArrays)
    for (AudioSource* source : this->*a.field) SetVolume(source, soundFxVolume);
}

void GameManager::SetAmbientVolume() {
  for (const SingleSource& s : kAmbient) SetVolume(this->*s.field, ambientFxVolume);
}

void GameManager::SetMusicVolume() {
  for (AudioSource* source : MusicSoundTracks) SetVolume(source, musicFxVolume);
}

// ---- fades

Routine GameManager::FadeOutSound(AudioSource* audioSource, float FadeTime, int typeOfSound) {
  if (audioSource == nullptr) co_return;
  // The channel's volume is read once, so a change of the setting during the fade does not alter
  // its speed.
  const float full = ChannelVolume(typeOfSound);
  for (;;) {
    // A channel turned down to nothing has nothing to fade from: the source falls silent now
    // rather than playing on for ever at its own level.
    if (audioSource->volume() <= 0.0f || full <= 0.0f) {
      audioSource->SetVolume(0.0f);
      audioSource->Stop();
      co_return;
    }
    // The step is a share of the channel's full volume, which makes the fade linear. At a volume
    // of 0.8, a fade time of 2 seconds and frames of 0.02 seconds, each step is 0.008 and the fade
    // takes 100 frames. A source that starts lower finishes sooner. A fade time of zero takes the
    // whole volume in one step, and a frame time of zero leaves the fade standing still.
    const float step = FadeTime > 0.0f ? full * engine().time().deltaTime / FadeTime : full;
    audioSource->SetVolume(audioSource->volume() - step);
    // The source is stopped one pass after the volume reaches zero, when the check at the top of
    // the loop sees it.
    co_await NextFrame();
  }
}

Routine GameManager::FadeInSound(AudioSource* audioSource, float FadeTime, int typeOfSound) {
  if (audioSource == nullptr) co_return;
  const float full = ChannelVolume(typeOfSound);
  // Silence comes before Play, or the first frame would be heard at the old volume.
  audioSource->SetVolume(0.0f);
  audioSource->Play();
  // With a channel volume of zero the loop is skipped and the source plays on silently.
  while (audioSource->volume() < full) {
    const float step = FadeTime > 0.0f ? full * engine().time().deltaTime / FadeTime : full;
    audioSource->SetVolume(audioSource->volume() + step);
    co_await NextFrame();
  }
  // The last step can overshoot, so the exact channel volume is set at the end.
  audioSource->SetVolume(full);
}

// ---- music

Routine GameManager::MusicListener() {
  // One check of the rotation: wait, start a track if none is playing, then schedule the next
  // check. The first music comes no sooner than 160 seconds after the start, and a track that ends
  // between checks is followed by silence until the next one.
  co_await WaitSeconds(160.0f);
  // This exit and the next come before the restart at the end, so the rotation ends here until
  // MusicListener is started again.
  if (BlackFader != nullptr && BlackFader->activeSelf()) co_return;
  if (MusicSoundTracks.empty()) co_return;
  // Gives isPlaying below an object to ask. The list is known not to be empty at this point, which
  // is what allows the pick to be dereferenced unchecked.
  if (currentMusicPlaying == nullptr) currentMusicPlaying = *engine().random().RandomItem(MusicSoundTracks);
  if (!currentMusicPlaying->isPlaying()) {
    // Picks afresh from the whole list, so the same track can come twice in a row.
    currentMusicPlaying = *engine().random().RandomItem(MusicSoundTracks);
    currentMusicPlaying->Play();
  }
  StartCoroutine("MusicListener", MusicListener());
}

void GameManager::PlaySurvivorDeadSadSong() { StartCoroutine("SurvivorDeadSadSong", SurvivorDeadSadSong()); }

// Waits in real seconds, so the timing does not follow the speed of game time. The fades run as
// coroutines of their own: the 12.5 seconds count from the start of the fade-out, and the second
// check comes about 13.5 seconds after the call.
Routine GameManager::SurvivorDeadSadSong() {
  constexpr int kMusic = static_cast<int>(SoundChannel::Music);
  co_await WaitRealSeconds(1.0f);
  if (currentMusicPlaying != nullptr && currentMusicPlaying->isPlaying())
    StartCoroutine(FadeOutSound(currentMusicPlaying, 0.1f, kMusic));
  co_await WaitRealSeconds(12.5f);
  // A track the fade-out stopped stays stopped: the rotation's next check brings music back.
  if (currentMusicPlaying != nullptr && currentMusicPlaying->isPlaying())
    StartCoroutine(FadeInSound(currentMusicPlaying, 2.0f, kMusic));
}

// ---- effects

void GameManager::PlaySound(AudioSource* source) {
  // Null is accepted, so callers can pass a field of the hub without checking that its source was
  // made.
  if (source != nullptr) source->Play();
}

void GameManager::PlayRandomSound(const std::vector<AudioSource*>& sources) {
  // An empty list gives no pick and no sound, and a null entry in the list is caught by PlaySound.
  if (std::optional<AudioSource*> pick = engine().random().RandomItem(sources)) PlaySound(*pick);
}

void GameManager::PlayFootstepDino() {
  if (dinoFootstepSounds.empty()) return;
  // Shuffles the hub's own list in place, so the order of dinoFootstepSounds carries no meaning
  // afterwards.
  engine().random().Shuffle(dinoFootstepSounds);
  AudioSource* first = dinoFootstepSounds.front();
  // Only the source that came first is tried. If it is still sounding, this step stays silent
  // instead of cutting it off and starting it again, which thins out the noise when many steps
  // fall together.
  if (first != nullptr && !first->isPlaying()) first->Play();
}

}  // namespace fern
