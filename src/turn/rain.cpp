// MapGenerator: the weather. A rain is scheduled at most once every 112 turns, comes a few turns
// later and lasts some turns, sometimes with a thunderstorm. The schedule's four fields are the
// whole state; the look and sound (icon, particles, the camera's rain overlay and storm flashes,
// the ambient loops) only follow StartRain and StopRain. Every scene object here may be missing.
#include "common/engine/engine.h"
#include "common/engine/particle_system.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "groups/character_object.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "interface/music_and_sound.h"
#include "world/map_generator.h"

namespace fern {
namespace {

constexpr int kRainCheckPeriod = 112;  // turns between two chances of a rain
constexpr int kThunderboltRange = 7;
constexpr int kAmbient = static_cast<int>(SoundChannel::Ambient);
// The rain's routines by name: its coming on on the generator, its sound fades on the hub.
constexpr const char* kStartRain = "StartRain";
constexpr const char* kRainFade = "RainFade";

}  // namespace

void MapGenerator::CheckForRain() {
  Random& random = engine().random();
  if (turnCounter % kRainCheckPeriod == 0 && rainTurnsLeft <= 0) {
    if (random.RangeInclusive(0, 1) == 0) {
      willRain = true;
      turnsUntilRain = random.RangeInclusive(3, 29);
    }
    return;
  }
  if (willRain) {
    if (--turnsUntilRain > 0) return;
    rainHaveThunderstorm = random.RangeInclusive(0, 1) == 0;
    StartCoroutine(kStartRain, StartRain(rainHaveThunderstorm));
    willRain = false;
    turnsUntilRain = 0;
    rainTurnsLeft = random.RangeInclusive(12, 27);
    return;
  }
  if (rainTurnsLeft > 0 && --rainTurnsLeft == 0) StartCoroutine("StopRain", StopRain());
}

Routine MapGenerator::StartRain(bool withThunderstorm) {
  if (manager != nullptr) SetActiveIfAny(manager->RainRadInfoIcon, true);
  if (rainRadioactiveEffect != nullptr) {
    // After a StopRain the effect is still active with its last drops falling: activating it
    // again would not restart it, so an active one is played from the start of a cycle.
    const bool wasActive = rainRadioactiveEffect->activeSelf();
    std::vector<ParticleSystem*> systems = rainRadioactiveEffect->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* particles : systems) particles->loop = true;
    rainRadioactiveEffect->SetActive(true);
    if (wasActive)
      for (ParticleSystem* particles : systems) particles->Play();
  }
  if (manager != nullptr) manager->StartCoroutine(kRainFade, manager->FadeInSound(manager->rainSound, 1.5f, kAmbient));
  co_await WaitRealSeconds(1.5f);
  Camera& camera = engine().camera();
  camera.rainOverlay = true;
  if (withThunderstorm) {
    if (manager != nullptr)
      manager->StartCoroutine(kRainFade, manager->FadeInSound(manager->rainWithThunderstormSound, 1.5f, kAmbient));
    camera.stormFlash = 0.6f;
  }
}

Routine MapGenerator::StopRain() {
  // A rain still coming on is called off first: its overlay would come after this stop, and a
  // fade in and a fade out of one source cancel each other out for ever.
  StopCoroutine(kStartRain);
  if (manager != nullptr) SetActiveIfAny(manager->RainRadInfoIcon, false);
  // The drops already falling finish; the effect's object stays active.
  if (rainRadioactiveEffect != nullptr)
    for (ParticleSystem* particles : rainRadioactiveEffect->GetComponentsInChildren<ParticleSystem>(true))
      particles->loop = false;
  if (manager != nullptr) {
    manager->StopCoroutine(kRainFade);
    manager->StartCoroutine(kRainFade, manager->FadeOutSound(manager->rainSound, 3.0f, kAmbient));
    manager->StartCoroutine(kRainFade, manager->FadeOutSound(manager->rainWithThunderstormSound, 1.5f, kAmbient));
  }
  Camera& camera = engine().camera();
  camera.stormFlash = 0;
  camera.rainOverlay = false;
  co_await WaitRealSeconds(3.0f);
}

void MapGenerator::StartRainFunction() {
  StartCoroutine(kStartRain, StartRain(engine().random().RangeInclusive(0, 1) == 0));
}

void MapGenerator::StopRainFunction() { StartCoroutine("StopRain", StopRain()); }

void MapGenerator::LoadAndCheckForRain() {
  if (manager != nullptr && !manager->GetSaveGameFile().empty()) {
    const KeyValueCache slot = GameStore(engine()).Cache(manager->GetSaveGameFile());
    if (std::optional<int> v = slot.Find<int>("turnsUntilRain")) turnsUntilRain = *v;
    if (std::optional<int> v = slot.Find<int>("rainTurnsLeft")) rainTurnsLeft = *v;
    if (std::optional<bool> v = slot.Find<bool>("willRain")) willRain = *v;
    if (std::optional<bool> v = slot.Find<bool>("rainHaveThunderstorm")) rainHaveThunderstorm = *v;
  }
  if (rainTurnsLeft > 0) StartCoroutine(kStartRain, StartRain(rainHaveThunderstorm));
}

void MapGenerator::StruckWithThunderbolt() {
  if (selectedCharacterGroup == nullptr) return;
  const HexPointList around = RangeSearch(selectedCharacterGroup->myPoint, kThunderboltRange, &MapGenerator::GiveAlwaysTrue);
  if (around.empty()) return;
  const HexPoint struck = around[static_cast<std::size_t>(engine().random().RangeExclusive(0, static_cast<int>(around.size())))];
  PlayEffect(struck, Code(EffectKind::thunderbolt));
  if (manager != nullptr) manager->PlayRandomSound(manager->thunderSounds);
  // A building shelters the group standing in it.
  CharacterObject* player = GetPlayerCharacterIn(struck);
  if (player != nullptr && !IsInLocation(*player)) player->GetLightningStruke();
  else if (CharacterObject* dinosaur = ReturnMutantGroupIn(struck)) dinosaur->RestoreMutantHP(100);
}

void MapGenerator::SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint thisPoint) {
  // The neighbours are gathered and nothing comes of them: explosions give no radiation here.
  HexPointList neighbours;
  for (HexDirection direction : kAllHexDirections) neighbours.push_back(Neighbour(thisPoint, direction));
  (void)neighbours;
}

}  // namespace fern
