/*
 * Checks number-to-text conversion in both directions: floats come out short yet parse back to the
 * identical value, and parsing rejects any text it cannot use in full.
 */
#include "common/engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fern {
namespace {

TEST(NumberFormat, FloatsAreShortAndReadBackExactly) {
  struct Case { float value; const char* text; };
  const Case cases[] = {{0.67f, "0.67"}, {3.0f, "3"}, {-1234.5f, "-1234.5"}, {0.1f, "0.1"},
                        {1e-7f, "1e-07"}, {16777216.0f, "16777216"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(ParseFloat(c.text), c.value) << c.text;
  }
  // The extremes, and a value with no short decimal form, must survive exactly.
  for (float v : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 1.0f / 3})
    EXPECT_EQ(ParseFloat(FormatFloat(v)), v);
}

TEST(NumberFormat, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt("-7"), -7);
  EXPECT_EQ(ParseFloat("+0.5"), 0.5f);
  // 99999999999 is well formed but too large for an int.
  for (const char* bad : {"", "+", "+-1", " 1", "1 ", "1,5", "0x10", "abc", "99999999999"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"", "1,5", "1.5x", ".", "-"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  // Below the int minimum, so formatting needs a wider integer.
  EXPECT_EQ(FormatInt(-9000000000LL), "-9000000000");
}

}  // namespace
}  // namespace fern
