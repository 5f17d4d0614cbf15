// A batch that replaces its file whole: the new content is the batch's keys alone, written in one
// atomic replace; a failed write or an unreadable file leaves the old file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/engine/key_value_store.h"
#include "common/engine/log.h"

namespace fern {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReplacingBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("fern-replace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    previous = SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    SetLogSink(previous);
    fs::remove_all(folder);
  }
  fs::path folder;
  std::vector<std::string> logged;
  LogSink previous;
};

TEST_F(ReplacingBatch, TheBatchBecomesTheWholeFile) {
  KeyValueStore store(folder);
  ASSERT_TRUE(store.SaveInt("slot.txt", "old", 1));
  ASSERT_TRUE(store.SaveInt("slot.txt", "kept", 2));
  KeyValueBatch batch = store.BeginBatch("slot.txt");
  batch.PutInt("kept", 3);
  batch.PutText("tile0", "True;False");
  batch.PutFloat("cameraPosX", 36.0f);
  ASSERT_TRUE(batch.CommitReplacingFile());
  EXPECT_EQ(batch.pendingCount(), 0u);
  const KeyValueCache file = store.Cache("slot.txt");
  EXPECT_FALSE(file.KeyExists("old"));
  EXPECT_EQ(file.LoadInt("kept", 0), 3);
  EXPECT_EQ(file.LoadText("tile0", ""), "True;False");
  EXPECT_EQ(file.size(), 3u);
  // Read back through a fresh store, as the next run of the game does.
  EXPECT_EQ(KeyValueStore(folder).LoadInt("slot.txt", "kept", 0), 3);
}

TEST_F(ReplacingBatch, AFailedReplaceKeepsTheOldFile) {
  KeyValueStore store(folder);
  ASSERT_TRUE(store.SaveInt("slot.txt", "turnCounter", 7));
  const std::string before = ReadAll(folder / "slot.txt");
  for (KeyValueStore::WriteStep step : {KeyValueStore::WriteStep::Create, KeyValueStore::WriteStep::Write,
                                        KeyValueStore::WriteStep::Sync, KeyValueStore::WriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    store.SetWriteFaultForTesting([step](KeyValueStore::WriteStep s) { return s == step; });
    KeyValueBatch batch = store.BeginBatch("slot.txt");
    batch.PutInt("turnCounter", 8);
    EXPECT_FALSE(batch.CommitReplacingFile());
    EXPECT_EQ(batch.pendingCount(), 1u);
    EXPECT_EQ(ReadAll(folder / "slot.txt"), before);
    EXPECT_EQ(store.LoadInt("slot.txt", "turnCounter", 0), 7);
  }
  store.SetWriteFaultForTesting(nullptr);

  // A "file" that cannot be read is not replaced, and a name with a path is refused.
  fs::create_directories(folder / "odd.txt");
  KeyValueBatch odd = store.BeginBatch("odd.txt");
  odd.PutInt("a", 1);
  EXPECT_FALSE(odd.CommitReplacingFile());
  EXPECT_TRUE(fs::is_directory(folder / "odd.txt"));
  KeyValueBatch outside = store.BeginBatch("../slot.txt");
  outside.PutInt("a", 1);
  EXPECT_FALSE(outside.CommitReplacingFile());
}

}  // namespace
}  // namespace fern
