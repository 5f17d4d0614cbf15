#pragma once
// One-line diagnostics to standard error. Tests can capture the lines through a sink.
#include <functional>
#include <string_view>

namespace fern {

void Log(std::string_view line);
// Replaces where lines go (nullptr: standard error again). Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace fern
