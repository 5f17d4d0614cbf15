#pragma once
// CoverMask: which pixels of the frame are already hidden under opaque pictures drawn later, so
// the software renderer can leave out what no one would see.
//
// The frame is walked from its last world item to its first: an item whose whole box is covered
// is not drawn at all, a picture whose rows are known is cut down to the part still in view, and
// then the item's own fully opaque pixels join the mask for the items below it. Nothing here draws;
// a pixel is marked only where a picture is known to be fully opaque, so what the frame shows is
// exactly what drawing every item in order would show. Boxes are half-open pixel ranges; parts off
// the frame count as covered (nothing is drawn there).
#include <algorithm>
#include <cstdint>
#include <vector>

namespace fern::sdl {

// One row of a picture at its drawn size, in its own pixels: [solidBegin, solidEnd) is its longest
// run of fully opaque pixels, [inkBegin, inkEnd) the span from its first to its last visible one.
// An empty run has begin == end.
struct RowSpan {
  std::int16_t solidBegin = 0, solidEnd = 0;
  std::int16_t inkBegin = 0, inkEnd = 0;
};

// The rows of an ARGB8888 picture (`pitch` in bytes), as above.
std::vector<RowSpan> RowSpansOf(const void* pixels, int width, int height, int pitch);

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class CoverMask {
 public:
  // Clears the mask for a frame of width x height pixels.
  void Reset(int width, int height);

  // True when every pixel of [x0, x1) x [y0, y1) on the frame is covered.
  bool Covered(int x0, int y0, int x1, int y1) const;
  // Marks the opaque runs of a picture whose top-left pixel lands on (x, y).
  void Mark(int x, int y, const std::vector<RowSpan>& rows);
  // Marks what `other` marks, with its top-left pixel on (x, y).
  void MarkFrom(const CoverMask& other, int x, int y);
  // Sets the pixels of [x0, x1) x [y0, y1) to whether `opaque(x, y)` says they are.
  template <class Opaque>
  void SetFrom(int x0, int y0, int x1, int y1, Opaque&& opaque) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
      std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
      for (int x = x0; x < x1; ++x) {
        const std::uint64_t bit = std::uint64_t{1} << (x % 64);
        if (opaque(x, y)) row[x / 64] |= bit;
        else row[x / 64] &= ~bit;
      }
    }
  }
  // The smallest rectangle, in the picture's own pixels, holding every visible pixel of the picture
  // at (x, y) that is not covered yet; false when none is left.
  bool Uncovered(int x, int y, const std::vector<RowSpan>& rows, PixelRect& part) const;

 private:
  // Bits [a, b) of row y, clamped to the frame by the callers.
  bool RowFull(int y, int a, int b) const;
  int FirstClear(int y, int a, int b) const;  // b when none
  int LastClear(int y, int a, int b) const;   // a - 1 when none
  void MarkSpan(int y, int a, int b);         // [a, b) of row y; what lies off the frame is ignored
  int width_ = 0, height_ = 0, words_ = 0;
  std::vector<std::uint64_t> bits_;  // row by row, bit x of word x / 64
};

}  // namespace fern::sdl
