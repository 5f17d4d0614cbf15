/*
 * Plays sound clips through SDL_mixer and hands out voice numbers in place of mixer channels. Play
 * takes the loaded clip from a cache, starts it on a free channel and writes a fresh voice number
 * into that channel's slot of a table. The other calls search the table to get from voice to
 * channel, so a voice whose channel a later clip has taken is no longer found.
 */
#include "backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "common/engine/log.h"

namespace fern::sdl {
namespace {

constexpr int kFirstChannels = 32;
// Play doubles the channels when all are busy, 32, 64, 128 and then 256, where it stops.
constexpr int kMostChannels = 256;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// ALSA prints its own errors to standard error when a machine has no sound card, a dozen lines
// before SDL even reports the failure. SDL loads ALSA at run time; loading it first and giving it a
// silent error handler leaves our single log line as the only report.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  // Static, so the library is loaded once and never closed, which keeps the handler in place for
  // SDL's own use of it.
  static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(IgnoreAlsaError);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::filesystem::path audioDir) : audioDir_(std::move(audioDir)) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("audio: no audio device (") + SDL_GetError() + "); the game stays silent");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log(std::string("audio: cannot open the mixer (") + Mix_GetError() + "); the game stays silent");
    // The destructor does nothing while open_ is false, so the subsystem started above has to be
    // shut down here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  open_ = true;
  // One slot per channel; 0 means no voice, as voices count from 1.
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  // Channels stop first because they read from the chunks freed next.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* ext : {".wav", ".ogg"}) {
    const auto path = audioDir_ / (name + ext);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log("audio: cannot load " + path.string() + ": " + Mix_GetError());
    break;
  }
  if (!chunk) Log("audio: no clip \"" + name + "\" in " + audioDir_.string());
  // A null is kept too, so a missing clip is neither looked up on disk nor logged again.
  clips_[name] = chunk;
  return chunk;
}

int SdlAudioDevice::Play(const std::string& clip, float volume, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMostChannels) {
    channelVoice_.resize(static_cast<std::size_t>(
                             Mix_AllocateChannels(std::min(kMostChannels, 2 * static_cast<int>(channelVoice_.size())))),
                         0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) return -1;
  // A channel keeps the volume of its previous clip, so each start sets it anew.
  Mix_Volume(channel, MixVolume(volume));
  const int voice = nextVoice_++;
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
  // Without this test, voice 0 would match an idle channel's slot.
  if (!open_ || voice <= 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  if (it == channelVoice_.end()) return -1;
  return static_cast<int>(it - channelVoice_.begin());
}

void SdlAudioDevice::Stop(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
  }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  // A finished voice stays in the table until its channel is reused, so finding the channel does
  // not prove that it still plays.
  if (int ch = ChannelOf(voice); ch >= 0 && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int voice) const {
  const int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace fern::sdl
