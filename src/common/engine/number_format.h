#pragma once
// Numbers as text, the same on every machine: "." is always the decimal mark and no digit grouping
// is used, whatever locale the process runs under (files written on one machine must read back on
// another). Floats are written in their shortest form that reads back to the same float.
#include <optional>
#include <string>
#include <string_view>

namespace fern {

std::string FormatFloat(float value);    // "0.67", "3", "-1.5e-07"; "nan"/"inf" for non-finite
std::string FormatInt(long long value);
// The whole text must be the number (no spaces, no trailing characters); otherwise nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace fern
