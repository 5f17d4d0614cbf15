// The play scene's sound in a whole new game, on the headless clock and audio device: every
// source the hub names exists on its channel and follows that channel's volume; fades end on
// time at the right level; the music rotation's 160-second checks; the opening's ambient loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "interface/game_manager.h"
#include "interface/music_and_sound.h"
#include "support/play_scene.h"

namespace fern {
namespace {

using testing::PlayScene;

constexpr int kFramesPerSecond = 45;
constexpr int kMusic = static_cast<int>(SoundChannel::Music);
constexpr int kAmbient = static_cast<int>(SoundChannel::Ambient);
constexpr int kEffects = static_cast<int>(SoundChannel::SoundEffects);

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    // The opening's own fade and rotation are tested on their own below.
    hub().StopCoroutine("BlackFaderIntro");
    hub().BlackFader->SetActive(false);
  }
  GameManager& hub() { return play.manager(); }
  HeadlessAudioDevice& audio() { return play.game().audio(); }
  // Frames until the routine ends (at most `limit`; limit + 1 when it does not).
  int FramesUntilEnded(const RoutineHandle& h, int limit) {
    int frames = 0;
    while (h.IsRunning() && frames <= limit) {
      play.AdvanceFrames(1);
      ++frames;
    }
    return frames;
  }
  std::vector<AudioSource*> Playing(const std::vector<AudioSource*>& sources) {
    std::vector<AudioSource*> on;
    for (AudioSource* s : sources)
      if (s->isPlaying()) on.push_back(s);
    return on;
  }

  PlayScene play{3};
};

TEST_F(SoundTest, EveryChannelsSourcesExistAndFollowTheirVolume) {
  GameManager& m = hub();
  m.soundFxVolume = 0.3f;
  m.ambientFxVolume = 0.5f;
  m.musicFxVolume = 0.7f;
  m.SetSoundVolume();
  m.SetAmbientVolume();
  m.SetMusicVolume();

  struct Channel {
    std::vector<AudioSource*> sources;
    float volume;
  };
  const Channel channels[] = {
      {m.MusicSoundTracks, 0.7f},
      {{m.ambientJurassicSound, m.ambientJurassicNightSound, m.rainSound, m.rainWithThunderstormSound}, 0.5f},
      {{m.soundClick, m.soundInventoryFull, m.notificationSound, m.dinoSpikedSpearHitSound, m.herbovireDyingSound,
        m.dinoFootstepSmallSounds, m.catapult_hitSound, m.defeatSound, m.introSound, m.dinoSleeping,
        m.dinoSleepingSmall, m.moveSounds.front(), m.moveHighVegetationSounds.back(), m.herbivoreAttackSound.front(),
        m.dinoFootstepSounds.back(), m.bowAttackSound.front(), m.thunderSounds.back()},
       0.3f},
  };
  for (const Channel& c : channels) {
    ASSERT_FALSE(c.sources.empty());
    for (const AudioSource* s : c.sources) {
      ASSERT_NE(s, nullptr);
      EXPECT_FLOAT_EQ(s->volume(), c.volume) << s->clip;
    }
  }
  // Loops are the ambient channel's; music and effects play once.
  EXPECT_TRUE(m.rainSound->loop);
  EXPECT_FALSE(m.MusicSoundTracks.front()->loop);
  EXPECT_FALSE(m.soundClick->loop);
  EXPECT_EQ(m.soundClick->clip, "soundClick");
}

TEST_F(SoundTest, FadeOutEndsOnTimeAndStopsTheSource) {
  struct Case {
    float start, channel, seconds;
    int channelCode;
    int frames;  // until the routine has ended
  };
  const Case cases[] = {
      {0.6f, 0.6f, 0.5f, kMusic, 23},    // silent after 0.5 s, stopped at the next check
      {0.3f, 0.6f, 0.5f, kMusic, 12},    // a quieter source falls silent sooner
      {0.8f, 0.8f, 1.0f, kAmbient, 45},
      {0.5f, 0.0f, 1.0f, kEffects, 0},   // nothing to fade from: silent now
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.channel << " " << c.seconds);
    GameManager& m = hub();
    m.musicFxVolume = m.ambientFxVolume = m.soundFxVolume = c.channel;
    AudioSource* source = m.MusicSoundTracks.front();
    source->SetVolume(c.start);
    source->Play();
    const RoutineHandle fade = m.StartCoroutine(m.FadeOutSound(source, c.seconds, c.channelCode));
    const int frames = FramesUntilEnded(fade, 200);
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  }
}

TEST_F(SoundTest, FadeInStartsSilentAndEndsExactlyAtTheChannelVolume) {
  GameManager& m = hub();
  m.ambientFxVolume = 0.4f;
  AudioSource* loop = m.ambientJurassicNightSound;
  loop->SetVolume(1.0f);
  const RoutineHandle fade = m.StartCoroutine(m.FadeInSound(loop, 1.0f, kAmbient));
  ASSERT_TRUE(loop->isPlaying());
  EXPECT_LT(loop->volume(), 0.05f);
  play.AdvanceFrames(kFramesPerSecond / 2);
  EXPECT_NEAR(loop->volume(), 0.2f, 0.02f);
  EXPECT_NEAR(FramesUntilEnded(fade, 200), kFramesPerSecond / 2, 2);
  EXPECT_FLOAT_EQ(loop->volume(), 0.4f);

  // With the channel at 0 it ends at once, playing at 0.
  m.ambientFxVolume = 0.0f;
  AudioSource* rain = m.rainSound;
  const RoutineHandle silent = m.StartCoroutine(m.FadeInSound(rain, 2.0f, kAmbient));
  EXPECT_FALSE(silent.IsRunning());
  EXPECT_TRUE(rain->isPlaying());
  EXPECT_FLOAT_EQ(rain->volume(), 0.0f);
}

TEST_F(SoundTest, MusicRotationChecksEvery160SecondsAndStopsForTheFader) {
  GameManager& m = hub();
  for (AudioSource* track : m.MusicSoundTracks) audio().SetClipLength(track->clip, 30.0);
  play.engine().SetTimeScale(20.0f);  // 160 s of game time in 360 frames
  const int check = 160 * kFramesPerSecond / 20;

  m.StartCoroutine("MusicListener", m.MusicListener());
  play.AdvanceFrames(check - 2);
  EXPECT_TRUE(Playing(m.MusicSoundTracks).empty());
  play.AdvanceFrames(3);
  ASSERT_EQ(Playing(m.MusicSoundTracks).size(), 1u);
  EXPECT_EQ(Playing(m.MusicSoundTracks).front(), m.currentMusicPlaying);

  // The track ends after 30 s (real time: the clip's length): silence until the next check.
  play.engine().SetTimeScale(1.0f);
  play.AdvanceFrames(31 * kFramesPerSecond);
  EXPECT_TRUE(Playing(m.MusicSoundTracks).empty());
  play.engine().SetTimeScale(20.0f);
  play.AdvanceFrames(check);
  EXPECT_EQ(Playing(m.MusicSoundTracks).size(), 1u);

  // A check that finds the fader shown ends the rotation for good.
  m.currentMusicPlaying->Stop();
  m.BlackFader->SetActive(true);
  play.AdvanceFrames(check + 2);
  m.BlackFader->SetActive(false);
  play.AdvanceFrames(2 * check);
  EXPECT_TRUE(Playing(m.MusicSoundTracks).empty());
}

TEST_F(SoundTest, FootstepsDoNotRestartAPlayingStep) {
  GameManager& m = hub();
  m.dinoFootstepSounds.resize(1);
  audio().SetClipLength(m.dinoFootstepSounds.front()->clip, 0.3);
  const std::string clip = m.dinoFootstepSounds.front()->clip;
  m.PlayFootstepDino();
  m.PlayFootstepDino();
  EXPECT_EQ(audio().PlayCount(clip), 1);
  play.AdvanceFrames(kFramesPerSecond / 2);
  m.PlayFootstepDino();
  EXPECT_EQ(audio().PlayCount(clip), 2);
}

TEST(SoundOpeningTest, TheDayLoopFadesInAfterHalfASecondAndTheRotationStartsWithTheView) {
  PlayScene play(4);
  play.StartNewGame(MapSize::Small);
  GameManager& m = play.manager();
  play.AdvanceFrames(kFramesPerSecond / 2 - 2);
  EXPECT_FALSE(m.ambientJurassicSound->isPlaying());
  play.AdvanceFrames(4);
  EXPECT_TRUE(m.ambientJurassicSound->isPlaying());
  EXPECT_FALSE(m.ambientJurassicNightSound->isPlaying());
  play.AdvanceFrames(3 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(m.ambientJurassicSound->volume(), m.ambientFxVolume);
  EXPECT_FALSE(m.BlackFader->activeSelf());

  // The rotation runs: 160 s after the view opened, music.
  play.engine().SetTimeScale(20.0f);
  play.AdvanceFrames(160 * kFramesPerSecond / 20 + 2);
  bool music = false;
  for (AudioSource* track : m.MusicSoundTracks) music = music || track->isPlaying();
  EXPECT_TRUE(music);
}

}  // namespace
}  // namespace fern
