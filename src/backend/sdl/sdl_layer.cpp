/*
 * Does the pixel work for drawing a run of pictures as one. A cleared surface takes the pictures
 * in drawing order, blended with colours multiplied by alpha; the colours are then divided back
 * once, and the result is copied into a texture that the renderer blends like any other picture.
 * Blending onto pixels already divided back would give wrong colours, so the order of these steps
 * matters.
 */
#include "backend/sdl/sdl_layer.h"

#include <algorithm>
#include <cstdint>

namespace fern::sdl {

bool PlainForLayer(const DrawItem& item) {
  // A clip width of zero or less stands for no clip.
  return !item.screenSpace && item.kind == DrawKind::Sprite && item.sprite && item.rotationDegrees == 0 &&
         item.clip.w <= 0 && item.fillAmount >= 1 && item.color.a > 0;
}

namespace {

// x / 255 rounded, for x in [0, 255 * 255].
std::uint32_t Div255(std::uint32_t x) {
  // Gives the rounded quotient without a division: 255 * 128 = 32640 becomes 32768, then (32768 +
  // 128) >> 8 = 128.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
  // The pitch counts bytes, so the offset is added before the cast to pixels.
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

const std::uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
}

}  // namespace

void BlendOverPremultiplied(const SDL_Surface* from, Uint8 alpha, SDL_Surface* onto, int x, int y,
                            const SDL_Rect& clip) {
  if (!from || !onto || alpha == 0) return;
  const int cx0 = std::max(clip.x, 0), cy0 = std::max(clip.y, 0);
  const int cx1 = std::min(clip.x + clip.w, onto->w), cy1 = std::min(clip.y + clip.h, onto->h);
  // The clip is moved into the source's own pixels: with x = -5 the loop starts at column 5, the
  // first to land on the target.
  const int x0 = std::max(0, cx0 - x), y0 = std::max(0, cy0 - y);
  const int x1 = std::min(from->w, cx1 - x), y1 = std::min(from->h, cy1 - y);
  for (int sy = y0; sy < y1; ++sy) {
    const std::uint32_t* src = Row(from, sy);
    std::uint32_t* dst = Row(onto, y + sy) + x;
    for (int sx = x0; sx < x1; ++sx) {
      const std::uint32_t s = src[sx];
      const std::uint32_t a = alpha == 255 ? s >> 24 : Div255((s >> 24) * alpha);
      if (a == 0) continue;
      if (a == 255) {
        // At full cover the colours equal their multiplied form, so the pixel is copied as it is.
        dst[sx] = s | 0xFF000000u;
        continue;
      }
      const std::uint32_t d = dst[sx], keep = 255 - a;
      auto channel = [&](int shift) {
        return Div255(((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * keep);
      };
      // Over a clear pixel, a channel of 200 at alpha 128 is stored as 100. Over an opaque one the
      // alpha becomes 128 + 127 = 255, so it stays opaque.
      dst[sx] = (a + Div255((d >> 24) * keep)) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
}

void Unpremultiply(SDL_Surface* surface, const SDL_Rect& rect) {
  if (!surface) return;
  const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.w, surface->w);
  const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.h, surface->h);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Row(surface, y);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = row[x], a = p >> 24;
      if (a == 255) continue;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: 100 at alpha 128 returns as 199. The cap keeps a colour
      // that rounding left above its alpha from spilling into the next channel.
      auto back = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (back((p >> 16) & 0xFF) << 16) | (back((p >> 8) & 0xFF) << 8) | back(p & 0xFF);
    }
  }
}

// Checks no bounds, so the surface must exist and hold the pixel.
bool OpaqueAt(const SDL_Surface* surface, int x, int y) { return Row(surface, y)[x] >> 24 == 255; }

// A change of size frees the old surface, so pointers from earlier calls must not be kept.
SDL_Surface* LayerPicture::Clear(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  if (!surface_ || surface_->w != w || surface_->h != h) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return nullptr;
  }
  SDL_FillRect(surface_, nullptr, 0);
  return surface_;
}

bool LayerPicture::Upload(SDL_Renderer* renderer, const SDL_Rect& rect) {
  if (!surface_) return false;
  SDL_Rect part = rect;
  if (!texture_ || textureW_ != surface_->w || textureH_ != surface_->h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface_->w,
                                 surface_->h);
    textureW_ = texture_ ? surface_->w : 0;
    textureH_ = texture_ ? surface_->h : 0;
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // A new texture has no defined contents, so the whole surface goes in whatever `rect` asked
    // for.
    part = {0, 0, surface_->w, surface_->h};
  }
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  // A rectangle wholly outside the picture leaves nothing to copy, which counts as success.
  if (!SDL_IntersectRect(&part, &whole, &part)) return true;
  const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels) + part.y * surface_->pitch + part.x * 4;
  return SDL_UpdateTexture(texture_, &part, pixels, surface_->pitch) == 0;
}

void LayerPicture::Reset() {
  // SDL destroys a renderer's textures along with it, so this has to run while the renderer still
  // exists.
  if (texture_) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
  texture_ = nullptr;
  surface_ = nullptr;
  textureW_ = textureH_ = 0;
}

}  // namespace fern::sdl
