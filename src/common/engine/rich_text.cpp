#include "common/engine/rich_text.h"

#include <cctype>
#include <optional>

namespace fern {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "RRGGBB" or "RRGGBBAA" (without '#').
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// One piece of the text as the scanner sees it.
struct Token {
  enum Kind { Text, Newline, Open, Close } kind;
  std::string_view text;  // Text: the characters; Open/Close: the whole tag as written
  Color color;            // Open
};

// Walks the text and hands out tokens. Closing tags are only tokens when a colour is open, so a
// stray </color> is shown as written; the caller keeps that depth in step by reporting opens.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  // The next token; false at the end. `openDepth` is how many colours are open now.
  bool Next(int openDepth, Token& out) {
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '\n') {
      ++pos_;
      out = {Token::Newline, {}, {}};
      return true;
    }
    if (c == '\\' && pos_ + 1 < s_.size() && s_[pos_ + 1] == 'n') {
      pos_ += 2;
      out = {Token::Newline, {}, {}};
      return true;
    }
    if (c == '<') {
      if (auto tag = TryTag(openDepth)) {
        out = *tag;
        return true;
      }
    }
    // Plain text up to the next character that may start something else. A '<' that did not
    // make a tag is taken as text by itself.
    std::size_t end = pos_ + 1;
    while (end < s_.size() && s_[end] != '<' && s_[end] != '\n' && s_[end] != '\\') ++end;
    out = {Token::Text, s_.substr(pos_, end - pos_), {}};
    pos_ = end;
    return true;
  }

 private:
  std::optional<Token> TryTag(int openDepth) {
    const std::size_t close = s_.find('>', pos_);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view whole = s_.substr(pos_, close - pos_ + 1);
    const std::string_view inner = whole.substr(1, whole.size() - 2);
    if (EqualsNoCase(inner, "/color")) {
      if (openDepth == 0) return std::nullopt;
      pos_ = close + 1;
      return Token{Token::Close, whole, {}};
    }
    constexpr std::string_view kOpen = "color=";
    if (inner.size() <= kOpen.size() || !EqualsNoCase(inner.substr(0, kOpen.size()), kOpen))
      return std::nullopt;
    std::string_view value = inner.substr(kOpen.size());
    const bool hash = value.front() == '#';
    if (hash) value.remove_prefix(1);
    // Without '#' only the six-digit form is accepted.
    if (!hash && value.size() != 6) return std::nullopt;
    auto color = ParseHexColor(value);
    if (!color) return std::nullopt;
    pos_ = close + 1;
    return Token{Token::Open, whole, *color};
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

// A tag's colour is taken as written, except that its alpha is scaled by the base alpha: a text
// faded out by a tween fades its coloured words with it.
std::vector<TextLine> ParseRichText(std::string_view text, Color base) {
  std::vector<TextLine> lines(1);
  std::vector<Color> stack{base};
  Scanner scanner(text);
  Token t{};
  auto append = [&](std::string_view piece) {
    auto& spans = lines.back().spans;
    if (!spans.empty() && spans.back().color == stack.back())
      spans.back().text += piece;
    else
      spans.push_back({std::string(piece), stack.back()});
  };
  while (scanner.Next(static_cast<int>(stack.size()) - 1, t)) {
    switch (t.kind) {
      case Token::Text: append(t.text); break;
      case Token::Newline: lines.emplace_back(); break;
      case Token::Open: {
        Color c = t.color;
        c.a *= base.a;
        stack.push_back(c);
        break;
      }
      case Token::Close: stack.pop_back(); break;
    }
  }
  return lines;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  Scanner scanner(text);
  Token t{};
  int depth = 0;
  while (scanner.Next(depth, t)) {
    switch (t.kind) {
      case Token::Text: out += t.text; break;
      case Token::Newline: out += '\n'; break;
      case Token::Open: ++depth; break;
      case Token::Close: --depth; break;
    }
  }
  return out;
}

}  // namespace fern
