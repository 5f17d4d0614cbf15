// SdlRenderer's cover pass: before drawing, the world items are walked from the last one back,
// so each learns what the opaque pictures above it hide (see CoverMask). A stretched copy knows
// its rows exactly, so it is both cut to its part in view and, when drawn fully opaque, marks what
// it hides; anything else is left out only when its whole box is hidden.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "backend/sdl/sdl_color_bytes.h"
#include "backend/sdl/sdl_renderer.h"

namespace fern::sdl {
namespace {

// Shapes and rasterised edges may reach past their box by a pixel; this keeps the test safe.
constexpr float kEdge = 2;

}  // namespace

// Small enough to stay in the cache: it grows with the hexes actually met, not with the list.
void SdlRenderer::HexSet::Clear() {
  if (slots_.empty()) slots_.assign(1024, Slot{});
  if (++stamp_ == 0) {  // the stamps wrapped: start over
    std::fill(slots_.begin(), slots_.end(), Slot{});
    stamp_ = 1;
  }
  bits_ = std::countr_zero(slots_.size());
  count_ = 0;
}

void SdlRenderer::HexSet::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  bits_ = std::countr_zero(slots_.size());
  for (const Slot& slot : old)
    if (slot.stamp == stamp_) slots_[Find(slot.key)] = slot;
}

bool SdlRenderer::HexSet::Pack(const HexCorners& h, Key& key) {
  int k = 0;
  for (const float f : {h.x0, h.x1, h.xm, h.top, h.bottom, h.y0, h.y1}) {
    if (!(f >= -32768.f && f <= 32767.f)) return false;
    key.at[k++] = static_cast<std::int16_t>(f);
  }
  return true;
}

std::size_t SdlRenderer::HexSet::Find(const Key& key) const {
  // The corners mixed in, then the top bits of a Fibonacci product pick the slot.
  std::uint64_t v = 0;
  for (const std::int16_t c : key.at)
    v = (v ^ static_cast<std::uint16_t>(c)) * 0xFF51AFD7ED558CCDull, v ^= v >> 33;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ull) >> (64 - bits_));; i = (i + 1) & mask)
    if (slots_[i].stamp != stamp_ || slots_[i].key == key) return i;
}

bool SdlRenderer::HexSet::Contains(const HexCorners& h) const {
  Key key;
  return Pack(h, key) && slots_[Find(key)].stamp == stamp_;
}

bool SdlRenderer::HexSet::Insert(const HexCorners& h) {
  Key key;
  if (!Pack(h, key)) return true;  // not kept: nothing is ever hidden under it
  if (2 * (count_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[Find(key)];
  if (slot.stamp == stamp_) return false;
  slot = {key, stamp_};
  ++count_;
  return true;
}

void SdlRenderer::PlanCover(const Camera& view, const SpriteCatalog& catalog, const DrawList& list, float ppu,
                            const Tone& tone) {
  shown_.assign(list.items.size(), Shown{});
  coverStats_ = {};
  if (!coverPass_) return;
  cover_.Reset(width_, height_);
  laterHexes_.Clear();
  // An item whose box (turned about its centre when it is turned) is wholly hidden.
  auto boxHidden = [&](float cx, float cy, float w, float h, float rotation) {
    float hx = 0.5f * std::fabs(w), hy = 0.5f * std::fabs(h);
    if (rotation != 0) hx = hy = hx + hy;
    return cover_.Covered(static_cast<int>(std::floor(cx - hx - kEdge)), static_cast<int>(std::floor(cy - hy - kEdge)),
                          static_cast<int>(std::ceil(cx + hx + kEdge)), static_cast<int>(std::ceil(cy + hy + kEdge)));
  };

  for (std::size_t i = list.items.size(); i-- > 0;) {
    if (layer_.active && i >= layer_.begin && i < layer_.end) {  // drawn as one picture
      if (i == layer_.end - 1) cover_.MarkFrom(layer_.opaque, layer_.x, layer_.y);
      continue;
    }
    const fern::DrawItem& source = list.items[i];
    if (source.screenSpace || source.kind == DrawKind::Text) continue;  // a text's extent is its own
    const fern::DrawItem item = Placed(source, view, ppu);
    const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
    if (OffScreen(item) || fill <= 0) continue;
    Shown& shown = shown_[i];
    const Box box{item.center.x, item.center.y, item.size.x, item.size.y};
    if (!item.sprite) {
      if (item.kind == DrawKind::Rect) shown.hidden = boxHidden(box.cx, box.cy, box.w, box.h, item.rotationDegrees);
      coverStats_.hidden += shown.hidden;
      continue;
    }
    const SpriteInfo* info = catalog.Find(item.sprite);
    if (!info) continue;
    const Color color = Multiply(item.color, info->color);
    if (info->source == SpriteInfo::Source::Shape) {
      // A ground hex under another with the same corners (a cell's layers) is drawn over whole.
      const bool banded = info->shape == "hex" && item.rotationDegrees == 0 && box.w > 0 && box.h > 0 &&
                          ToByte(tone.Apply(color).a) == 255;
      if (banded) {
        const HexCorners corners = SnapHex(box);
        const bool whole = item.clip.w <= 0 && fill >= 1;  // else it hides nothing itself
        if (whole ? !laterHexes_.Insert(corners) : laterHexes_.Contains(corners)) {
          shown.hidden = true;
          ++coverStats_.hidden;
          continue;
        }
      }
      shown.hidden = boxHidden(box.cx, box.cy, box.w, box.h, item.rotationDegrees);
      coverStats_.hidden += shown.hidden;
      continue;
    }
    bool keepAspect = false;
    CachedTexture* texture = TextureOf(item, *info, catalog, keepAspect);
    if (!texture || !*texture || color.a <= 0) continue;
    const SDL_FRect dst = CopyRect(*texture, box, keepAspect);
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const std::vector<RowSpan>* rows = nullptr;
    if (Prestretched(*texture, dst, item) && w > 0 && h > 0) {
      // The copy DrawTexture draws first (the grey one only when the filter is full), in its tint.
      const bool greyOnly = tone.grey >= 1 && texture->grey(renderer_) != nullptr;
      const float l = Tone::Luma(color);
      CachedTexture::CopyKey key{w, h, greyOnly, TintOf(Multiply(greyOnly ? Color{l, l, l, 1} : color, tone.dim)),
                                 item.flipX, item.flipY};
      rows = texture->scaledRows(renderer_, key, frame_);
      if (!rows) {
        key.tint = CachedTexture::kNoTint;
        rows = texture->scaledRows(renderer_, key, frame_);
      }
    }
    if (!rows) {
      shown.hidden = boxHidden(dst.x + 0.5f * dst.w, dst.y + 0.5f * dst.h, dst.w, dst.h, item.rotationDegrees);
      coverStats_.hidden += shown.hidden;
      continue;
    }
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);  // where the renderer puts it
    PixelRect part;
    if (!cover_.Uncovered(x, y, *rows, part)) {
      shown.hidden = true;
      ++coverStats_.hidden;
      continue;
    }
    if (part.x > 0 || part.y > 0 || part.w < w || part.h < h) {
      shown.part = true;
      shown.rect = part;
      ++coverStats_.cut;
    }
    // The grey copy over the picture keeps it opaque where it was.
    if (item.clip.w <= 0 && fill >= 1 && ToByte(color.a) == 255) cover_.Mark(x, y, *rows);
  }
}

}  // namespace fern::sdl
