/*
 * Owns the pixels and textures of one picture and derives its other versions on demand. The grey
 * texture and the stretched grey copies both start from GreySurface, which works from the kept
 * surface, so an object built without keepSurface has its plain texture alone. scaled,
 * scaledSurface and scaledRows all go through FindOrMakeScaled, so for one key they describe the
 * same copy, and each call marks it as used. Copies pile up per key until DropScaledBefore or
 * Reset frees them.
 */
#include "backend/sdl/sdl_texture.h"

#include <algorithm>
#include <utility>

namespace fern::sdl {
namespace {

// Multiplies a locked ARGB8888 surface's colours by `tint` as SDL's colour modulation does.
void Tint(SDL_Surface* surface, Uint32 tint) {
  const Uint32 tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      // Alpha is left alone; a channel of 200 under a tint of 128 becomes 200 x 128 / 255 = 100.
      const Uint32 r = ((p >> 16) & 0xFF) * tr / 255, g = ((p >> 8) & 0xFF) * tg / 255, b = (p & 0xFF) * tb / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

// Mirrors a locked 32-bit surface in place.
void Mirror(SDL_Surface* surface, bool x, bool y) {
  auto row = [&](int r) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + r * surface->pitch); };
  if (x)
    for (int r = 0; r < surface->h; ++r) std::reverse(row(r), row(r) + surface->w);
  if (y)
    for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(row(top), row(top) + surface->w, row(bottom));
}

}  // namespace

// The surface belongs to this object from here on, even if no texture can be made from it: it is
// either kept or freed, so the caller must not free it.
CachedTexture::CachedTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool keepSurface) {
  if (!surface) return;
  width_ = surface->w;
  height_ = surface->h;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
  if (keepSurface) surface_ = surface;
  else SDL_FreeSurface(surface);
}

CachedTexture& CachedTexture::operator=(CachedTexture&& other) noexcept {
  if (this != &other) {
    // Own resources are freed first, then the other's pointers are taken and nulled, so its
    // destructor does not free them again. The move constructor runs this too and relies on the
    // members' null defaults.
    Reset();
    texture_ = std::exchange(other.texture_, nullptr);
    grey_ = std::exchange(other.grey_, nullptr);
    surface_ = std::exchange(other.surface_, nullptr);
    greySurface_ = std::exchange(other.greySurface_, nullptr);
    scaled_ = std::move(other.scaled_);
    other.scaled_.clear();
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void CachedTexture::Reset() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (grey_) SDL_DestroyTexture(grey_);
  if (surface_) SDL_FreeSurface(surface_);
  if (greySurface_) SDL_FreeSurface(greySurface_);
  for (const Scaled& s : scaled_) {
    SDL_DestroyTexture(s.texture);
    SDL_FreeSurface(s.surface);
  }
  scaled_.clear();
  texture_ = grey_ = nullptr;
  surface_ = greySurface_ = nullptr;
}

SDL_Texture* CachedTexture::grey(SDL_Renderer* renderer) {
  if (grey_ || !surface_) return grey_;
  SDL_Surface* argb = GreySurface();
  if (!argb) return nullptr;
  grey_ = SDL_CreateTextureFromSurface(renderer, argb);
  if (grey_) {
    SDL_SetTextureBlendMode(grey_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(grey_, SDL_ScaleModeLinear);
  }
  return grey_;
}

// Kept once made: the stretched grey copies are made from it.
SDL_Surface* CachedTexture::GreySurface() {
  if (greySurface_ || !surface_) return greySurface_;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // The weights add up to 256, so the shift keeps white at 255; pure red gives 255 x 77 >> 8 =
      // 76.
      const Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;  // Rec. 601 luma
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(argb);
  greySurface_ = argb;
  return greySurface_;
}

SDL_Texture* CachedTexture::scaled(SDL_Renderer* renderer, const CopyKey& key, unsigned frame) {
  Scaled* s = FindOrMakeScaled(renderer, key, frame);
  return s ? s->texture : nullptr;
}

SDL_Surface* CachedTexture::scaledSurface(SDL_Renderer* renderer, const CopyKey& key, unsigned frame) {
  Scaled* s = FindOrMakeScaled(renderer, key, frame);
  return s ? s->surface : nullptr;
}

// The pointer leads into an element of scaled_, so it holds only until a later call adds or drops
// a copy.
const std::vector<RowSpan>* CachedTexture::scaledRows(SDL_Renderer* renderer, const CopyKey& key, unsigned frame) {
  Scaled* s = FindOrMakeScaled(renderer, key, frame);
  return s ? &s->rows : nullptr;
}

CachedTexture::Scaled* CachedTexture::FindOrMakeScaled(SDL_Renderer* renderer, const CopyKey& key, unsigned frame) {
  // One pass looks for the copy and collects the distinct tints in use. With six tints held a
  // seventh is refused, while a new size in one of the six, or untinted, is still made; dropping
  // old copies frees their tints again.
  Uint32 tints[kMaxTints];
  int tintCount = 0;
  bool knownTint = key.tint == kNoTint;
  for (Scaled& s : scaled_) {
    if (s.key == key) {
      s.lastUsed = frame;
      return &s;
    }
    knownTint = knownTint || s.key.tint == key.tint;
    if (s.key.tint != kNoTint && tintCount < kMaxTints &&
        std::find(tints, tints + tintCount, s.key.tint) == tints + tintCount)
      tints[tintCount++] = s.key.tint;
  }
  if (!surface_ || key.w <= 0 || key.h <= 0 || (!knownTint && tintCount >= kMaxTints)) return nullptr;
  SDL_Surface* from = key.grey ? GreySurface() : surface_;
  if (!from) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  std::vector<RowSpan> rows;
  if (argb && to) {
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(argb, nullptr, to, nullptr) == 0 && SDL_LockSurface(to) == 0) {
      // Tint and mirror come before the row spans and the texture are made, so both match the
      // finished pixels.
      if (key.tint != kNoTint) Tint(to, key.tint);
      Mirror(to, key.flipX, key.flipY);
      // The copy is drawn pixel for pixel, so its own alpha says what it hides.
      rows = RowSpansOf(to->pixels, to->w, to->h, to->pitch);
      SDL_UnlockSurface(to);
      texture = SDL_CreateTextureFromSurface(renderer, to);
    }
  }
  if (argb) SDL_FreeSurface(argb);
  // A null texture stands for any failure above. Nothing is stored then, so the next request tries
  // again; on success `to` passes to the new entry.
  if (!texture) {
    if (to) SDL_FreeSurface(to);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  scaled_.push_back({key, texture, to, frame, std::move(rows)});
  return &scaled_.back();
}

void CachedTexture::DropScaledBefore(unsigned oldestKept) {
  // With oldestKept 90, a copy last used in frame 89 goes and one used in 90 stays. The predicate
  // runs once per copy, so freeing inside it happens once for each.
  std::erase_if(scaled_, [&](const Scaled& s) {
    if (s.lastUsed >= oldestKept) return false;
    SDL_DestroyTexture(s.texture);
    SDL_FreeSurface(s.surface);
    return true;
  });
}

}  // namespace fern::sdl
