// SdlRenderer's layer pass (see sdl_layer.h): finds the frame's long run of plain pictures, makes
// its picture once the run has stood for a frame, mends only what changed since (a swelling
// cloud), and draws the picture in the run's place.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "backend/sdl/sdl_color_bytes.h"
#include "backend/sdl/sdl_renderer.h"

namespace fern::sdl {
namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool Inside(const SDL_Rect& r, int w, int h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

}  // namespace

void SdlRenderer::SetLayerPass(bool on, std::size_t minItems) {
  layer_.enabled = on;
  layer_.minItems = std::max<std::size_t>(minItems, 1);
  layer_.Forget();
}

void SdlRenderer::PlanLayer(const Camera& view, const SpriteCatalog& catalog, const DrawList& list, float ppu,
                            const Tone& tone) {
  layer_.active = false;
  if (!layer_.enabled || tone.grey > 0) {
    layer_.Forget();
    return;
  }
  // Whether a sprite is a picture from a file, kept by id: the run is looked for every frame.
  auto fromFile = [&](Sprite sprite) {
    const int id = sprite.id();
    if (id < 0 || id > 1 << 20) return false;
    const auto i = static_cast<std::size_t>(id);
    if (i >= fileSprite_.size()) fileSprite_.resize(i + 1, -1);
    if (fileSprite_[i] < 0) {
      const SpriteInfo* info = catalog.Find(sprite);
      fileSprite_[i] = info && info->source == SpriteInfo::Source::File;
    }
    return fileSprite_[i] == 1;
  };
  const auto [begin, end] = LongestPlainRun(list, fromFile);
  // Large pictures cost their pixels whichever way they are drawn, and a swelling one costs its
  // neighbours' again when the picture is mended: the pass pays for runs of small ones only.
  double area = 0;
  for (std::size_t i = begin; i < end; ++i) area += std::fabs(list.items[i].size.x * list.items[i].size.y);
  const bool small = end > begin && area * ppu * ppu <= RunLayer::kMaxMeanArea * static_cast<double>(end - begin);
  // The pieces lie where the camera that made the picture puts them, so that a still camera gets
  // every pixel the items would give, and a moving one a picture that moves along by whole pixels.
  // A camera come to rest a fraction of a pixel away gets the picture made again, on its pixels.
  const Vec2 now{view.position.x, view.position.y};
  const bool cameraStill = layer_.haveCamera && now == layer_.lastCamera;
  layer_.lastCamera = now;
  layer_.haveCamera = true;
  if (layer_.haveMade && cameraStill) {
    const float dx = (layer_.camera.x - now.x) * ppu, dy = (layer_.camera.y - now.y) * ppu;
    if (std::fabs(dx - std::round(dx)) > 1e-3f || std::fabs(dy - std::round(dy)) > 1e-3f) layer_.haveMade = false;
  }
  const Vec2 camera = layer_.haveMade ? layer_.camera : now;
  if (end - begin < layer_.minItems || !small || !LayerPieces(catalog, list, begin, end, camera, ppu, tone)) {
    layer_.Forget();
    return;
  }
  RunLayer::Shape& shape = layerShape_;  // kept from frame to frame: no allocation once grown
  shape.sprites.clear();
  for (std::size_t i = begin; i < end; ++i) shape.sprites.push_back(list.items[i].sprite.id());
  shape.ppu = ppu;
  shape.width = width_;
  shape.height = height_;
  shape.light = tone.dim;

  if (layer_.haveMade && !(shape == layer_.made)) layer_.haveMade = false;
  if (!layer_.haveMade) {
    // A run that keeps changing (a zoom, a pan past the edge of the view) is drawn item by item.
    const bool stood = layer_.haveLast && shape == layer_.last;
    std::swap(layer_.last, shape);
    layer_.haveLast = true;
    layer_.camera = camera;
    if (!stood || !MakeLayerPicture()) return;
    layer_.made = layer_.last;
    layer_.haveMade = true;
  } else if (!MendLayerPicture()) {
    layer_.haveMade = false;
    return;
  }
  layer_.begin = begin;
  layer_.end = end;
  layer_.x = layer_.left + static_cast<int>(std::lround((layer_.camera.x - view.position.x) * ppu));
  layer_.y = layer_.top + static_cast<int>(std::lround((view.position.y - layer_.camera.y) * ppu));
  layer_.active = true;
}

bool SdlRenderer::LayerPieces(const SpriteCatalog& catalog, const DrawList& list, std::size_t begin, std::size_t end,
                              Vec2 camera, float ppu, const Tone& tone) {
  layerPieces_.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const fern::DrawItem& item = list.items[i];
    const SpriteInfo* info = catalog.Find(item.sprite);
    if (!info) return false;
    bool keepAspect = false;
    CachedTexture* texture = TextureOf(item, *info, catalog, keepAspect);
    if (!texture || !*texture) return false;
    const Color color = Multiply(item.color, info->color);
    const Box box{width_ * 0.5f + (item.center.x - camera.x) * ppu, height_ * 0.5f - (item.center.y - camera.y) * ppu,
                  item.size.x * ppu, item.size.y * ppu};
    const SDL_FRect dst = CopyRect(*texture, box, keepAspect);
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    // A picture drawn at its own size comes straight from its file, not from a stretched copy.
    if (!Prestretched(*texture, dst, item)) return false;
    LayerPiece piece;
    piece.at = {static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};  // as the renderer puts it
    piece.alpha = ToByte(color.a);
    if (color.a > 0 && w > 0 && h > 0) {
      const CachedTexture::CopyKey key{w, h, false, TintOf(Multiply(color, tone.dim)), item.flipX, item.flipY};
      piece.copy = texture->scaledSurface(renderer_, key, frame_);
      if (!piece.copy) return false;  // too many tints: SDL would tint this one as it draws
    }
    layerPieces_.push_back(piece);
  }
  return true;
}

bool SdlRenderer::MakeLayerPicture() {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const LayerPiece& p : layerPieces_) {
    if (!p.copy) continue;
    left = std::min(left, p.at.x), top = std::min(top, p.at.y);
    right = std::max(right, p.at.x + p.at.w), bottom = std::max(bottom, p.at.y + p.at.h);
  }
  if (left > right) return false;
  left -= RunLayer::kMargin, top -= RunLayer::kMargin;
  right += RunLayer::kMargin, bottom += RunLayer::kMargin;
  if (right - left > RunLayer::kMaxSide || bottom - top > RunLayer::kMaxSide) return false;
  if (!layer_.picture.Clear(right - left, bottom - top)) return false;
  layer_.left = left;
  layer_.top = top;
  layer_.pieces = layerPieces_;
  layer_.opaque.Reset(right - left, bottom - top);
  SortIntoSquares();
  return Repaint({0, 0, right - left, bottom - top});
}

bool SdlRenderer::MendLayerPicture() {
  SDL_Surface* into = layer_.picture.surface();
  if (!into || layerPieces_.size() != layer_.pieces.size()) return false;
  // What changed, as rectangles of the picture: where each changed piece was and now is.
  layerDirty_.clear();
  long area = 0;
  for (std::size_t i = 0; i < layerPieces_.size(); ++i) {
    const LayerPiece &now = layerPieces_[i], &was = layer_.pieces[i];
    if (now == was) continue;
    SDL_Rect r = Union(was.at, now.at);
    r.x -= layer_.left;
    r.y -= layer_.top;
    if (!Inside(r, into->w, into->h)) return false;  // grown past the margin: made again
    layerDirty_.push_back(r);
    area += static_cast<long>(r.w) * r.h;
  }
  if (layerDirty_.empty()) return true;
  if (area * 3 > static_cast<long>(into->w) * into->h) return MakeLayerPicture();
  layer_.pieces = layerPieces_;
  SortIntoSquares();
  for (const SDL_Rect& r : layerDirty_)
    if (!Repaint(r)) return false;
  return true;
}

void SdlRenderer::SortIntoSquares() {
  const SDL_Surface* into = layer_.picture.surface();
  constexpr int kSquare = RunLayer::kSquare;
  layer_.squaresX = (into->w + kSquare - 1) / kSquare;
  layer_.squaresY = (into->h + kSquare - 1) / kSquare;
  layer_.squares.resize(static_cast<std::size_t>(layer_.squaresX) * static_cast<std::size_t>(layer_.squaresY));
  for (auto& square : layer_.squares) square.clear();
  for (std::size_t i = 0; i < layer_.pieces.size(); ++i) {
    const LayerPiece& p = layer_.pieces[i];
    if (!p.copy) continue;
    const int x0 = std::max(0, (p.at.x - layer_.left) / kSquare), y0 = std::max(0, (p.at.y - layer_.top) / kSquare);
    const int x1 = std::min(layer_.squaresX - 1, (p.at.x - layer_.left + p.at.w - 1) / kSquare);
    const int y1 = std::min(layer_.squaresY - 1, (p.at.y - layer_.top + p.at.h - 1) / kSquare);
    for (int sy = y0; sy <= y1; ++sy)
      for (int sx = x0; sx <= x1; ++sx)
        layer_.squares[static_cast<std::size_t>(sy * layer_.squaresX + sx)].push_back(static_cast<std::uint32_t>(i));
  }
}

bool SdlRenderer::Repaint(const SDL_Rect& rect) {
  SDL_Surface* into = layer_.picture.surface();
  SDL_FillRect(into, &rect, 0);
  // The pieces over the rectangle, from the squares it touches, in run order.
  constexpr int kSquare = RunLayer::kSquare;
  layerNear_.clear();
  const int x0 = std::max(0, rect.x / kSquare), y0 = std::max(0, rect.y / kSquare);
  const int x1 = std::min(layer_.squaresX - 1, (rect.x + rect.w - 1) / kSquare);
  const int y1 = std::min(layer_.squaresY - 1, (rect.y + rect.h - 1) / kSquare);
  for (int sy = y0; sy <= y1; ++sy)
    for (int sx = x0; sx <= x1; ++sx) {
      const auto& square = layer_.squares[static_cast<std::size_t>(sy * layer_.squaresX + sx)];
      layerNear_.insert(layerNear_.end(), square.begin(), square.end());
    }
  std::sort(layerNear_.begin(), layerNear_.end());
  layerNear_.erase(std::unique(layerNear_.begin(), layerNear_.end()), layerNear_.end());
  for (const std::uint32_t i : layerNear_) {
    const LayerPiece& p = layer_.pieces[i];
    const SDL_Rect at{p.at.x - layer_.left, p.at.y - layer_.top, p.at.w, p.at.h};
    if (SDL_HasIntersection(&at, &rect)) BlendOverPremultiplied(p.copy, p.alpha, into, at.x, at.y, rect);
  }
  Unpremultiply(into, rect);
  layer_.opaque.SetFrom(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h,
                        [&](int x, int y) { return OpaqueAt(into, x, y); });
  return layer_.picture.Upload(renderer_, rect);
}

void SdlRenderer::DrawLayerPicture() {
  Flush();
  SetClip(nullptr);
  const SDL_Rect at{layer_.x, layer_.y, layer_.picture.width(), layer_.picture.height()};
  SDL_RenderCopy(renderer_, layer_.picture.texture(), nullptr, &at);
}

}  // namespace fern::sdl
