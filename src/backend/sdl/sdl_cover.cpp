// CoverMask: the frame's hidden pixels as one bit each, row by row.
#include "backend/sdl/sdl_cover.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace fern::sdl {
namespace {

constexpr int kWordBits = 64;

// The bits [a, b) of word w (a, b in frame pixels, the word holding [64 w, 64 w + 64)).
std::uint64_t WordRange(int w, int a, int b) {
  const int lo = std::max(a - w * kWordBits, 0), hi = std::min(b - w * kWordBits, kWordBits);
  if (lo >= hi) return 0;
  const std::uint64_t upTo = hi == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
  return upTo & ~((std::uint64_t{1} << lo) - 1);
}

}  // namespace

std::vector<RowSpan> RowSpansOf(const void* pixels, int width, int height, int pitch) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(height, 0)));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
    RowSpan& span = rows[static_cast<std::size_t>(y)];
    int first = -1, last = -1, runStart = -1, bestBegin = 0, bestEnd = 0;
    for (int x = 0; x <= width; ++x) {
      const std::uint32_t alpha = x < width ? row[x] >> 24 : 0;
      if (alpha > 0) {
        if (first < 0) first = x;
        last = x;
      }
      if (alpha == 255) {
        if (runStart < 0) runStart = x;
      } else if (runStart >= 0) {
        if (x - runStart > bestEnd - bestBegin) bestBegin = runStart, bestEnd = x;
        runStart = -1;
      }
    }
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
  words_ = (width_ + kWordBits - 1) / kWordBits;
  bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(height_), 0);
}

bool CoverMask::RowFull(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  for (int w = a / kWordBits; w * kWordBits < b; ++w) {
    const std::uint64_t want = WordRange(w, a, b);
    if ((row[w] & want) != want) return false;
  }
  return true;
}

int CoverMask::FirstClear(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  for (int w = a / kWordBits; w * kWordBits < b; ++w)
    if (const std::uint64_t clear = ~row[w] & WordRange(w, a, b)) return w * kWordBits + std::countr_zero(clear);
  return b;
}

int CoverMask::LastClear(int y, int a, int b) const {
  const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
  for (int w = (b - 1) / kWordBits; w >= 0 && (w + 1) * kWordBits > a; --w)
    if (const std::uint64_t clear = ~row[w] & WordRange(w, a, b))
      return w * kWordBits + kWordBits - 1 - std::countl_zero(clear);
  return a - 1;
}

bool CoverMask::Covered(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  for (int y = y0; y < y1 && x0 < x1; ++y)
    if (!RowFull(y, x0, x1)) return false;
  return true;
}

void CoverMask::Mark(int x, int y, const std::vector<RowSpan>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int fy = y + static_cast<int>(r);
    if (fy < 0 || fy >= height_) continue;
    const int a = std::max(x + rows[r].solidBegin, 0), b = std::min(x + rows[r].solidEnd, width_);
    if (a >= b) continue;
    std::uint64_t* row = &bits_[static_cast<std::size_t>(fy) * static_cast<std::size_t>(words_)];
    for (int w = a / kWordBits; w * kWordBits < b; ++w) row[w] |= WordRange(w, a, b);
  }
}

bool CoverMask::Uncovered(int x, int y, const std::vector<RowSpan>& rows, PixelRect& part) const {
  int left = 1 << 30, right = -1, top = -1, bottom = -1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int fy = y + static_cast<int>(r);
    if (fy < 0 || fy >= height_) continue;
    const int a = std::max(x + rows[r].inkBegin, 0), b = std::min(x + rows[r].inkEnd, width_);
    if (a >= b) continue;
    const int first = FirstClear(fy, a, b);
    if (first >= b) continue;
    left = std::min(left, first);
    right = std::max(right, LastClear(fy, a, b));
    if (top < 0) top = fy;
    bottom = fy;
  }
  if (top < 0) return false;
  part = {left - x, top - y, right - left + 1, bottom - top + 1};
  return true;
}

}  // namespace fern::sdl
