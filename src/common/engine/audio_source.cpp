/*
 * Keeps at most one device voice for a source, its id in voice_ with -1 for none; the enable,
 * disable and destroy hooks act only through Play and Stop.
 */
#include "common/engine/audio_source.h"

#include <algorithm>

#include "common/engine/audio_device.h"
#include "common/engine/engine.h"
#include "common/engine/platform.h"

namespace fern {

// voice_ stays at its default -1, so stopping or fading the copy cannot touch the original's
// voice.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      volume_(other.volume_) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_ >= 0) engine().platform().audio().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioDevice& audio = engine().platform().audio();
  if (voice_ >= 0) audio.Stop(voice_);
  // A refusal by the device also gives -1, which reads as silent.
  voice_ = clip.empty() ? -1 : audio.Play(clip, volume_, loop);
}

void AudioSource::Stop() {
  if (voice_ < 0) return;
  engine().platform().audio().Stop(voice_);
  voice_ = -1;
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && engine().platform().audio().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace fern
