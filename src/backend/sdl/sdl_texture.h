#pragma once
// A texture the renderer keeps for a sprite or a piece of text, with the grey copy the grayscale
// camera filter blends over it. The grey copy is made from the kept surface the first time the
// filter asks for it, so a game that never turns grey pays nothing for it.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "backend/sdl/sdl_cover.h"
#include "common/engine/math.h"

namespace fern::sdl {

// The camera filters as they touch one world colour: mixed towards its grey by `grey` (0..1), then
// multiplied by `dim` (the rain's overcast light). Screen items take the identity.
struct Tone {
  float grey = 0;
  Color dim = Color::White();
  static float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
  Color Apply(Color c) const {
    if (grey > 0) {
      const float l = Luma(c);
      c = Color::Lerp(c, Color{l, l, l, c.a}, std::min(grey, 1.f));
    }
    return {c.r * dim.r, c.g * dim.g, c.b * dim.b, c.a};
  }
};

class CachedTexture {
 public:
  CachedTexture() = default;
  // Takes ownership of `surface` (kept for the grey copy when keepSurface is true).
  CachedTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool keepSurface);
  CachedTexture(CachedTexture&& other) noexcept { *this = std::move(other); }
  CachedTexture& operator=(CachedTexture&& other) noexcept;
  CachedTexture(const CachedTexture&) = delete;
  CachedTexture& operator=(const CachedTexture&) = delete;
  ~CachedTexture() { Reset(); }

  SDL_Texture* texture() const { return texture_; }
  // The grey copy, made on first use; nullptr when no surface was kept.
  SDL_Texture* grey(SDL_Renderer* renderer);
  int width() const { return width_; }
  int height() const { return height_; }
  explicit operator bool() const { return texture_ != nullptr; }

  // A copy already stretched to w x h pixels (smoothly, as the renderer would), made the first
  // time that size is asked for; nullptr when no surface was kept. SDL's software renderer
  // otherwise stretches a translucent picture into a fresh surface on every draw, which is most
  // of a frame when big clouds cover the screen. `frame` marks the copy as used.
  //
  // `tint` (0xRRGGBB) is multiplied into the copy's colours as the renderer's colour modulation
  // would (c x t / 255), so a tinted picture (the cells out of sight, everything under rain) is
  // drawn by the plain blend instead of SDL's far slower modulating one. A picture keeps copies
  // in at most kMaxTints tints besides its own colours; past that (a colour in motion) the caller
  // gets nullptr for a new tint and modulates as before.
  //
  // A mirrored copy is mirrored once here too: SDL's software renderer mirrors through a fresh
  // surface on every draw, which made the mirrored half of the map's trees cost several times the
  // others.
  static constexpr Uint32 kNoTint = 0xFFFFFF;
  static constexpr int kMaxTints = 6;
  struct CopyKey {
    int w = 0, h = 0;
    bool grey = false;
    Uint32 tint = kNoTint;
    bool flipX = false, flipY = false;
    bool operator==(const CopyKey&) const = default;
  };
  SDL_Texture* scaled(SDL_Renderer* renderer, const CopyKey& key, unsigned frame);
  // The pixels of that copy (ARGB8888, not to be changed but for its blend and alpha settings),
  // for drawing it into another picture; nullptr when there is no copy.
  SDL_Surface* scaledSurface(SDL_Renderer* renderer, const CopyKey& key, unsigned frame);
  // The rows of that copy (its opaque runs and visible spans, see CoverMask), made with it; nullptr
  // when there is no copy.
  const std::vector<RowSpan>* scaledRows(SDL_Renderer* renderer, const CopyKey& key, unsigned frame);
  // Frees the stretched copies not used since `oldestKept` (a zoom leaves its old sizes behind).
  void DropScaledBefore(unsigned oldestKept);

 private:
  struct Scaled {
    CopyKey key;
    SDL_Texture* texture;
    SDL_Surface* surface;
    unsigned lastUsed;
    std::vector<RowSpan> rows;
  };
  Scaled* FindOrMakeScaled(SDL_Renderer* renderer, const CopyKey& key, unsigned frame);
  void Reset();
  SDL_Surface* GreySurface();
  std::vector<Scaled> scaled_;
  SDL_Surface* greySurface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* grey_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace fern::sdl
