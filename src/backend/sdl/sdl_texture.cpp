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
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void CachedTexture::Reset() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (grey_) SDL_DestroyTexture(grey_);
  if (surface_) SDL_FreeSurface(surface_);
  texture_ = grey_ = nullptr;
  surface_ = nullptr;
}

SDL_Texture* CachedTexture::grey(SDL_Renderer* renderer) {
  if (grey_ || !surface_) return grey_;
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
  grey_ = SDL_CreateTextureFromSurface(renderer, argb);
  SDL_FreeSurface(argb);
  if (grey_) {
    SDL_SetTextureBlendMode(grey_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(grey_, SDL_ScaleModeLinear);
  }
  return grey_;
}

}  // namespace fern::sdl
