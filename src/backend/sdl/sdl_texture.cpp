#include "backend/sdl/sdl_texture.h"

#include <utility>

namespace fern::sdl {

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
  for (const Scaled& s : scaled_) SDL_DestroyTexture(s.texture);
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
      const Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;  // Rec. 601 luma
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(argb);
  greySurface_ = argb;
  return greySurface_;
}

SDL_Texture* CachedTexture::scaled(SDL_Renderer* renderer, int w, int h, bool grey, unsigned frame) {
  Scaled* s = FindOrMakeScaled(renderer, w, h, grey, frame);
  return s ? s->texture : nullptr;
}

const std::vector<RowSpan>* CachedTexture::scaledRows(SDL_Renderer* renderer, int w, int h, bool grey, unsigned frame) {
  Scaled* s = FindOrMakeScaled(renderer, w, h, grey, frame);
  return s ? &s->rows : nullptr;
}

CachedTexture::Scaled* CachedTexture::FindOrMakeScaled(SDL_Renderer* renderer, int w, int h, bool grey, unsigned frame) {
  for (Scaled& s : scaled_)
    if (s.w == w && s.h == h && s.grey == grey) {
      s.lastUsed = frame;
      return &s;
    }
  if (!surface_ || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* from = grey ? GreySurface() : surface_;
  if (!from) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  std::vector<RowSpan> rows;
  if (argb && to) {
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(argb, nullptr, to, nullptr) == 0) {
      texture = SDL_CreateTextureFromSurface(renderer, to);
      // The copy is drawn pixel for pixel, so its own alpha says what it hides.
      if (texture && SDL_LockSurface(to) == 0) {
        rows = RowSpansOf(to->pixels, to->w, to->h, to->pitch);
        SDL_UnlockSurface(to);
      }
    }
  }
  if (argb) SDL_FreeSurface(argb);
  if (to) SDL_FreeSurface(to);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  scaled_.push_back({w, h, grey, texture, frame, std::move(rows)});
  return &scaled_.back();
}

void CachedTexture::DropScaledBefore(unsigned oldestKept) {
  std::erase_if(scaled_, [&](const Scaled& s) {
    if (s.lastUsed >= oldestKept) return false;
    SDL_DestroyTexture(s.texture);
    return true;
  });
}

}  // namespace fern::sdl
