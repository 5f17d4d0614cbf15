// CoverMask: the frame's hidden pixels as one bit each, row by row.
#include "backend/sdl/sdl_cover.h"

#include <algorithm>
#include <bit>

namespace fern::sdl {
namespace {

constexpr int kWordBits = 64;

// The words a half-open pixel range [a, b) touches (a < b), with the masks of its first and last.
struct Words {
  int first, last;
  std::uint64_t firstMask, lastMask;  // equal to each other's intersection when first == last
  // The range needs a < b. For [60, 70) the words are 0 and 1: the first mask holds bits 60 to 63,
  // the last one bits 0 to 5. Using b - 1 keeps a range that ends at 64 inside word 0.
  Words(int a, int b)
      : first(a / kWordBits), last((b - 1) / kWordBits),
        firstMask(~std::uint64_t{0} << (a % kWordBits)),
        lastMask(~std::uint64_t{0} >> (kWordBits - 1 - (b - 1) % kWordBits)) {
    // Within one word both ends must hold: [3, 6) leaves just bits 3, 4 and 5.
    if (first == last) firstMask = lastMask = firstMask & lastMask;
  }
  std::uint64_t Mask(int w) const { return w == first ? firstMask : w == last ? lastMask : ~std::uint64_t{0}; }
};

}  // namespace

std::vector<RowSpan> RowSpansOf(const void* pixels, int width, int height, int pitch) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(height, 0)));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
    RowSpan& span = rows[static_cast<std::size_t>(y)];
    int first = -1, last = -1, runStart = -1, bestBegin = 0, bestEnd = 0;
    // The loop goes one step past the row with alpha 0, which closes a solid run that reaches the
    // right edge.
    for (int x = 0; x <= width; ++x) {
      const std::uint32_t alpha = x < width ? row[x] >> 24 : 0;
      if (alpha > 0) {
        if (first < 0) first = x;
        last = x;
      }
      if (alpha == 255) {
        if (runStart < 0) runStart = x;
      } else if (runStart >= 0) {
        // Only a strictly longer run replaces the best, so the first of equal runs stays. With
        // opaque pixels at 2 to 4 and 7 to 11, the row keeps [7, 12), and the shorter run is never
        // marked as cover.
        if (x - runStart > bestEnd - bestBegin) bestBegin = runStart, bestEnd = x;
        runStart = -1;
      }
    }
    // The spans are 16 bits wide, so a picture's columns must stay within 32767.
    span.solidBegin = static_cast<std::int16_t>(bestBegin);
    span.solidEnd = static_cast<std::int16_t>(bestEnd);
    if (first >= 0) {
      span.inkBegin = static_cast<std::int16_t>(first);
      span.inkEnd = static_cast<std::int16_t>(last + 1);
    }
  }
  return rows;
}

void CoverMask::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rounded up to whole words: a width of 130 takes 3, leaving 62 spare bits at the end of each
  // row.
  words_ = (width_ + kWordBits - 1) / kWordBits;
  bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(height_), 0);
}

bool CoverMask::RowFull(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  const Words words(a, b);
  for (int w = words.first; w <= words.last; ++w) {
    const std::uint64_t want = words.Mask(w);
    if ((row[w] & want) != want) return false;
  }
  return true;
}

int CoverMask::FirstClear(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  const Words words(a, b);
  // A set bit in `clear` is an uncovered pixel inside the range, and the lowest one in the first
  // such word is the answer.
  for (int w = words.first; w <= words.last; ++w)
    if (const std::uint64_t clear = ~row[w] & words.Mask(w)) return w * kWordBits + std::countr_zero(clear);
  return b;
}

int CoverMask::LastClear(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  const Words words(a, b);
  // Same search from the right: if the highest clear pixel in a word is bit 5, 58 zeros lead it
  // and 63 - 58 gives 5 back.
  for (int w = words.last; w >= words.first; --w)
    if (const std::uint64_t clear = ~row[w] & words.Mask(w))
      return w * kWordBits + kWordBits - 1 - std::countl_zero(clear);
  return a - 1;
}

bool CoverMask::Covered(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  // A box with nothing left after the clamping skips the loop and counts as covered.
  for (int y = y0; y < y1 && x0 < x1; ++y)
    if (!RowFull(y, x0, x1)) return false;
  return true;
}

void CoverMask::MarkSpan(int y, int a, int b) {
  if (y < 0 || y >= height_) return;
  a = std::max(a, 0), b = std::min(b, width_);
  // Rows without a solid run arrive here with a == b, which Words cannot take.
  if (a >= b) return;
  std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  const Words words(a, b);
  for (int w = words.first; w <= words.last; ++w) row[w] |= words.Mask(w);
}

void CoverMask::MarkFrom(const CoverMask& other, int x, int y) {
  // Whole words of the other mask land on one or two words here.
  const int shift = ((x % kWordBits) + kWordBits) % kWordBits;
  // Taking the shift off first makes the division exact for negative x as well: x = -10 gives
  // shift 54 and word -1, where plain division would give word 0.
  const int firstWord = (x - shift) / kWordBits;
  for (int r = 0; r < other.height_; ++r) {
    const int fy = y + r;
    if (fy < 0 || fy >= height_) continue;
    const std::uint64_t* from = &other.bits_[static_cast<std::size_t>(r) * static_cast<std::size_t>(other.words_)];
    std::uint64_t* row = &bits_[static_cast<std::size_t>(fy) * static_cast<std::size_t>(words_)];
    for (int w = 0; w < other.words_; ++w) {
      const std::uint64_t bits = from[w];
      if (bits == 0) continue;
      const int at = firstWord + w;
      if (at >= 0 && at < words_) row[at] |= bits << shift;
      // The bits pushed out of the first word go on into the next, and a word at -1 can still
      // reach word 0 this way. A shift of 0 must be left out, since shifting a 64-bit value by 64
      // is undefined.
      if (shift != 0 && at + 1 >= 0 && at + 1 < words_) row[at + 1] |= bits >> (kWordBits - shift);
    }
  }
}

void CoverMask::Mark(int x, int y, const std::vector<RowSpan>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    MarkSpan(y + static_cast<int>(r), x + rows[r].solidBegin, x + rows[r].solidEnd);
}

bool CoverMask::Uncovered(int x, int y, const std::vector<RowSpan>& rows, PixelRect& part) const {
  // `top` below 0 means that no uncovered pixel has been found yet; `left` starts beyond any frame
  // so that the first find replaces it.
  int left = 1 << 30, right = -1, top = -1, bottom = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int fy = y + static_cast<int>(r);
    if (fy < 0 || fy >= height_) continue;
    const int a = std::max(x + rows[r].inkBegin, 0), b = std::min(x + rows[r].inkEnd, width_);
    if (a >= b) continue;
    const int first = FirstClear(fy, a, b);
    // A row that is hidden throughout does not stretch the rectangle, though hidden rows between
    // two visible ones stay inside it.
    if (first >= b) continue;
    left = std::min(left, first);
    right = std::max(right, LastClear(fy, a, b));
    if (top < 0) top = fy;
    bottom = fy;
  }
  if (top < 0) return false;
  // From frame to picture pixels; right and bottom are inclusive, hence the + 1. A picture at x =
  // 100 seen from 110 to 119 gives x 10 and width 10.
  part = {left - x, top - y, right - left + 1, bottom - top + 1};
  return true;
}

}  // namespace fern::sdl
