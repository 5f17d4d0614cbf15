/*
 * Gives tests scratch files and a captured log; the folder name joins process id, suite and test
 * name, so tests running in parallel processes do not clear each other's files.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards, and a log capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/engine/log.h"

namespace fern::testing {

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + "_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
  // Names of parameterised tests contain slashes, which would otherwise split the name into nested
  // folders.
  for (char& c : name)
    if (c == '/') c = '_';
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Collects log lines while alive.
class LogCapture {
 public:
  // The sink holds this object's address, which is why copying is deleted; the previous sink is
  // kept so the destructor can put it back.
  LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { SetLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

}  // namespace fern::testing
