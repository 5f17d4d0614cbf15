#pragma once
// The layer pass of the software renderer: a long run of plain pictures on one sorting layer (the
// map's fog, thousands of clouds when the whole map is in view) is drawn into one picture of its
// own once the run has stood still for a frame, and that picture is drawn in the run's place for
// as long as the run stays as it was: the same pictures at the same world places, sizes, colours
// and mirroring, at the same zoom, on the same frame size, under the same light. Where a few
// pictures change (a swelling cloud, a fading one), only the rectangles they cover are made again.
// The camera may move meanwhile: the picture moves with it, by whole pixels, and is made again
// where the camera comes to rest, so a still view gets the pixels the pictures themselves give.
//
// The picture is made the way the pictures land on the frame: each blended over the ones before
// it, in order, but onto a clear picture, keeping its colours multiplied by their cover. They are
// divided back once, so that the picture blended over the frame gives what blending each picture
// over the frame gives, to a level or two of rounding (and a picture may sit a pixel off where the
// camera has moved by a fraction of a pixel). The picture's fully opaque pixels hide what lies
// under them in the cover pass, as each picture's own would.
//
// A run qualifies when it has at least `minItems` consecutive world items on one sorting layer,
// each a picture from a file, unturned, unclipped, wholly filled and not wholly transparent, drawn
// from a stretched copy, small on the frame (large pictures cost their pixels either way), and the
// grey filter is off. A run whose items come and go or whose zoom changes (a zoom, a pan past the
// edge of the view) is drawn item by item, as without the pass; so is any frame of a run whose
// picture cannot be made.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "backend/sdl/sdl_cover.h"
#include "common/engine/draw_list.h"

namespace fern::sdl {

// Whether an item may be part of a layer run, as far as the item alone tells.
bool PlainForLayer(const DrawItem& item);

// [begin, end) of the longest run of consecutive plain world items on one sorting layer whose
// sprites `fromFile(sprite)` says are pictures from files; the first such run on a tie; begin ==
// end when there is none.
template <class FromFile>
std::pair<std::size_t, std::size_t> LongestPlainRun(const DrawList& list, FromFile&& fromFile) {
  auto plain = [&](const DrawItem& item) { return PlainForLayer(item) && fromFile(item.sprite); };
  std::size_t bestBegin = 0, bestEnd = 0;
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n;) {
    if (!plain(list.items[i])) {
      ++i;
      continue;
    }
    const int rank = list.items[i].sortingLayerRank;
    std::size_t j = i + 1;
    while (j < n && list.items[j].sortingLayerRank == rank && plain(list.items[j])) ++j;
    if (j - i > bestEnd - bestBegin) bestBegin = i, bestEnd = j;
    i = j;
  }
  return {bestBegin, bestEnd};
}

// Blends the ARGB8888 picture `from` (plain colours), its alpha scaled by `alpha`, over the
// ARGB8888 picture `onto`, whose colours are kept multiplied by their alpha, with from's top-left
// pixel on (x, y); only inside `clip` (in onto's pixels). Exact to the rounding of each byte, so
// an opaque pixel stays opaque whatever is blended over it.
void BlendOverPremultiplied(const SDL_Surface* from, Uint8 alpha, SDL_Surface* onto, int x, int y,
                            const SDL_Rect& clip);
// Divides the colours of such a picture inside `rect` by their alpha again.
void Unpremultiply(SDL_Surface* surface, const SDL_Rect& rect);
// Whether pixel (x, y) of an ARGB8888 picture is fully opaque.
bool OpaqueAt(const SDL_Surface* surface, int x, int y);

// An owned surface and the texture made of it.
class LayerPicture {
 public:
  LayerPicture() = default;
  LayerPicture(const LayerPicture&) = delete;
  LayerPicture& operator=(const LayerPicture&) = delete;
  ~LayerPicture() { Reset(); }

  // A clear surface of w x h (the one held when it has that size), or nullptr.
  SDL_Surface* Clear(int w, int h);
  // Puts the surface's pixels inside `rect` into the texture, made (and filled whole) when the
  // size is new; false when it fails.
  bool Upload(SDL_Renderer* renderer, const SDL_Rect& rect);
  SDL_Surface* surface() const { return surface_; }
  void Reset();
  SDL_Texture* texture() const { return texture_; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
};

// One item of the run as the layer's picture holds it: its stretched copy, in its tint, where the
// renderer would put it with the camera where it stood when the picture was made, so that a camera
// moving over a still run changes nothing here.
struct LayerPiece {
  SDL_Surface* copy = nullptr;
  SDL_Rect at{};
  Uint8 alpha = 255;
  bool operator==(const LayerPiece& o) const {
    return copy == o.copy && alpha == o.alpha && at.x == o.at.x && at.y == o.at.y && at.w == o.at.w && at.h == o.at.h;
  }
};

// The pass's state from frame to frame.
struct RunLayer {
  static constexpr std::size_t kMinItems = 256;
  // The largest mean size of the run's pictures, in pixels (about 32 x 32): the map's clouds when
  // the whole map is in view, not at the zooms a player plays at.
  static constexpr double kMaxMeanArea = 1024;
  // A picture larger than this on either side is not made (a run spread far off the frame).
  static constexpr int kMaxSide = 4096;
  // Room left around the pieces when the picture is made, for pictures that swell a little.
  static constexpr int kMargin = 8;
  bool enabled = true;
  std::size_t minItems = kMinItems;

  // What the run was last frame: its sprites in order and the frame they were drawn on. A picture
  // is made only for a run that stood so for a frame, and kept while it stays so.
  struct Shape {
    std::vector<int> sprites;
    float ppu = 0;
    int width = 0, height = 0;
    Color light;
    bool operator==(const Shape&) const = default;
  };
  Shape last, made;
  bool haveLast = false, haveMade = false;
  std::vector<LayerPiece> pieces;  // as the picture holds them
  LayerPicture picture;
  Vec2 camera;            // where the camera stood when the picture was made
  Vec2 lastCamera;        // and where it stood last frame
  bool haveCamera = false;
  int left = 0, top = 0;  // the picture's top-left pixel on the frame, with the camera there
  CoverMask opaque;  // the picture's fully opaque pixels
  // The pieces by the squares of the picture they touch, kSquare pixels a side, in run order.
  static constexpr int kSquare = 64;
  int squaresX = 0, squaresY = 0;
  std::vector<std::vector<std::uint32_t>> squares;

  // This frame: the items [begin, end) are drawn as the picture, its top-left pixel on (x, y).
  bool active = false;
  std::size_t begin = 0, end = 0;
  int x = 0, y = 0;

  // Forgets the run and its picture.
  void Forget() { haveLast = haveMade = active = false; }
};

}  // namespace fern::sdl
