/*
 * Both directions go through the charconv functions, and the two parsers share ParseWhole, which
 * strips a plus sign and then demands that the number reach the end of the text.
 */
#include "common/engine/number_format.h"

#include <charconv>
#include <system_error>

namespace fern {
namespace {

// from_chars rejects a leading '+', which people do write by hand; "+-1" stays refused.
bool StripPlus(std::string_view& text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  return !text.empty();
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  if (!StripPlus(text)) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Two refusals: ec is set when no number starts the text or it does not fit T ("3000000000" as
  // int), and an early end means leftovers, as in "12px", where parsing stops at the 'p'.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatFloat(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string FormatInt(long long value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

}  // namespace fern
