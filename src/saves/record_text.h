#pragma once
// The text form every saved record shares. A record is one line of fields joined by ';' (none at
// the end, no escaping); a list field joins its entries with ','; an empty list is the empty text.
// Booleans are "True" / "False", and only exactly "True" reads as true. Numbers are written and read
// in the "C" form whatever the machine's locale ("36.00", never "36,00"): integers plain decimal,
// the two-decimal fixed form, and the shortest form that reads back to the same float.
//
// Readers never throw and never read past the text: a number that does not parse (empty, stray
// characters, out of the int range) gives no value, and the caller decides what that means.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::saves {

inline constexpr char kFieldSeparator = ';';
inline constexpr char kListSeparator = ',';

// The fields of a record, as views into `record` (which must outlive them). "" is one empty field.
std::vector<std::string_view> SplitFields(std::string_view record, char separator = kFieldSeparator);

// The whole text is one integer (an optional leading '-', digits, inside the int range).
std::optional<int> ParseInt(std::string_view text);
// The whole text is one finite decimal number ("36.00", "-1.5", "7").
std::optional<float> ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);  // exactly "True"

void AppendInt(std::string& out, int value);
void AppendBool(std::string& out, bool value);
void AppendFixed2(std::string& out, float value);   // "36.00"
void AppendShortest(std::string& out, float value);  // "100", "99.5"
// A text field as it is, except that the two separators, which would split the record, become
// spaces (as the rename field does when a name is committed).
void AppendText(std::string& out, std::string_view text);
void AppendIntList(std::string& out, const std::vector<int>& values);
// The entries of a list that parse as integers, in order; the others are skipped.
std::vector<int> ParseIntList(std::string_view text);

}  // namespace fern::saves
