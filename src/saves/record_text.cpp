// The shared text form of saved records: splitting, and numbers in the "C" form through
// <charconv>, which ignores the locale by definition.
#include "saves/record_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace fern::saves {

// The result has one field more than the record has separators, so it is never empty: "a;;b" gives
// "a", "" and "b", and "a;" gives "a" and "". The readers' field counts rely on this, since an
// empty field still holds its place.
std::vector<std::string_view> SplitFields(std::string_view record, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = record.find(separator, start);
    if (end == std::string_view::npos) {
      fields.push_back(record.substr(start));
      return fields;
    }
    fields.push_back(record.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops without an error at the first character it cannot use, so "12x" yields 12 and
  // only the end check refuses it. A number past the int range comes back as an error.
  if (error != std::errc() || end != last || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  if (error != std::errc() || end != last || text.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool ParseBool(std::string_view text) { return text == "True"; }

void AppendInt(std::string& out, int value) {
  // The longest int, -2147483648, takes 11 characters, so the conversion always fits and its error
  // code needs no check.
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendBool(std::string& out, bool value) { out += value ? "True" : "False"; }

void AppendFixed2(std::string& out, float value) {
  // A float's fixed form can be long (3e38 has 39 digits before the mark).
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec == std::errc()) out.append(buffer, result.ptr);
  else out += "0.00";
}

void AppendShortest(std::string& out, float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec == std::errc()) out.append(buffer, result.ptr);
  else out += "0";
}

void AppendText(std::string& out, std::string_view text) {
  // The replacement is one way: "A;B" is saved as "A B" and reads back with the space.
  for (char c : text) out += (c == kFieldSeparator || c == kListSeparator) ? ' ' : c;
}

void AppendIntList(std::string& out, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += kListSeparator;
    AppendInt(out, values[i]);
  }
}

std::vector<int> ParseIntList(std::string_view text) {
  std::vector<int> values;
  if (text.empty()) return values;
  // A skipped entry leaves no gap: "3,x,5" gives 3 and 5, so the entries after a bad one move
  // forward.
  for (std::string_view entry : SplitFields(text, kListSeparator))
    if (std::optional<int> v = ParseInt(entry)) values.push_back(*v);
  return values;
}

}  // namespace fern::saves
