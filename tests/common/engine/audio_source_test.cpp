/*
 * Checks what an audio source asks of the sound device by comparing the calls a recording device
 * has stored with an expected list. The fixture runs an engine over a test platform, and a helper
 * puts a source with the given settings on a new object. The cases cover the order of play, volume
 * and stop calls, clips that end or never start, the active state of the object, and copies. The
 * recorded list grows through a whole test, so its expectations count from the test's start.
 */
#include "common/engine/audio_source.h"

#include <gtest/gtest.h>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/test_platform.h"

namespace fern {
namespace {

using fern::testing::RecordingAudio;
using fern::testing::TestPlatform;
using Call = RecordingAudio::Call;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource& Source(const char* clip, float volume = 1, bool loop = false) {
    auto& s = engine_.CreateObject("sound").AddComponent<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    s.SetVolume(volume);
    return s;
  }
  std::vector<Call>& calls() { return platform_.sound.calls; }

  TestPlatform platform_;
  // Declared after the platform it is built on: members are destroyed in reverse order, so the
  // platform is still there while the engine ends.
  Engine engine_{platform_, EngineConfig{1, 1.0 / 45}};
};

TEST_F(AudioSourceTest, PlayStopAndVolumeReachTheDevice) {
  AudioSource& music = Source("music_tribal", 0.6f, true);
  EXPECT_TRUE(calls().empty());  // a volume set while silent needs no call
  EXPECT_FALSE(music.isPlaying());

  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.SetVolume(0.3f);
  music.SetVolume(1.5f);   // clamped
  music.SetVolume(-0.5f);
  music.Play();            // from the start again: the old voice stops first
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  music.Stop();            // nothing to stop
  // The second field ties a call to its voice: the second Play stops voice 1 and gets voice 2.
  // That play starts at 0 because the clamped -0.5 stays the source's volume.
  EXPECT_EQ(calls(), (std::vector<Call>{
                         {"play", 1, "music_tribal", 0.6f, true},
                         {"volume", 1, "", 0.3f, false},
                         {"volume", 1, "", 1.0f, false},
                         {"volume", 1, "", 0.0f, false},
                         {"stop", 1, "", 0, false},
                         {"play", 2, "music_tribal", 0.0f, true},
                         {"stop", 2, "", 0, false},
                     }));
}

TEST_F(AudioSourceTest, AClipThatEndsReadsAsStopped) {
  AudioSource& click = Source("click");
  click.Play();
  // No Stop is called here, so isPlaying has to follow the device's voices and not just the last
  // Play.
  platform_.sound.playing.clear();  // the device finished the clip
  EXPECT_FALSE(click.isPlaying());

  platform_.sound.unknownClips.insert("nothing");
  AudioSource& unknown = Source("nothing");
  unknown.Play();
  EXPECT_FALSE(unknown.isPlaying());
}

TEST_F(AudioSourceTest, FollowsItsObjectsActiveState) {
  SceneObject& holder = engine_.CreateObject("ambient");
  holder.SetActive(false);
  auto& day = holder.AddComponent<AudioSource>();
  day.clip = "ambient_day";
  day.loop = true;
  day.playOnEnable = true;
  day.Play();  // an inactive source does not play
  EXPECT_TRUE(calls().empty());

  holder.SetActive(true);  // plays on enable
  EXPECT_TRUE(day.isPlaying());
  holder.SetActive(false);  // deactivating silences it
  EXPECT_FALSE(day.isPlaying());
  day.SetEnabled(true);
  holder.SetActive(true);
  EXPECT_TRUE(day.isPlaying());
  // Taken from the latest play, so the stop below is matched to the right voice whatever its
  // number.
  const int voice = calls().back().voice;
  engine_.Destroy(holder);
  engine_.RunFrame();  // destroyed at the end of the frame: its sound stops
  EXPECT_EQ(calls().back(), (Call{"stop", voice, "", 0, false}));
  EXPECT_EQ(calls().size(), 4u);  // play, stop, play, stop
}

TEST_F(AudioSourceTest, ACopyIsSilentButKeepsTheSettings) {
  AudioSource& original = Source("rain", 0.4f, true);
  original.Play();
  SceneObject& copy = engine_.Instantiate(original.object());
  auto& copied = *copy.GetComponent<AudioSource>();
  EXPECT_FALSE(copied.isPlaying());
  EXPECT_EQ(copied.clip, "rain");
  EXPECT_EQ(copied.volume(), 0.4f);
  EXPECT_TRUE(copied.loop);
  copied.Stop();  // stops nothing of the original's
  EXPECT_TRUE(original.isPlaying());
}

}  // namespace
}  // namespace fern
