#pragma once
// Rich text: the colour tags the game's texts carry. Accepted: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=RRGGBB> and </color> (nested tags restore the outer colour), and "\n" or a real newline
// between lines. Anything else, an unknown or broken tag included, is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/math.h"

namespace fern {

struct TextSpan {
  std::string text;        // UTF-8, no newlines
  Color color;
};

struct TextLine {
  std::vector<TextSpan> spans;
};

// Splits `text` into lines of coloured spans; `base` is the colour outside any tag. A tag's alpha
// is multiplied by base's alpha, so a text faded out fades its coloured words with it.
std::vector<TextLine> ParseRichText(std::string_view text, Color base);
// The text without its tags, lines joined by '\n'.
std::string StripRichText(std::string_view text);

}  // namespace fern
