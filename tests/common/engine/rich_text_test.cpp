#include "common/engine/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace fern {
namespace {

constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};

// One line as "text@#RRGGBBAA|text@..." so a table can state spans and colours at a glance.
std::string Describe(const std::vector<TextLine>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += " / ";
    for (std::size_t k = 0; k < lines[i].spans.size(); ++k) {
      const auto& s = lines[i].spans[k];
      if (k) out += "|";
      char hex[16];
      std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", static_cast<int>(std::lround(s.color.r * 255)),
                    static_cast<int>(std::lround(s.color.g * 255)), static_cast<int>(std::lround(s.color.b * 255)),
                    static_cast<int>(std::lround(s.color.a * 255)));
      out += s.text + "@" + hex;
    }
  }
  return out;
}

struct Case {
  const char* input;
  const char* spans;  // Describe() of the result with kBase
  const char* plain;  // StripRichText
};

class RichTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTable, ParsesAndStrips) {
  const Case& c = GetParam();
  EXPECT_EQ(Describe(ParseRichText(c.input, kBase)), c.spans) << c.input;
  EXPECT_EQ(StripRichText(c.input), c.plain) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTable,
    ::testing::Values(
        Case{"plain", "plain@808080FF", "plain"},
        Case{"", "", ""},
        Case{"a <color=#FF0000>red</color> b", "a @808080FF|red@FF0000FF| b@808080FF", "a red b"},
        Case{"<color=#00FF0080>half</color>", "half@00FF0080", "half"},
        Case{"<color=00ff00>lower</color>x", "lower@00FF00FF|x@808080FF", "lowerx"},
        // Nesting restores the outer colour, then the base.
        Case{"<color=#FF0000>r<color=#00FF00>g</color>r</color>b", "r@FF0000FF|g@00FF00FF|r@FF0000FF|b@808080FF",
             "rgrb"},
        // A colour left open runs to the end, across lines.
        Case{"<color=#FF0000>a\nb", "a@FF0000FF / b@FF0000FF", "a\nb"},
        // Both kinds of line break; an empty line in between and at the end.
        Case{"one\\ntwo\n\nthree\\n", "one@808080FF / two@808080FF /  / three@808080FF / ", "one\ntwo\n\nthree\n"},
        // Broken or unknown tags are text.
        Case{"<b>bold</b>", "<b>bold</b>@808080FF", "<b>bold</b>"},
        Case{"<color=#FF00>x", "<color=#FF00>x@808080FF", "<color=#FF00>x"},
        Case{"<color=#GG0000>x", "<color=#GG0000>x@808080FF", "<color=#GG0000>x"},
        Case{"<color=FF000080>x", "<color=FF000080>x@808080FF", "<color=FF000080>x"},
        Case{"<color=red>x", "<color=red>x@808080FF", "<color=red>x"},
        Case{"stray </color> close", "stray </color> close@808080FF", "stray </color> close"},
        Case{"a < b <color=#FF0000", "a < b <color=#FF0000@808080FF", "a < b <color=#FF0000"},
        Case{"back\\slash", "back\\slash@808080FF", "back\\slash"},
        Case{"<color=#FF0000>ü中</color>", "ü中@FF0000FF", "ü中"}));

TEST(RichText, TagAlphaFollowsTheBaseAlpha) {
  const auto lines = ParseRichText("<color=#FF0000>x</color>y", Color{1, 1, 1, 0.5f});
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].spans.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].spans[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(lines[0].spans[0].color.r, 1.f);
  EXPECT_FLOAT_EQ(lines[0].spans[1].color.a, 0.5f);
}

}  // namespace
}  // namespace fern
