/*
 * Lays out rich text and copies it to the renderer in two passes: Draw first cuts and wraps the
 * parsed lines into measured runs, then, with the number of lines known, places them in the box
 * and draws their textures. Both passes get fonts from FontFor, which may close fonts it handed
 * out earlier, so a font pointer is for use before the next FontFor call. Textures do not need
 * their font to stay open: TextTexture's cache drops its oldest entries, while Glyph keeps its
 * pictures until the painter is destroyed.
 */
#include "backend/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/sdl/sdl_color_bytes.h"
#include "common/engine/log.h"
#include "common/engine/rich_text.h"

namespace fern::sdl {
namespace {

// The standard places of the fonts the game ships with (Debian's font packages).
std::filesystem::path FindFont(std::initializer_list<const char*> candidates) {
  for (const char* p : candidates) {
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

// Decodes one UTF-8 code point at `i`, advancing `i`; broken bytes decode as themselves.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length, and the loop below appends six bits from each
  // further byte: E4 BD A0 has length 3, starts as 4, becomes 0x13D, then 0x4F60.
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the string is read as one byte, so the loop stays inside `s`
  // and `i` still moves on, which ends the callers' loops.
  if (i + len > s.size()) len = 1;
  char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return c;
}

// Characters that join the emoji before them (variation selector, zero-width joiner, keycap,
// skin tones are inside the emoji block already).
bool JoinsEmoji(char32_t c) { return c == 0xFE0F || c == 0x200D || c == 0x20E3; }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsEmojiCodePoint(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || c == 0x231A || c == 0x231B || (c >= 0x23E9 && c <= 0x23FA);
}

bool IsCjkCodePoint(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
  TTF_Init();  // counted, balanced by TTF_Quit in the destructor
  latinPath_ = FindFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                         "/usr/local/share/fonts/DejaVuSans.ttf"});
  cjkPath_ = FindFont({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                       "/usr/local/share/fonts/wqy-microhei.ttc"});
  emojiPath_ = FindFont({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                         "/usr/local/share/fonts/NotoColorEmoji.ttf"});
}

// The renderer must still exist here, since the cached textures belong to it. Fonts are closed
// before TTF_Quit, because closing one needs the library running.
TextPainter::~TextPainter() {
  glyphs_.clear();
  byKey_.clear();
  lru_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);  // the emoji font among them
  TTF_Quit();
}

TTF_Font* TextPainter::FontFor(Face face, int pixelSize) {
  if (face == Face::Emoji) pixelSize = kEmojiBitmapSize;
  auto key = std::make_pair(static_cast<int>(face), pixelSize);
  // A null entry counts as found too, so a font that failed to open is not tried again on every
  // draw.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Zooming world text could open a font per size; start over rather than grow without bound.
  if (fonts_.size() > 48) {
    for (auto& [k, font] : fonts_)
      if (font && font != emoji_) TTF_CloseFont(font);
    fonts_.clear();
    // The emoji font was left open above and goes back under its own key, so emoji_ stays valid
    // and the destructor still closes it.
    if (emoji_) fonts_[{static_cast<int>(Face::Emoji), kEmojiBitmapSize}] = emoji_;
  }
  const auto& path = face == Face::Latin ? latinPath_ : face == Face::Cjk ? cjkPath_ : emojiPath_;
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && !loggedMissing_[static_cast<int>(face)]) {
    loggedMissing_[static_cast<int>(face)] = true;
    static const char* names[] = {"DejaVu Sans", "WenQuanYi Micro Hei", "Noto Color Emoji"};
    Log(std::string("text: font ") + names[static_cast<int>(face)] + " not available (" +
        (path.empty() ? std::string("not found") : TTF_GetError()) + "); its text is not drawn");
  }
  if (face == Face::Emoji) emoji_ = font;
  fonts_[key] = font;
  return font;
}

// A missing font measures 0, so its runs take no room in the line. Emoji are measured at the
// bitmap size and scaled: at emojiScale 0.25 a picture 136 wide counts as 34.
float TextPainter::Measure(Face face, int pixelSize, const std::string& text, float emojiScale) {
  TTF_Font* font = FontFor(face, pixelSize);
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return face == Face::Emoji ? w * emojiScale : static_cast<float>(w);
}

CachedTexture* TextPainter::TextTexture(Face face, int pixelSize, const std::string& text) {
  if (face == Face::Emoji) pixelSize = kEmojiBitmapSize;
  // Face and size come first and end in ':', so colons in the text cannot make two keys equal:
  // Latin "Hi" at 24 is 0:24:Hi.
  std::string key = std::to_string(static_cast<int>(face)) + ':' + std::to_string(pixelSize) + ':' + text;
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    lru_.splice(lru_.end(), lru_, it->second);
    return &it->second->texture;
  }
  TTF_Font* font = FontFor(face, pixelSize);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  // Emoji keep their surface for the grey copy; white text turns grey through its tint.
  lru_.push_back(Entry{key, CachedTexture(renderer_, surface, face == Face::Emoji)});
  byKey_[key] = std::prev(lru_.end());
  while (lru_.size() > kTextCacheEntries) {
    // The map entry goes first because its key is read from the list node. The new entry sits at
    // the back, so trimming the front cannot take the one about to be returned.
    byKey_.erase(lru_.front().key);
    lru_.pop_front();
  }
  return &lru_.back().texture;
}

CachedTexture* TextPainter::Glyph(const std::string& utf8) {
  if (auto it = glyphs_.find(utf8); it != glyphs_.end()) return it->second ? &it->second : nullptr;
  bool emoji = false, cjk = false;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = NextCodePoint(utf8, i);
    emoji |= IsEmojiCodePoint(c);
    cjk |= IsCjkCodePoint(c);
  }
  const Face face = emoji ? Face::Emoji : cjk ? Face::Cjk : Face::Latin;
  CachedTexture texture;
  if (TTF_Font* font = FontFor(face, 96); font && !utf8.empty()) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}))
      texture = CachedTexture(renderer_, s, true);
  }
  // A failed picture is stored as an empty texture, so the next request gets nullptr from the map
  // without rendering again.
  auto& slot = glyphs_[utf8] = std::move(texture);
  return slot ? &slot : nullptr;
}

void TextPainter::Draw(const DrawItem& item, const PixelBox& box, float pixelSize, const Tone& tone) {
  if (item.text.empty()) return;
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 512);
  TTF_Font* latin = FontFor(Face::Latin, size);
  // Line metrics come from the Latin face whatever the text holds, so without it nothing is drawn,
  // emoji and CJK included.
  if (!latin) return;
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(latin));
  const float lineHeight = static_cast<float>(TTF_FontHeight(latin));
  float emojiScale = 1;
  if (TTF_Font* e = FontFor(Face::Emoji, size)) emojiScale = lineHeight / TTF_FontHeight(e);

  // Pieces that one face can draw, cut further into words (and single CJK characters) for wrapping.
  struct Token { std::string text; Face face; Color color; bool space; };  // space: starts with one
  // Alpha is 1 because item.color.a is multiplied in when drawing; taken here as well, an item at
  // 0.5 would draw its plain text at 0.25.
  const Color base{item.color.r, item.color.g, item.color.b, 1};
  std::vector<std::vector<Run>> lines;
  for (const TextLine& line : ParseRichText(item.text, base)) {
    std::vector<Token> tokens;
    for (const TextSpan& span : line.spans) {
      // Emoji runs vs text runs.
      std::vector<std::pair<std::string, bool>> pieces;
      for (std::size_t i = 0; i < span.text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(span.text, i);
        // A joiner goes with the emoji before it but stays text after text: 0x2764 0xFE0F is one
        // emoji piece, while 0xFE0F after a letter remains in the letter's piece.
        const bool emoji = IsEmojiCodePoint(c) || (JoinsEmoji(c) && !pieces.empty() && pieces.back().second);
        if (pieces.empty() || pieces.back().second != emoji) pieces.push_back({"", emoji});
        pieces.back().first.append(span.text, start, i - start);
      }
      for (auto& [text, emoji] : pieces) {
        if (emoji) {
          tokens.push_back({text, Face::Emoji, span.color, false});
          continue;
        }
        bool cjk = false;
        for (std::size_t i = 0; i < text.size();) cjk |= IsCjkCodePoint(NextCodePoint(text, i));
        const Face face = cjk ? Face::Cjk : Face::Latin;
        // Words keep their trailing spaces; each CJK character may break on its own.
        std::string word;
        bool inSpace = false;
        for (std::size_t i = 0; i < text.size();) {
          const std::size_t start = i;
          const char32_t c = NextCodePoint(text, i);
          const bool space = IsSpace(c);
          // A word ends where spaces give way to other text, or before a CJK character: "ab cd"
          // becomes "ab " and "cd", and "Hi 你好" becomes "Hi ", "你" and "好".
          if ((!space && inSpace) || IsCjkCodePoint(c)) {
            if (!word.empty()) tokens.push_back({word, face, span.color, IsSpace(static_cast<unsigned char>(word[0]))});
            word.clear();
          }
          word.append(text, start, i - start);
          inSpace = space;
          if (IsCjkCodePoint(c)) {
            tokens.push_back({word, face, span.color, false});
            word.clear();
          }
        }
        if (!word.empty()) tokens.push_back({word, face, span.color, IsSpace(static_cast<unsigned char>(word[0]))});
      }
    }
    // Greedy wrapping, then neighbouring tokens of one face and colour become one run.
    std::vector<Run> current;
    float width = 0;
    auto flush = [&] {
      // Runs are measured again after merging, since kerning can make joined text differ from the
      // sum of its tokens.
      for (Run& r : current) r.width = Measure(r.face, size, r.text, emojiScale);
      lines.push_back(std::move(current));
      current.clear();
      width = 0;
    };
    for (const Token& t : tokens) {
      const float w = Measure(t.face, size, t.text, emojiScale);
      // In a box 100 wide with 60 used, a token of 50 starts a new line. An empty line takes any
      // token, so a word wider than the box overflows instead of leaving a blank line above it.
      if (item.wrap && box.w > 0 && width > 0 && width + w > box.w && !t.space) flush();
      if (!current.empty() && current.back().face == t.face && current.back().color == t.color)
        current.back().text += t.text;
      else
        current.push_back({t.text, t.face, t.color, 0});
      width += w;
    }
    // Trailing spaces do not count for alignment.
    if (!current.empty()) {
      auto& last = current.back().text;
      while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.pop_back();
    }
    // This also runs for a line without tokens, so an empty source line still takes up its row.
    flush();
  }

  // The last line counts with its height instead of the skip: 3 lines with skip 20 and height 18
  // make 58, so in a box 100 high the text starts 21 down.
  const float total = lineSkip * (lines.size() - 1) + lineHeight;
  float y = box.y + (box.h - total) * 0.5f;
  for (auto& line : lines) {
    float lineWidth = 0;
    for (const Run& r : line) lineWidth += r.width;
    float x = item.align == TextAlign::Left    ? box.x
              : item.align == TextAlign::Right ? box.x + box.w - lineWidth
                                               : box.x + (box.w - lineWidth) * 0.5f;
    for (const Run& r : line) {
      CachedTexture* tex = r.text.empty() ? nullptr : TextTexture(r.face, size, r.text);
      if (tex && *tex) {
        const float scale = r.face == Face::Emoji ? emojiScale : 1.f;
        const SDL_FRect dst{x, y, tex->width() * scale, tex->height() * scale};
        const float alpha = r.color.a * item.color.a;
        if (r.face == Face::Emoji) {
          // Emoji keep their own colours; grey blends a grey copy over them.
          const Color dim = tone.dim;
          SDL_Texture* grey = tone.grey > 0 ? tex->grey(renderer_) : nullptr;
          SDL_SetTextureColorMod(tex->texture(), ToByte(dim.r), ToByte(dim.g), ToByte(dim.b));
          SDL_SetTextureAlphaMod(tex->texture(), ToByte(alpha));
          // At full grey the coloured picture is skipped, unless no grey copy could be made. In
          // between both are drawn: at 0.5 the grey copy lies over the colours at half the alpha.
          if (tone.grey < 1 || !grey) SDL_RenderCopyF(renderer_, tex->texture(), nullptr, &dst);
          if (grey) {
            SDL_SetTextureColorMod(grey, ToByte(dim.r), ToByte(dim.g), ToByte(dim.b));
            SDL_SetTextureAlphaMod(grey, ToByte(alpha * std::min(tone.grey, 1.f)));
            SDL_RenderCopyF(renderer_, grey, nullptr, &dst);
          }
        } else {
          const Color c = tone.Apply(r.color);
          SDL_SetTextureColorMod(tex->texture(), ToByte(c.r), ToByte(c.g), ToByte(c.b));
          SDL_SetTextureAlphaMod(tex->texture(), ToByte(alpha));
          SDL_RenderCopyF(renderer_, tex->texture(), nullptr, &dst);
        }
      }
      x += r.width;
    }
    y += lineSkip;
  }
}

}  // namespace fern::sdl
