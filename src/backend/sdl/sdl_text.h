#pragma once
// TextPainter: rich text and pictograms through SDL_ttf.
//
// Three faces: DejaVu Sans for Latin text, WenQuanYi Micro Hei for any piece with Chinese (or other
// CJK) characters, Noto Color Emoji for pictograms. SDL_ttf has no font fallback, so every line is
// cut into pieces that one face can draw: emoji runs and text runs, and a text run takes the CJK face
// when it holds a CJK character. The colour emoji face has one bitmap size (109 px) and renders
// only with the Blended functions; its pieces are rendered at that size and scaled to the line.
// Text is rendered white and tinted when drawn, so one texture serves every colour and fade; the
// textures are kept in a least-recently-used cache keyed by (face, pixel size, text).
// Missing fonts: one log line each, and the text they would draw is skipped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/sdl/sdl_texture.h"
#include "common/engine/draw_list.h"

namespace fern::sdl {

struct PixelBox {
  float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
};

enum class Face { Latin, Cjk, Emoji };

bool IsEmojiCodePoint(char32_t c);
bool IsCjkCodePoint(char32_t c);

class TextPainter {
 public:
  static constexpr int kEmojiBitmapSize = 109;
  static constexpr std::size_t kTextCacheEntries = 512;

  explicit TextPainter(SDL_Renderer* renderer);
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;
  ~TextPainter();

  // Draws `item.text` into `box` at `pixelSize` (the size of an em in pixels), tinted by
  // `item.color`, through the camera filters' `tone` (world texts; Tone{} for the interface).
  void Draw(const DrawItem& item, const PixelBox& box, float pixelSize, const Tone& tone);
  // A single picture for a "glyph" sprite, rendered once at a large size and cached; nullptr when
  // no face can draw it.
  CachedTexture* Glyph(const std::string& utf8);
  std::size_t cachedTexts() const { return lru_.size(); }

 private:
  struct Run {
    std::string text;
    Face face;
    Color color;
    float width = 0;
  };
  TTF_Font* FontFor(Face face, int pixelSize);
  float Measure(Face face, int pixelSize, const std::string& text, float emojiScale);
  CachedTexture* TextTexture(Face face, int pixelSize, const std::string& text);

  SDL_Renderer* renderer_;
  std::filesystem::path latinPath_, cjkPath_, emojiPath_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (face, size); null: failed to open
  TTF_Font* emoji_ = nullptr;
  bool loggedMissing_[3] = {false, false, false};
  std::unordered_map<std::string, CachedTexture> glyphs_;
  // Least recently used first.
  struct Entry { std::string key; CachedTexture texture; };
  std::list<Entry> lru_;
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
};

}  // namespace fern::sdl
