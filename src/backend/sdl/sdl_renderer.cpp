#include "backend/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "backend/sdl/sdl_color_bytes.h"
#include "common/engine/log.h"

namespace fern::sdl {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Rain dims the world to an overcast blue-grey light.
constexpr Color kRainLight{0.78f, 0.82f, 0.9f, 1};

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Pointy-top hexagon filling a w x h box: corners from the top, clockwise, as unit offsets (y up).
constexpr float kHex[6][2] = {{0, 0.5f}, {0.5f, 0.25f}, {0.5f, -0.25f}, {0, -0.5f}, {-0.5f, -0.25f}, {-0.5f, 0.25f}};

// A small hash for the rain streaks: stable positions without keeping state.
float Hash01(unsigned n) {
  n = (n << 13U) ^ n;
  n = n * (n * n * 15731U + 789221U) + 1376312589U;
  return static_cast<float>(n & 0x7fffffffU) / 2147483647.f;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  vertices_.reserve(1 << 16);
  indices_.reserve(1 << 17);
}

void SdlRenderer::Draw(const Camera& camera, const SpriteCatalog& catalog, const DrawList& list, double seconds) {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  Camera view = camera;
  view.SetViewport(width_, height_);
  const float ppu = view.PixelsPerUnit();
  const Tone tone{std::clamp(list.grayscale, 0.f, 1.f), list.rain ? kRainLight : Color::White()};

  SetClip(nullptr);
  const SDL_Color bg = ToSdl(tone.Apply(camera.background));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);

  if (software_) {
    PlanLayer(view, catalog, list, ppu, tone);
    PlanCover(view, catalog, list, ppu, tone);
  }
  bool overlaysDone = false;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const fern::DrawItem& item = list.items[i];
    if (item.screenSpace && !overlaysDone) {
      Flush();
      SetClip(nullptr);
      DrawWorldOverlays(list, seconds);
      overlaysDone = true;
    }
    if (item.screenSpace) {
      DrawItem(item, catalog, 1, Tone{});
    } else {
      if (layer_.active && i == layer_.begin) {
        DrawLayerPicture();
        i = layer_.end - 1;
        continue;
      }
      if (i < shown_.size()) {
        if (shown_[i].hidden) continue;
        drawing_ = &shown_[i];
      }
      DrawItem(Placed(item, view, ppu), catalog, ppu, tone);
      drawing_ = nullptr;
    }
  }
  Flush();
  SetClip(nullptr);
  if (!overlaysDone) DrawWorldOverlays(list, seconds);
  // Stretched copies of sizes no longer on screen go (a zoom makes a new size every frame).
  ++frame_;
  if (frame_ % 16 == 0)
    for (auto& [path, texture] : files_) texture.DropScaledBefore(frame_ > 2 ? frame_ - 2 : 0);
}

// World items go through the camera; clip rects are in screen pixels for every item.
fern::DrawItem SdlRenderer::Placed(const fern::DrawItem& item, const Camera& view, float ppu) {
  fern::DrawItem placed = item;
  placed.center = view.WorldToScreen({item.center.x, item.center.y, 0});
  placed.size = item.size * ppu;
  return placed;
}

// Off-screen items cost nothing (the map is much larger than the view when zoomed in).
bool SdlRenderer::OffScreen(const fern::DrawItem& item) const {
  const Box box{item.center.x, item.center.y, item.size.x, item.size.y};
  const float reach = (item.kind == DrawKind::Text && !item.wrap) ? 1e9f : 0.5f * (std::fabs(box.w) + std::fabs(box.h));
  return box.cx + reach < 0 || box.cx - reach > width_ || box.cy + reach < 0 || box.cy - reach > height_;
}

CachedTexture* SdlRenderer::TextureOf(const fern::DrawItem& item, const SpriteInfo& info, const SpriteCatalog& catalog,
                                      bool& keepAspect) {
  keepAspect = info.source == SpriteInfo::Source::Glyph;
  if (info.source == SpriteInfo::Source::Glyph) return text_.Glyph(info.glyph);
  if (info.source != SpriteInfo::Source::File) return nullptr;
  auto [it, added] = fileBySprite_.try_emplace(item.sprite.id(), nullptr);
  if (added) it->second = FileTexture(info, catalog.pixelsPerUnit());
  return it->second;
}

void SdlRenderer::DrawItem(const fern::DrawItem& item, const SpriteCatalog& catalog, float ppu, const Tone& tone) {
  const Box box{item.center.x, item.center.y, item.size.x, item.size.y};
  if (OffScreen(item)) return;

  // The clip rect, narrowed to the filled part of the box for a partly filled item.
  SDL_Rect clip{};
  bool clipped = false;
  if (item.clip.w > 0) {
    clip = {static_cast<int>(std::floor(item.clip.x)), static_cast<int>(std::floor(item.clip.y)),
            static_cast<int>(std::ceil(item.clip.w)), static_cast<int>(std::ceil(item.clip.h))};
    clipped = true;
  }
  const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
  if (fill <= 0) return;
  const bool textured = item.kind != DrawKind::Text;
  if (fill < 1 && textured) {
    const float left = box.cx - box.w * 0.5f;
    SDL_Rect part{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(box.cy - box.h * 0.5f)),
                  static_cast<int>(std::lround(box.w * fill)), static_cast<int>(std::ceil(box.h) + 1)};
    if (clipped) {
      SDL_Rect both;
      if (!SDL_IntersectRect(&clip, &part, &both)) return;
      clip = both;
    } else {
      clip = part;
      clipped = true;
    }
  }
  SetClip(clipped ? &clip : nullptr);

  if (item.kind == DrawKind::Text) {
    Flush();
    const PixelBox pixels{box.cx - box.w * 0.5f, box.cy - box.h * 0.5f, box.w, box.h};
    text_.Draw(item, pixels, item.fontSize * ppu, tone);
    return;
  }
  if (item.kind == DrawKind::Rect && !item.sprite) {
    AddShape("rect", box, item.rotationDegrees, tone.Apply(item.color));
    return;
  }
  if (!item.sprite) return;
  const SpriteInfo* info = catalog.Find(item.sprite);
  if (!info) {
    if (reportedMissing_.insert(item.sprite.id()).second)
      Log("render: sprite \"" + item.sprite.name() + "\" is not in the art catalog; not drawn");
    return;
  }
  const Color color = Multiply(item.color, info->color);
  if (info->source == SpriteInfo::Source::Shape) {
    AddShape(info->shape, box, item.rotationDegrees, tone.Apply(color));
    return;
  }
  bool keepAspect = false;
  if (CachedTexture* t = TextureOf(item, *info, catalog, keepAspect)) DrawTexture(*t, box, item, color, tone, keepAspect);
}

SdlRenderer::HexCorners SdlRenderer::SnapHex(const Box& box) {
  auto snap = [](float v, float lean) { return std::floor(v + lean + 0.5f); };
  const float hw = box.w, hh = box.h;
  return {snap(box.cx - 0.5f * hw, -0.25f), snap(box.cx + 0.5f * hw, 0.25f), snap(box.cx, 0),
          snap(box.cy - 0.5f * hh, -0.25f), snap(box.cy + 0.5f * hh, 0.25f),
          snap(box.cy - 0.25f * hh, -0.25f), snap(box.cy + 0.25f * hh, 0.25f)};
}

void SdlRenderer::AddShape(const std::string& shape, const Box& box, float rotationDegrees, Color color) {
  if (color.a <= 0) return;
  const SDL_Color c = ToSdl(color);
  const float rad = rotationDegrees * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float hw = box.w, hh = box.h;
  // Local offsets are y up, in fractions of the box; the screen is y down.
  auto vertex = [&](float ux, float uy) {
    batchTranslucent_ |= c.a < 255;
    const float lx = ux * hw, ly = uy * hh;
    vertices_.push_back(SDL_Vertex{{box.cx + lx * cs - ly * sn, box.cy - (lx * sn + ly * cs)}, c, {0, 0}});
  };
  auto base = [&] { return static_cast<int>(vertices_.size()); };
  auto ringOf = [&](int n, const float (*outer)[2], float inner) {
    const int b = base();
    for (int k = 0; k < n; ++k) vertex(outer[k][0], outer[k][1]);
    for (int k = 0; k < n; ++k) vertex(outer[k][0] * inner, outer[k][1] * inner);
    for (int k = 0; k < n; ++k) {
      const int k1 = (k + 1) % n;
      indices_.insert(indices_.end(), {b + k, b + k1, b + n + k, b + k1, b + n + k1, b + n + k});
    }
  };
  const float minSide = std::max(1.f, std::min(std::fabs(hw), std::fabs(hh)));
  // On the software renderer an upright opaque hex is its middle band as a filled rectangle (a
  // span fill, two thirds of the cell) and two cap triangles: the triangle rasteriser tests every
  // pixel of each triangle's bounding box, so this halves the cost of the map's ground.
  const bool banded = software_ && shape == "hex" && rotationDegrees == 0 && c.a == 255 && hw > 0 && hh > 0;
  if (banded ? batchHasOther_ : !rects_.empty()) Flush();
  if (banded) {
    // Every corner is put on a whole pixel here, so band and caps share exact corners and the
    // rasteriser's own truncation (towards zero, so upwards for a corner above the screen) never
    // moves one; it samples pixel centres. A corner is also
    // shared with the neighbours, each of which works it out from its own centre: at a zoom where
    // rows fall on pixel edges one copy is 161.99998 and the other 162.0, and truncating them
    // opened a pixel-wide seam along a whole row. So each corner is rounded after leaning a
    // quarter pixel away from the cell's middle: the copies of a shared corner then land on the
    // same pixel or overlap by one, never apart. The apex x leans neither way, as it lies between
    // two neighbours; the lean of the corners next to it covers it.
    const auto [x0, x1, xm, top, bottom, y0, y1] = SnapHex(box);
    rects_.push_back({SDL_FRect{x0, y0, x1 - x0, y1 - y0}, c});
    const int b = base();
    vertices_.push_back(SDL_Vertex{{xm, top}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y0}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x0, y0}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{xm, bottom}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x0, y1}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y1}, c, {0, 0}});
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 3, b + 4, b + 5});
    return;
  }
  batchHasOther_ = true;
  if (shape == "hex") {
    const int b = base();
    for (auto& p : kHex) vertex(p[0], p[1]);
    indices_.insert(indices_.end(), {b, b + 1, b + 5, b + 1, b + 4, b + 5, b + 1, b + 2, b + 4, b + 2, b + 3, b + 4});
  } else if (shape == "hexOutline") {
    // About 6% of the cell, never thinner than a pixel. On the software renderer a one-pixel outline
    // is six plain lines: far cheaper there than twelve sliver triangles, and it looks the same (a
    // GPU prefers the triangles, which stay in the batch).
    const float thickness = std::max(1.f, 0.06f * minSide);
    if (software_ && thickness <= 1.25f) {
      Flush();
      SDL_FPoint pts[7];
      for (int k = 0; k < 7; ++k) {
        const float lx = kHex[k % 6][0] * hw, ly = kHex[k % 6][1] * hh;
        pts[k] = {box.cx + lx * cs - ly * sn, box.cy - (lx * sn + ly * cs)};
      }
      SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderDrawLinesF(renderer_, pts, 7);
      return;
    }
    ringOf(6, kHex, std::max(0.f, 1.f - 2.f * thickness / minSide));
  } else if (shape == "circle" || shape == "ring") {
    const int n = std::clamp(static_cast<int>(minSide * 0.5f), 12, 64);
    float pts[64][2];
    for (int k = 0; k < n; ++k) {
      const float a = 6.2831853f * k / n;
      pts[k][0] = 0.5f * std::cos(a);
      pts[k][1] = 0.5f * std::sin(a);
    }
    if (shape == "ring") {
      const float thickness = std::max(1.f, 0.12f * minSide * 0.5f);
      ringOf(n, pts, std::max(0.f, 1.f - 2.f * thickness / minSide));
    } else {
      const int b = base();
      vertex(0, 0);
      for (int k = 0; k < n; ++k) vertex(pts[k][0], pts[k][1]);
      for (int k = 0; k < n; ++k) indices_.insert(indices_.end(), {b, b + 1 + k, b + 1 + (k + 1) % n});
    }
  } else {  // "rect" and anything unknown
    const int b = base();
    vertex(-0.5f, 0.5f);
    vertex(0.5f, 0.5f);
    vertex(0.5f, -0.5f);
    vertex(-0.5f, -0.5f);
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
}

SDL_FRect SdlRenderer::CopyRect(const CachedTexture& texture, const Box& box, bool keepAspect) {
  float w = box.w, h = box.h;
  if (keepAspect && texture.width() > 0 && texture.height() > 0) {
    const float s = std::min(w / texture.width(), h / texture.height());
    w = texture.width() * s;
    h = texture.height() * s;
  }
  return {box.cx - w * 0.5f, box.cy - h * 0.5f, w, h};
}

// The software renderer puts a copy on whole pixels, its size truncated; an unturned copy of
// another size, or mirrored, is drawn from a copy stretched (and mirrored) that way once, not
// every frame.
bool SdlRenderer::Prestretched(const CachedTexture& texture, const SDL_FRect& dst, const fern::DrawItem& item) const {
  const int wholeW = static_cast<int>(dst.w), wholeH = static_cast<int>(dst.h);
  return software_ && item.rotationDegrees == 0 &&
         (wholeW != texture.width() || wholeH != texture.height() || item.flipX || item.flipY);
}

void SdlRenderer::DrawTexture(CachedTexture& texture, const Box& box, const fern::DrawItem& item, Color color,
                              const Tone& tone, bool keepAspect) {
  Flush();
  if (color.a <= 0 || !texture) return;
  const SDL_FRect dst = CopyRect(texture, box, keepAspect);
  int flip = SDL_FLIP_NONE;
  if (item.flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (item.flipY) flip |= SDL_FLIP_VERTICAL;
  const double angle = -item.rotationDegrees;  // SDL turns clockwise on screen
  const int wholeW = static_cast<int>(dst.w), wholeH = static_cast<int>(dst.h);
  const bool prestretch = Prestretched(texture, dst, item);
  if (prestretch && (wholeW <= 0 || wholeH <= 0)) return;  // the renderer would draw nothing
  // Only the part of a stretched copy still in view, pixel for pixel where the whole copy would
  // land (the renderer truncates the position).
  const bool part = prestretch && drawing_ != nullptr && drawing_->part;
  SDL_Rect src{};
  SDL_FRect partDst{};
  if (part) {
    src = {drawing_->rect.x, drawing_->rect.y, drawing_->rect.w, drawing_->rect.h};
    partDst = {static_cast<float>(static_cast<int>(dst.x) + src.x), static_cast<float>(static_cast<int>(dst.y) + src.y),
               static_cast<float>(src.w), static_cast<float>(src.h)};
  }
  // One copy of the picture in colour `c`: from the stretched copy in that tint when there is one
  // (no modulation left for SDL), else the stretched copy tinted by SDL, else the picture itself.
  auto draw = [&](SDL_Texture* picture, bool isGrey, Color c, float alpha) {
    SDL_Texture* t = picture;
    bool stretched = false;
    Uint32 mod = TintOf(c);
    if (prestretch) {
      CachedTexture::CopyKey key{wholeW, wholeH, isGrey, mod, item.flipX, item.flipY};
      if (SDL_Texture* s = texture.scaled(renderer_, key, frame_)) {
        t = s, stretched = true, mod = CachedTexture::kNoTint;
      } else if (key.tint = CachedTexture::kNoTint; SDL_Texture* plain = texture.scaled(renderer_, key, frame_)) {
        t = plain, stretched = true;
      }
    }
    SDL_SetTextureColorMod(t, (mod >> 16) & 0xFF, (mod >> 8) & 0xFF, mod & 0xFF);
    SDL_SetTextureAlphaMod(t, ToByte(alpha));
    if (part && stretched) SDL_RenderCopyF(renderer_, t, &src, &partDst);
    else if (stretched || (angle == 0 && flip == SDL_FLIP_NONE)) SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  };
  // The picture, then its grey copy blended over it by the filter's strength.
  SDL_Texture* grey = tone.grey > 0 ? texture.grey(renderer_) : nullptr;
  if (tone.grey < 1 || !grey) draw(texture.texture(), false, Multiply(color, tone.dim), color.a);
  if (grey) {
    const float l = Tone::Luma(color);
    draw(grey, true, Multiply(Color{l, l, l, 1}, tone.dim), color.a * tone.grey);
  }
}

Uint32 SdlRenderer::TintOf(Color c) {
  return static_cast<Uint32>(ToByte(c.r)) << 16 | static_cast<Uint32>(ToByte(c.g)) << 8 | ToByte(c.b);
}

CachedTexture* SdlRenderer::FileTexture(const SpriteInfo& info, float pixelsPerUnit) {
  const std::string key = info.file.string();
  if (auto it = files_.find(key); it != files_.end()) return it->second ? &it->second : nullptr;
  SDL_Surface* surface = nullptr;
  std::string ext = info.file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  // Only a regular file is opened: a pipe in a picture's place would block the frame for ever.
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(info.file, ec);
  if (!regular) {
    Log("render: cannot load \"" + key + "\": not a regular file");
  } else if (ext == ".svg") {
    // Vector art is rasterised once at twice the catalog's pixel density, so zooming in stays sharp.
    if (SDL_RWops* rw = SDL_RWFromFile(key.c_str(), "rb")) {
      // At most 4096 pixels a side (what every GPU takes as a texture), keeping the aspect.
      constexpr double kMaxSide = 4096;
      const double wd = std::max(1.0, static_cast<double>(info.size.x) * pixelsPerUnit * 2);
      const double hd = std::max(1.0, static_cast<double>(info.size.y) * pixelsPerUnit * 2);
      const double shrink = std::min(1.0, kMaxSide / std::max(wd, hd));
      const int w = std::max(1, static_cast<int>(wd * shrink));
      const int h = std::max(1, static_cast<int>(hd * shrink));
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(key.c_str());
  }
  if (!surface && regular) Log("render: cannot load \"" + key + "\": " + IMG_GetError());
  auto& slot = files_[key] = CachedTexture(renderer_, surface, true);
  return slot ? &slot : nullptr;
}

void SdlRenderer::DrawWorldOverlays(const DrawList& list, double seconds) {
  if (list.rain) {
    // The overcast light is in every world colour already (Tone); here come slanted streaks,
    // each falling at its own speed.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const int count = std::max(40, width_ * height_ / 2600);
    // Lines, not triangles: the software renderer blends a line pixel by pixel, while each
    // translucent triangle goes through a temporary surface.
    SDL_SetRenderDrawColor(renderer_, 205, 220, 240, 120);
    const float slant = 0.28f;
    for (int i = 0; i < count; ++i) {
      const float len = 12 + 18 * Hash01(i * 3 + 1);
      const float speed = 700 + 500 * Hash01(i * 3 + 2);
      const float span = height_ + len;
      const float y = std::fmod(static_cast<float>(Hash01(i * 3) * span + seconds * speed), span) - len;
      const float x = std::fmod(Hash01(i * 7 + 5) * (width_ + height_ * slant) - y * slant, width_ + height_ * slant);
      SDL_RenderDrawLineF(renderer_, x, y, x - len * slant, y + len);
      SDL_RenderDrawLineF(renderer_, x + 1, y, x + 1 - len * slant, y + len);
    }
  }
  // The storm's flashes: the strength is how bright a flash gets, the envelope when it comes.
  if (const float flash = list.stormFlash * StormFlashEnvelope(seconds); flash > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, ToByte(flash));
    SDL_RenderFillRect(renderer_, nullptr);
  }
}

float StormFlashEnvelope(double seconds) {
  // A double flash every 5.3 s: a full one that fades over 0.16 s, then a weaker echo.
  constexpr double kCycle = 5.3;
  const double t = std::fmod(std::max(0.0, seconds), kCycle);
  const auto pulse = [t](double start, double peak) {
    constexpr double kHold = 0.05, kFade = 0.16;
    if (t < start || t >= start + kHold + kFade) return 0.0;
    return t < start + kHold ? peak : peak * (1.0 - (t - start - kHold) / kFade);
  };
  return static_cast<float>(std::max(pulse(0.0, 1.0), pulse(0.30, 0.7)));
}

void SdlRenderer::SetClip(const SDL_Rect* rect) {
  if (!rect && !clipOn_) return;
  if (rect && clipOn_ && SDL_RectEquals(rect, &clip_)) return;
  Flush();
  clipOn_ = rect != nullptr;
  if (rect) clip_ = *rect;
  SDL_RenderSetClipRect(renderer_, rect);
}

void SdlRenderer::Flush() {
  batchHasOther_ = false;
  if (!rects_.empty()) {
    // Bands first: a band run holds only upright opaque hexes, whose bands and caps never cover
    // another cell's, so drawing all bands before all caps looks the same as drawing in order.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    std::size_t i = 0;
    std::vector<SDL_FRect>& same = rectScratch_;
    while (i < rects_.size()) {
      const SDL_Color c = rects_[i].color;
      same.clear();
      for (; i < rects_.size() && std::memcmp(&rects_[i].color, &c, sizeof c) == 0; ++i) same.push_back(rects_[i].rect);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectsF(renderer_, same.data(), static_cast<int>(same.size()));
    }
    rects_.clear();
  }
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  // Opaque batches skip blending: the software renderer then writes spans directly.
  SDL_SetRenderDrawBlendMode(renderer_, batchTranslucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
  batchTranslucent_ = false;
}

}  // namespace fern::sdl
