// The sound clips the hub plays: each is a readable mono WAV the mixer takes, loud enough to hear
// and not clipped, no two the same, and the ambient loops join their end to their start without a
// jump the ear would hear as a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fern {
namespace {

struct Clip {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<float> samples;  // -1..1
};

std::uint32_t Le(const char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// Reads the fmt and data chunks of a PCM WAV; an empty clip when the file is not one.
Clip ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Clip clip;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return clip;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = Le(bytes.data() + at + 4, 4);
    const char* body = bytes.data() + at + 8;
    if (at + 8 + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      if (Le(body, 2) != 1) return Clip{};  // PCM only
      clip.channels = static_cast<int>(Le(body + 2, 2));
      clip.rate = static_cast<int>(Le(body + 4, 4));
      clip.bits = static_cast<int>(Le(body + 14, 2));
    } else if (id == "data" && clip.bits == 16) {
      for (std::uint32_t i = 0; i + 1 < size; i += 2)
        clip.samples.push_back(static_cast<std::int16_t>(Le(body + i, 2)) / 32768.0f);
    }
    at += 8 + size + (size & 1);
  }
  return clip;
}

// Clip names: the hub's field, numbered from 0 for a field that holds several sources.
std::vector<std::string> HubClips() {
  std::vector<std::string> clips;
  for (const char* single :
       {"soundClick", "soundInventoryFull", "pickFishSound", "pickBushFruitSound", "notificationSound",
        "notificationFindSound", "dinoSpikedSpearHitSound", "buildingCompleteSound", "researchCompleteSound",
        "herbovireTailAttackSound", "herbovireDyingSound", "chopWoodSound", "itemFoundSound", "itemThrowAwaySound",
        "equipItemSound", "mutantScreamSound", "dinoFootstepSmallSounds", "ritualSound", "recruitSound",
        "removeVegetationSound", "fireHitSound", "firestartSound", "axeAttackSounds", "catapult_movingSound",
        "catapult_firingSound", "catapult_hitSound", "carnivore1DyingSound", "carnivore2DyingSound",
        "carnivore3DyingSound", "clubAttackSounds", "pickaxeAttackSounds", "miningSound", "razeSound",
        "dinoSleeping", "dinoSleepingSmall", "dinoDomesticatedSound", "defeatSound", "introSound",
        "ambientJurassicSound", "ambientJurassicNightSound", "rainSound", "rainWithThunderstormSound"})
    clips.emplace_back(single);
  const std::pair<const char*, int> arrays[] = {
      {"herbivoreAttackSound", 3}, {"thunderSounds", 2},  {"moveSounds", 3},       {"moveHighVegetationSounds", 2},
      {"farmHarvestSound", 2},     {"dinoFootstepSounds", 3}, {"knifeAttackSounds", 2}, {"spearAttackSound", 2},
      {"primitivesSounds", 3},     {"bowAttackSound", 2},  {"music", 3}};
  for (const auto& [field, count] : arrays)
    for (int i = 0; i < count; ++i) clips.push_back(std::string(field) + "_" + std::to_string(i));
  return clips;
}

const std::filesystem::path kAudio = std::filesystem::path(FERN_CONTENT_DIR) / "audio";

TEST(SoundClips, EveryClipIsAnAudibleMonoWavAndNoTwoAreTheSame) {
  std::map<std::vector<float>, std::string> seen;
  for (const std::string& name : HubClips()) {
    const Clip clip = ReadWav(kAudio / (name + ".wav"));
    ASSERT_FALSE(clip.samples.empty()) << name << ": missing or not 16-bit PCM";
    EXPECT_EQ(clip.channels, 1) << name;
    EXPECT_EQ(clip.rate, 22050) << name;
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << name << " is too quiet to hear";
    EXPECT_LT(peak, 0.99f) << name << " clips";
    const double seconds = static_cast<double>(clip.samples.size()) / clip.rate;
    EXPECT_GT(seconds, 0.04) << name;
    EXPECT_LT(seconds, 21.0) << name;  // a music track is at most about twenty seconds
    const auto [it, fresh] = seen.emplace(clip.samples, name);
    EXPECT_TRUE(fresh) << name << " is the same sound as " << it->second;
  }
}

TEST(SoundClips, AmbientLoopsJoinWithoutAClick) {
  for (const char* name : {"ambientJurassicSound", "ambientJurassicNightSound", "rainSound", "rainWithThunderstormSound"}) {
    const Clip clip = ReadWav(kAudio / (std::string(name) + ".wav"));
    ASSERT_GT(clip.samples.size(), 1000u) << name;
    // The jump from the last sample to the first is no larger than the clip's usual step.
    double step = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) step += std::abs(clip.samples[i] - clip.samples[i - 1]);
    step /= static_cast<double>(clip.samples.size() - 1);
    EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), 4 * step + 0.01) << name;
  }
}

}  // namespace
}  // namespace fern
