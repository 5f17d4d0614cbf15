#pragma once
// SdlRenderer: draws one frame's DrawList onto an SDL_Renderer, in list order.
//
// World items go through the camera (pixels per unit = output height / (2 x orthographic size),
// y up); screen items are in pixels. Consecutive procedural shapes ("hex", "hexOutline", "rect",
// "circle", "ring") are collected into one SDL_RenderGeometry call, which is what keeps a map of
// thousands of cells cheap even on the software renderer. Glyph sprites are rendered once from
// the fonts and file sprites loaded once with SDL_image; both are drawn as tinted textures.
// The camera filters apply to the world part of the frame only (the UI canvas sits above them):
// grayscale mixes every world colour towards its grey (shapes by their vertex colours, textures
// by a grey copy blended over them); rain dims every world colour to an overcast light (free,
// where a darkening overlay would cost a full-screen blend) and draws its streaks after the last
// world item, followed by the storm flash.
//
// On the software renderer the frame is first walked from its last world item back (see
// CoverMask): what later opaque pictures hide wholly is not drawn, and a stretched copy is drawn
// only over the rectangle of it still in view. On the map's fog that is most of what lies under
// the clouds and most of each cloud's overlap with the next; the picture is the same. A long run
// of still pictures on one layer (the fog over the whole map) is drawn from one picture of the
// run, made once (see sdl_layer.h).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/sdl/sdl_cover.h"
#include "backend/sdl/sdl_layer.h"
#include "backend/sdl/sdl_text.h"
#include "backend/sdl/sdl_texture.h"
#include "common/engine/camera.h"
#include "common/engine/draw_list.h"
#include "common/engine/sprite_catalog.h"

namespace fern::sdl {

// How much of a storm's flash shows at a time in seconds, 0..1: a double flash every few seconds
// and nothing between (the camera's storm-flash strength scales it).
float StormFlashEnvelope(double seconds);

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears to the camera's background and draws `list`; does not present. `seconds` drives the
  // rain animation. The camera's viewport is taken from the renderer's real output size.
  void Draw(const Camera& camera, const SpriteCatalog& catalog, const DrawList& list, double seconds);

  // The cover pass (on by default; software renderer only). Off, every item is drawn in full:
  // tests and benchmarks compare the two.
  void SetCoverPass(bool on) { coverPass_ = on; }
  // What the last frame's cover pass left out: items not drawn, and copies drawn in part.
  struct CoverStats { int hidden = 0, cut = 0; };
  CoverStats lastCoverStats() const { return coverStats_; }

  // The layer pass (on by default; software renderer only; see sdl_layer.h). Off, a long run of
  // pictures is drawn one by one, as every other item is. `minItems` is the shortest run it takes.
  void SetLayerPass(bool on, std::size_t minItems = RunLayer::kMinItems);
  // Forgets the layer's picture but not its run: the next frame makes the picture again.
  void ForgetLayerPicture() { layer_.haveMade = false; }
  // How many items the last frame drew as the layer's picture (0: none).
  std::size_t lastLayerItems() const { return layer_.active ? layer_.end - layer_.begin : 0; }

  TextPainter& text() { return text_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct Box { float cx, cy, w, h; };  // pixels, centre
  // What the cover pass found for one world item.
  struct Shown {
    bool hidden = false;  // wholly under later opaque pictures
    bool part = false;    // only `rect` (in the stretched copy's pixels) is in view
    PixelRect rect;
  };
  static fern::DrawItem Placed(const fern::DrawItem& item, const Camera& view, float ppu);
  // An upright opaque hex on the software renderer: its whole-pixel corners (see AddShape). Two
  // hexes with the same corners fill the same pixels.
  struct HexCorners {
    float x0, x1, xm, top, bottom, y0, y1;
    bool operator==(const HexCorners&) const = default;
  };
  // The hexes met so far in one cover pass: an open-addressed table, emptied by a new stamp. The
  // corners are kept as 16-bit pixels, so a slot takes 16 bytes and the map's table stays in the
  // cache; a hex with a corner past that range is never kept (it is then simply drawn).
  class HexSet {
   public:
    void Clear();
    bool Insert(const HexCorners& h);            // false when it was there already
    bool Contains(const HexCorners& h) const;
   private:
    struct Key {
      std::int16_t at[7];
      bool operator==(const Key&) const = default;
    };
    static bool Pack(const HexCorners& h, Key& key);
    std::size_t Find(const Key& key) const;  // its slot, or the free one where it would go
    void Grow();
    struct Slot { Key key{}; std::uint16_t stamp = 0; };
    std::vector<Slot> slots_;
    std::uint16_t stamp_ = 0;
    int bits_ = 6;  // log2 of the slots
    std::size_t count_ = 0;
  };
  static HexCorners SnapHex(const Box& box);
  static Uint32 TintOf(Color c);  // 0xRRGGBB as the renderer modulates with it
  static SDL_FRect CopyRect(const CachedTexture& texture, const Box& box, bool keepAspect);
  bool OffScreen(const fern::DrawItem& item) const;  // placed item, wholly outside the frame
  // Whether DrawTexture draws the item from a copy stretched (and mirrored) beforehand.
  bool Prestretched(const CachedTexture& texture, const SDL_FRect& dst, const fern::DrawItem& item) const;
  void PlanCover(const Camera& view, const SpriteCatalog& catalog, const DrawList& list, float ppu, const Tone& tone);
  void PlanLayer(const Camera& view, const SpriteCatalog& catalog, const DrawList& list, float ppu, const Tone& tone);
  // This frame's pieces of the run [begin, end) into layerPieces_; false when one has none.
  bool LayerPieces(const SpriteCatalog& catalog, const DrawList& list, std::size_t begin, std::size_t end, Vec2 camera,
                   float ppu, const Tone& tone);
  bool MakeLayerPicture();  // the whole picture, from layerPieces_
  bool MendLayerPicture();  // only where layerPieces_ differ from the picture's
  bool Repaint(const SDL_Rect& rect);  // a rectangle of the picture, from its pieces
  void SortIntoSquares();              // the picture's pieces, by the squares they touch
  void DrawLayerPicture();
  CachedTexture* TextureOf(const fern::DrawItem& item, const SpriteInfo& info, const SpriteCatalog& catalog, bool& keepAspect);
  void DrawItem(const fern::DrawItem& item, const SpriteCatalog& catalog, float ppu, const Tone& tone);
  void AddShape(const std::string& shape, const Box& box, float rotationDegrees, Color color);
  void DrawTexture(CachedTexture& texture, const Box& box, const fern::DrawItem& item, Color color,
                   const Tone& tone, bool keepAspect);
  void DrawWorldOverlays(const DrawList& list, double seconds);
  void SetClip(const SDL_Rect* rect);
  void Flush();
  CachedTexture* FileTexture(const SpriteInfo& info, float pixelsPerUnit);

  SDL_Renderer* renderer_;
  bool software_ = false;  // SDL's own software renderer: some shapes take cheaper paths
  int width_ = 0, height_ = 0;
  TextPainter text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool batchTranslucent_ = false;
  // Middle bands of upright opaque hexes (software renderer), drawn before the batch's triangles.
  struct Band { SDL_FRect rect; SDL_Color color; };
  std::vector<Band> rects_;
  std::vector<SDL_FRect> rectScratch_;
  bool batchHasOther_ = false;  // the batch holds shapes other than banded hexes
  bool clipOn_ = false;
  SDL_Rect clip_{};
  std::unordered_map<std::string, CachedTexture> files_;  // by path; empty when it failed to load
  std::unordered_map<int, CachedTexture*> fileBySprite_;   // the same, by sprite id: no path per draw
  unsigned frame_ = 0;                                     // counts Draw calls, to age stretched copies
  std::unordered_set<int> reportedMissing_;                // sprite ids logged once
  bool coverPass_ = true;
  CoverStats coverStats_;
  CoverMask cover_;
  HexSet laterHexes_;  // upright opaque hexes drawn whole, met so far by the cover pass
  std::vector<Shown> shown_;      // by world item, from PlanCover
  RunLayer layer_;
  std::vector<LayerPiece> layerPieces_;  // this frame's run, compared with the layer's
  RunLayer::Shape layerShape_;           // and its shape
  std::vector<SDL_Rect> layerDirty_;
  std::vector<std::uint32_t> layerNear_;
  std::vector<signed char> fileSprite_;  // by sprite id: 1 a picture from a file, 0 not, -1 not asked yet
  const Shown* drawing_ = nullptr;  // the item DrawTexture is drawing, when planned
};

}  // namespace fern::sdl
