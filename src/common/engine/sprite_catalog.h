#pragma once
// SpriteCatalog: what every sprite name looks like, read from content/art/manifest.json:
//   { "pixelsPerUnit": 100,
//     "sprites": {
//       "ground_grass": { "shape": "hex", "color": "#6FA04A", "size": [1.0, 1.1547] },
//       "dino_raptor":  { "glyph": "🦖", "size": [0.8, 0.8] },
//       "tree_pine":    { "file": "trees/pine.svg", "size": [0.9, 1.2], "pivot": [0.5, 0.1] } } }
// "shape" is one of the procedural shapes the renderer draws ("hex", "hexOutline", "rect",
// "circle", "ring"); "glyph" is a pictogram of the colour emoji font (or any text); "file" is a PNG or
// SVG under content/art. Size is in world units; pivot is the point of the picture (0..1 from the
// bottom-left) that sits on the object's position, the centre by default.
// An optional "clips" member names frame animations for the Animator (animator.h):
//   "clips": { "caveman_stand": { "frames": ["caveman_stand_0", "caveman_stand_1"], "fps": 8,
//                                 "loop": true, "next": "" } }
// "next" names the clip a non-looping clip goes on to when it ends ("" or absent: it holds its last
// frame).
//
// Loading a second manifest adds to what is there (a name given again is replaced). A broken entry
// or field is skipped or takes its default; all problems of one file are reported in one log line.
// Numbers are bounded: sizes above 0 up to 4096 units, pivots within -100..100, "fps" and
// "pixelsPerUnit" above 0 up to 1000; a number past its bound is a broken field (a broken
// "pixelsPerUnit" a broken file). Only a regular file is read: a pipe or a folder in the manifest's
// place is refused at once.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/engine/math.h"
#include "common/engine/sprite.h"

namespace fern {

struct SpriteInfo {
  enum class Source { Shape, Glyph, File };
  Source source = Source::Shape;
  std::string shape = "rect";   // Source::Shape
  std::string glyph;            // Source::Glyph
  std::filesystem::path file;   // Source::File, absolute once loaded
  Color color = Color::White(); // the picture's own colour (shapes and glyph tint)
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
};

struct SpriteClipInfo {
  std::vector<Sprite> frames;
  float framesPerSecond = 12;
  bool loop = true;
  std::string next;             // for a clip that does not loop: what plays after it
};

class SpriteCatalog {
 public:
  // Reads a manifest; on a missing or broken file logs one line, keeps what it had, returns false.
  bool Load(const std::filesystem::path& manifest);
  const SpriteInfo* Find(Sprite sprite) const;
  // The size to draw a sprite at: its catalog size, or 1 x 1 for a sprite the catalog lacks.
  Vec2 SizeOf(Sprite sprite) const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::unordered_map<int, SpriteInfo>& all() const { return sprites_; }
  const SpriteClipInfo* FindClip(std::string_view name) const;

 private:
  float pixelsPerUnit_ = 100;
  std::unordered_map<int, SpriteInfo> sprites_;  // by Sprite id
  std::unordered_map<std::string, SpriteClipInfo> clips_;
};

}  // namespace fern
