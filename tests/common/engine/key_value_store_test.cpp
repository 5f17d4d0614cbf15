/*
 * Exercises KeyValueStore against real files in a scratch folder. Most cases save through one
 * store, then check what a load returns, which bytes and file names are left on disk, and how many
 * log lines were written. Damage is planted by writing the file directly, and failing disk steps
 * are simulated through the store's write-fault hook. The fixture owns the folder and captures the
 * log, so a test must clear the captured lines itself before counting them again. Locale and
 * environment cases change process-wide state and put it back before they end.
 */
#include "common/engine/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "common/engine/log.h"

namespace fern {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, which the byte-for-byte comparisons rely on. A file that
// cannot be opened reads as an empty string, so a missing file and an empty one look the same
// here.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The stream closes when the function returns, so the bytes are there for
// the store to read on the caller's next line. The text is written by its length, so embedded zero
// bytes survive.
void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Directory iteration has no promised order, so the names are sorted to let two listings be
// compared with ==.
std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test an empty folder and its own log capture. The folder name joins the process id
// and the test name, so test processes running side by side do not share files.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("fern_kv_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an earlier run that was killed could carry the
    // same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The sink appends a copy of each line, since a string_view does not own its characters. It
    // captures this, so it must not outlive the fixture.
    previousSink_ = SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    // The earlier sink goes back first, so that nothing logged later reaches the log_ of a
    // destroyed fixture.
    SetLogSink(previousSink_);
    fs::remove_all(folder_);
  }
  fs::path folder_;
  std::vector<std::string> log_;
  LogSink previousSink_;
};

// The inner scope ends the writing store, so the second one can get its values only from disk.
// Nearly every load passes a default that differs from the saved value, so a silent fallback to
// the default would fail the check.
TEST_F(KeyValueStoreTest, EachTypeRoundTripsAndReadsBackFromANewStore) {
  {
    KeyValueStore store(folder_);
    EXPECT_TRUE(store.SaveInt("settings.txt", "language", 3));
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int, so its
    // negation would be of a wider type.
    EXPECT_TRUE(store.SaveInt("settings.txt", "negative", -2147483647 - 1));
    EXPECT_TRUE(store.SaveBool("settings.txt", "showGrids", true));
    EXPECT_TRUE(store.SaveBool("settings.txt", "confirmToScrap", false));
    EXPECT_TRUE(store.SaveFloat("settings.txt", "uiScale", 0.67f));
    EXPECT_TRUE(store.SaveFloat("settings.txt", "whole", 3.0f));
    // The smallest normal float, to show that precision holds at the edge of the range as well as
    // for everyday values.
    EXPECT_TRUE(store.SaveFloat("settings.txt", "tiny", 1.17549435e-38f));
    EXPECT_TRUE(store.SaveText("settings.txt", "name", "Fern \"clan\"; ü, 火"));
    EXPECT_TRUE(store.SaveText("settings.txt", "empty", ""));
  }
  KeyValueStore store(folder_);  // nothing remembered: reads the file
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 0), 3);
  EXPECT_EQ(store.LoadInt("settings.txt", "negative", 0), -2147483647 - 1);
  EXPECT_TRUE(store.LoadBool("settings.txt", "showGrids", false));
  EXPECT_FALSE(store.LoadBool("settings.txt", "confirmToScrap", true));
  EXPECT_EQ(store.LoadFloat("settings.txt", "uiScale", 0), 0.67f);
  EXPECT_EQ(store.LoadFloat("settings.txt", "whole", 0), 3.0f);
  EXPECT_EQ(store.LoadFloat("settings.txt", "tiny", 0), 1.17549435e-38f);
  EXPECT_EQ(store.LoadText("settings.txt", "name", ""), "Fern \"clan\"; ü, 火");
  // With "x" as the default, a stored empty text can be told from an absent key.
  EXPECT_EQ(store.LoadText("settings.txt", "empty", "x"), "");
  // Absent keys and files give the default.
  EXPECT_EQ(store.LoadInt("settings.txt", "missing", 7), 7);
  EXPECT_EQ(store.LoadText("saveslot1.txt", "tile0", "none"), "none");
  // Find tells absence apart from a stored value, which the Load methods cannot do when the value
  // equals the default.
  EXPECT_FALSE(store.Find<int>("settings.txt", "missing").has_value());
  // The file is readable by a person: the float is written short.
  EXPECT_NE(ReadAll(folder_ / "settings.txt").find("0.67"), std::string::npos);
  // Asking for a missing key or a missing file is normal use and logs nothing.
  EXPECT_TRUE(log_.empty());
}

TEST_F(KeyValueStoreTest, KeysAndFilesExistAndAreDeleted) {
  KeyValueStore store(folder_);
  EXPECT_FALSE(store.FileExists("saveslot1.txt"));
  EXPECT_FALSE(store.KeyExists("saveslot1.txt", "turnCounter"));
  store.SaveInt("saveslot1.txt", "turnCounter", 12);
  store.SaveBool("saveslot1.txt", "isFollowCamera", true);
  EXPECT_TRUE(store.FileExists("saveslot1.txt"));
  EXPECT_TRUE(store.KeyExists("saveslot1.txt", "turnCounter"));

  EXPECT_TRUE(store.DeleteKey("saveslot1.txt", "turnCounter"));
  EXPECT_FALSE(store.KeyExists("saveslot1.txt", "turnCounter"));
  EXPECT_TRUE(store.KeyExists("saveslot1.txt", "isFollowCamera"));
  // Deleting counts as success when the key is absent afterwards, whether or not it was there
  // before.
  EXPECT_TRUE(store.DeleteKey("saveslot1.txt", "neverThere"));

  EXPECT_TRUE(store.DeleteFile("saveslot1.txt"));
  EXPECT_FALSE(store.FileExists("saveslot1.txt"));
  EXPECT_FALSE(store.KeyExists("saveslot1.txt", "isFollowCamera"));
  EXPECT_TRUE(store.DeleteFile("saveslot1.txt"));  // already gone is fine
  EXPECT_TRUE(log_.empty());
}

// Reads one hand-written file through all four typed loads. The one conversion made is from a
// whole number to a float: "i" loads as 2 and as 2.0f, while 0.5 does not load as an int, nor the
// text "3" as any number. 5000000000 is above the int maximum of 2147483647, so it gives the int
// default but still loads as 5e9f.
TEST_F(KeyValueStoreTest, WrongTypeGivesTheDefault) {
  WriteAll(folder_ / "settings.txt",
           R"({"i": 2, "f": 0.5, "b": true, "t": "3", "big": 5000000000, "n": null, "o": {}})");
  KeyValueStore store(folder_);
  struct Case { const char* key; int asInt; bool asBool; float asFloat; const char* asText; };
  // Defaults: int -1, bool false (true for "b" shows the stored value), float -1, text "d".
  const Case cases[] = {
      {"i", 2, false, 2.0f, "d"},     // an integer reads as a float too
      {"f", -1, false, 0.5f, "d"},    // a float is not an int
      {"b", -1, true, -1.0f, "d"},
      {"t", -1, false, -1.0f, "3"},   // a text is never a number
      {"big", -1, false, 5e9f, "d"},  // out of int range
      {"n", -1, false, -1.0f, "d"},
      {"o", -1, false, -1.0f, "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.LoadInt("settings.txt", c.key, -1), c.asInt);
    EXPECT_EQ(store.LoadBool("settings.txt", c.key, false), c.asBool);
    EXPECT_EQ(store.LoadFloat("settings.txt", c.key, -1), c.asFloat);
    EXPECT_EQ(store.LoadText("settings.txt", c.key, "d"), c.asText);
  }
  EXPECT_TRUE(fs::exists(folder_ / "settings.txt"));  // a wrong type is no reason to set the file aside
}

// The last save decides the type as well as the value. After SaveFloat of 1.0f the key no longer
// loads as an int, although the number is whole, and after SaveText of "1" it no longer loads as a
// float.
TEST_F(KeyValueStoreTest, OverwritingAKeyChangesItsType) {
  KeyValueStore store(folder_);
  store.SaveInt("settings.txt", "k", 1);
  store.SaveFloat("settings.txt", "k", 1.0f);
  EXPECT_EQ(store.LoadInt("settings.txt", "k", -1), -1);
  EXPECT_EQ(store.LoadFloat("settings.txt", "k", -1), 1.0f);
  store.SaveText("settings.txt", "k", "1");
  EXPECT_EQ(store.LoadFloat("settings.txt", "k", -1), -1.0f);
}

// A batch collects puts in memory and merges them into the file at Commit. Here tile0 goes from
// "old" to "t0", tile1 ends as "again" after two puts, tile2 is new, and turnCounter, which the
// batch never mentions, keeps its 5.
TEST_F(KeyValueStoreTest, BatchAddsAndReplacesInOneCommitKeepingOtherKeys) {
  KeyValueStore store(folder_);
  store.SaveInt("saveslot2.txt", "turnCounter", 5);
  store.SaveText("saveslot2.txt", "tile0", "old");

  KeyValueBatch batch = store.BeginBatch("saveslot2.txt");
  for (int n = 0; n < 3; ++n) batch.PutText(std::string("tile").append(std::to_string(n)), std::string("t").append(std::to_string(n)));
  batch.PutText("tile1", "again");  // the later put of a key wins
  EXPECT_FALSE(store.KeyExists("saveslot2.txt", "tile1"));  // nothing is stored before the commit
  EXPECT_TRUE(batch.Commit());
  // A successful commit empties the batch; a failed one keeps its puts, as the write-fault test
  // shows.
  EXPECT_EQ(batch.pendingCount(), 0u);

  EXPECT_EQ(store.LoadInt("saveslot2.txt", "turnCounter", 0), 5);
  EXPECT_EQ(store.LoadText("saveslot2.txt", "tile0", ""), "t0");
  EXPECT_EQ(store.LoadText("saveslot2.txt", "tile1", ""), "again");
  EXPECT_EQ(store.LoadText("saveslot2.txt", "tile2", ""), "t2");

  {  // A batch dropped without commit stores nothing.
    KeyValueBatch dropped = store.BeginBatch("saveslot2.txt");
    dropped.PutText("tile9", "x");
  }
  EXPECT_FALSE(store.KeyExists("saveslot2.txt", "tile9"));
}

// A cache is a copy of the file's content at one moment. It goes on answering after the file is
// deleted, while a cache taken afterwards is empty.
TEST_F(KeyValueStoreTest, CacheReadsManyKeysFromOneSnapshot) {
  KeyValueStore store(folder_);
  KeyValueBatch batch = store.BeginBatch("saveslot1.txt");
  for (int n = 0; n < 100; ++n) batch.PutText("tile" + std::to_string(n), std::to_string(n * n));
  batch.PutInt("mapSize", 2);
  ASSERT_TRUE(batch.Commit());

  const KeyValueCache cache = store.Cache("saveslot1.txt");
  store.DeleteFile("saveslot1.txt");  // the snapshot outlives the file
  // Counts upward until the first missing key, so it stops at tile100 and proves that tile0 to
  // tile99 are there without a gap.
  int count = 0;
  while (cache.KeyExists("tile" + std::to_string(count))) ++count;
  EXPECT_EQ(count, 100);
  EXPECT_EQ(cache.LoadText("tile9", ""), "81");
  EXPECT_EQ(cache.LoadInt("mapSize", 0), 2);
  EXPECT_EQ(cache.LoadInt("tile9", -1), -1);  // a text is not an int
  EXPECT_EQ(store.Cache("saveslot1.txt").size(), 0u);
}

// Two stores on one folder stand in for two writers. Each has already read or written the file
// when the other changes it, so a store that trusted what it remembered would return the old
// number, or on its next save write the old number back.
TEST_F(KeyValueStoreTest, SeesChangesMadeByAnotherWriter) {
  KeyValueStore a(folder_), b(folder_);
  a.SaveInt("settings.txt", "autoSave", 1);
  EXPECT_EQ(b.LoadInt("settings.txt", "autoSave", 0), 1);
  b.SaveInt("settings.txt", "autoSave", 4);
  EXPECT_EQ(a.LoadInt("settings.txt", "autoSave", 0), 4);
  a.SaveBool("settings.txt", "other", true);  // a's write starts from b's content
  EXPECT_EQ(b.LoadInt("settings.txt", "autoSave", 0), 4);
}

// Makes each step of a write fail in turn and expects the same outcome for a save, a key deletion
// and a batch commit: false is returned, the old bytes stay, and no extra file appears.
TEST_F(KeyValueStoreTest, FailedWriteLeavesThePreviousFileByteForByte) {
  KeyValueStore store(folder_);
  store.SaveInt("saveslot1.txt", "turnCounter", 9);
  store.SaveText("saveslot1.txt", "tile0", "1;2;3");
  const std::string before = ReadAll(folder_ / "saveslot1.txt");
  const auto entriesBefore = FolderEntries(folder_);

  for (auto step : {KeyValueStore::WriteStep::Create, KeyValueStore::WriteStep::Write,
                    KeyValueStore::WriteStep::Sync, KeyValueStore::WriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Lines from the previous step's round are dropped so that the count of three below belongs to
    // this round alone.
    log_.clear();
    // The hook is asked at each step, and returning true makes that step fail.
    store.SetWriteFaultForTesting([step](KeyValueStore::WriteStep s) { return s == step; });
    EXPECT_FALSE(store.SaveInt("saveslot1.txt", "turnCounter", 10));
    EXPECT_FALSE(store.DeleteKey("saveslot1.txt", "tile0"));
    KeyValueBatch batch = store.BeginBatch("saveslot1.txt");
    batch.PutText("tile1", std::string(10000, 'x'));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(batch.pendingCount(), 1u);  // kept for another try

    EXPECT_EQ(ReadAll(folder_ / "saveslot1.txt"), before);
    EXPECT_EQ(FolderEntries(folder_), entriesBefore);  // no temporary file left behind
    // The failed save must not leave its 10 in memory either: a load still agrees with the 9 on
    // disk.
    EXPECT_EQ(store.LoadInt("saveslot1.txt", "turnCounter", 0), 9);
    ASSERT_EQ(log_.size(), 3u);  // one line per failed write
    EXPECT_NE(log_[0].find("saveslot1.txt"), std::string::npos);

    store.SetWriteFaultForTesting(nullptr);
    EXPECT_TRUE(batch.Commit());  // the same batch goes through once the disk is fine
    // Removing the one key the batch added must bring back the exact original bytes. That holds
    // only if the same content is always written the same way, and it resets the file for the next
    // step.
    EXPECT_TRUE(store.DeleteKey("saveslot1.txt", "tile1"));
    EXPECT_EQ(ReadAll(folder_ / "saveslot1.txt"), before);
  }
}

// The first call to meet a damaged file moves it to the next free ".corrupt-" number; here 1 is
// taken, so it becomes 2. From then on the store treats the file as absent, and both copies keep
// their bytes.
TEST_F(KeyValueStoreTest, CorruptFileGivesDefaultsIsSetAsideAndNextWriteStartsFresh) {
  KeyValueStore store(folder_);
  WriteAll(folder_ / "saveslot1.txt.corrupt-1", "an earlier casualty");
  const std::string damaged = "{\"turnCounter\": 12, \"tile0\": \"1;2";  // cut short by a full disk
  WriteAll(folder_ / "saveslot1.txt", damaged);

  // Even this existence check reads the content, and so it is the call that sets the file aside
  // and writes the single log line.
  EXPECT_FALSE(store.FileExists("saveslot1.txt"));  // a slot that cannot load is not offered
  EXPECT_EQ(store.LoadInt("saveslot1.txt", "turnCounter", 1), 1);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("saveslot1.txt.corrupt-2"), std::string::npos) << log_[0];
  EXPECT_EQ(ReadAll(folder_ / "saveslot1.txt.corrupt-1"), "an earlier casualty");
  EXPECT_EQ(ReadAll(folder_ / "saveslot1.txt.corrupt-2"), damaged);
  EXPECT_FALSE(store.FileExists("saveslot1.txt"));

  // Further reads do not log again; the next write starts a fresh file.
  EXPECT_FALSE(store.KeyExists("saveslot1.txt", "turnCounter"));
  EXPECT_TRUE(store.SaveInt("saveslot1.txt", "gameDifficulty", 2));
  EXPECT_EQ(store.LoadInt("saveslot1.txt", "gameDifficulty", 0), 2);
  EXPECT_FALSE(store.KeyExists("saveslot1.txt", "turnCounter"));
  EXPECT_EQ(log_.size(), 1u);
}

// Each entry must be refused as a whole, including the one where only the second value is bad. The
// samples cover empty and non-JSON input, a top level that is not an object, trailing text,
// invalid UTF-8, numbers past the largest double (about 1.8e308) and deep nesting. The object
// counts as one level, so 64 brackets inside it make 65, one past the limit.
TEST_F(KeyValueStoreTest, EveryKindOfDamageIsSetAside) {
  const std::string damages[] = {"", "not json", "[1, 2]", "42", "{\"a\": 1} trailing", "\xff\xfe{}",
                                 "{\"a\": \"\xc3\"}",
                                 // Numbers no double holds.
                                 R"({"musicFxVolume": 1e400})", R"({"cameraPosX": -1e400})",
                                 R"({"uiScale": 0.5, "grayScale": 2e308})",
                                 // Nested past the limit, and far past it.
                                 "{\"k\": " + std::string(64, '[') + std::string(64, ']') + "}",
                                 "{\"k\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
  int n = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 80));
    // A new store for each sample, in a folder that keeps the earlier copies. The number of the
    // set-aside file therefore rises by one each round, which n follows.
    KeyValueStore store(folder_);
    WriteAll(folder_ / "settings.txt", damage);
    log_.clear();
    store.SaveBool("settings.txt", "isVSync", true);  // a write meets the damage first
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(ReadAll(folder_ / ("settings.txt.corrupt-" + std::to_string(++n))), damage);
    // The save that ran into the damage still went through, into a fresh file.
    EXPECT_TRUE(store.LoadBool("settings.txt", "isVSync", false));
  }
}

TEST_F(KeyValueStoreTest, AFileFarLargerThanAnyOfOursIsSetAsideUnread) {
  WriteAll(folder_ / "settings.txt", "{\"language\": 2}");
  // One byte past 64 MB. The file still starts with a valid object, but loading gives the default
  // 7 rather than 2, because the size alone decides.
  fs::resize_file(folder_ / "settings.txt", (64 << 20) + 1);  // sparse: costs no disk
  KeyValueStore store(folder_);
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 7);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("larger than 64 MB"), std::string::npos) << log_[0];
  EXPECT_EQ(fs::file_size(folder_ / "settings.txt.corrupt-1"), (64u << 20) + 1);
  EXPECT_TRUE(store.SaveInt("settings.txt", "language", 1));
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 1);
  // Nor is such a file ever written.
  const std::string before = ReadAll(folder_ / "settings.txt");
  // The text by itself is over the limit, so the write is refused and the small file stays as it
  // was.
  EXPECT_FALSE(store.SaveText("settings.txt", "junk", std::string((64 << 20) + 1, 'x')));
  EXPECT_EQ(ReadAll(folder_ / "settings.txt"), before);
}

// The object plus 63 arrays makes exactly 64 levels, the deepest that loads. Brackets within a
// text do not count as nesting, and the escaped quote among them must not be taken for the end of
// the text. The save afterwards shows that content this deep can be written back too.
TEST_F(KeyValueStoreTest, NestingWithinTheLimitAndBracketsInTextsLoad) {
  // 64 levels, the file's own object the first of them.
  WriteAll(folder_ / "saveslot1.txt", "{\"k\": " + std::string(63, '[') + std::string(63, ']') +
                                          ", \"name\": \"[[[\\\"{{{" + std::string(200, '[') + "\", \"turnCounter\": 4}");
  KeyValueStore store(folder_);
  EXPECT_EQ(store.LoadInt("saveslot1.txt", "turnCounter", 0), 4);
  // Seven characters are three brackets, the unescaped quote and three braces.
  EXPECT_EQ(store.LoadText("saveslot1.txt", "name", "").substr(0, 7), "[[[\"{{{");
  EXPECT_TRUE(store.SaveInt("saveslot1.txt", "turnCounter", 5));
  EXPECT_TRUE(log_.empty()) << log_.front();
}

// When the move aside fails, the damaged file has to stay where it is. Loads give defaults, a
// hundred of them log one line between them, and saves fail rather than overwrite the only copy of
// the data.
TEST_F(KeyValueStoreTest, ADamagedFileThatCannotBeSetAsideIsReportedOnce) {
  const std::string damaged = "{\"language\": 2, \"uiScale\": 1e400}";
  WriteAll(folder_ / "settings.txt", damaged);
  KeyValueStore store(folder_);
  // The rename aside fails as in a read-only folder.
  store.SetWriteFaultForTesting([](KeyValueStore::WriteStep s) { return s == KeyValueStore::WriteStep::SetAside; });
  for (int i = 0; i < 100; ++i) EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 7);
  // Unlike a file that was set aside, this one still occupies its name, so it is reported as
  // existing.
  EXPECT_TRUE(store.FileExists("settings.txt"));
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("could not be set aside"), std::string::npos) << log_[0];
  EXPECT_FALSE(store.SaveInt("settings.txt", "language", 1));  // never replaced
  EXPECT_EQ(ReadAll(folder_ / "settings.txt"), damaged);

  // Mended by hand: read again.
  WriteAll(folder_ / "settings.txt", "{\"language\": 3}");
  // The same store picks up the repaired content, so the remembered failure lasts only until the
  // file changes.
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 3);
}

// Replacing a value that the typed load could not have returned would lose something written by
// hand, so the whole file is copied to ".corrupt-1" first. Nothing is copied when the old value is
// readable as the new type, is null, was absent, or is being deleted.
TEST_F(KeyValueStoreTest, AValueOfAnotherTypeIsKeptInACopyBeforeItIsReplaced) {
  // 5000000000 is past the int maximum and 1e39 past the float maximum of about 3.4e38, though a
  // double holds both.
  const std::string written =
      R"({"language": "three", "uiScale": 1, "showGrids": 1, "autoSave": 2.5, "grayScale": null, "o": [1], )"
      R"("turnCounter": 5000000000, "musicFxVolume": 1e39})";
  struct Row {
    const char* what;
    std::function<bool(KeyValueStore&)> write;
    // Whether the first write must leave a copy of the original file and one log line.
    bool copied;
  };
  const Row rows[] = {
      {"a text where a number goes", [](KeyValueStore& s) { return s.SaveInt("settings.txt", "language", 1); }, true},
      {"a number where a bool goes", [](KeyValueStore& s) { return s.SaveBool("settings.txt", "showGrids", true); }, true},
      {"a fraction where a whole number goes",
       [](KeyValueStore& s) { return s.SaveInt("settings.txt", "autoSave", 2); }, true},
      {"a list, through a batch",
       [](KeyValueStore& s) {
         KeyValueBatch b = s.BeginBatch("settings.txt");
         b.PutInt("o", 1);
         return b.Commit();
       }, true},
      {"a number past an int", [](KeyValueStore& s) { return s.SaveInt("settings.txt", "turnCounter", 3); }, true},
      {"a number past a float", [](KeyValueStore& s) { return s.SaveFloat("settings.txt", "musicFxVolume", 0.5f); }, true},
      {"a whole number where a float goes", [](KeyValueStore& s) { return s.SaveFloat("settings.txt", "uiScale", 0.5f); }, false},
      {"a null (a non-finite float)", [](KeyValueStore& s) { return s.SaveFloat("settings.txt", "grayScale", 0.5f); }, false},
      {"a key that was not there", [](KeyValueStore& s) { return s.SaveInt("settings.txt", "isVSync", 1); }, false},
      {"a deleted key", [](KeyValueStore& s) { return s.DeleteKey("settings.txt", "language"); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row starts from the same file in an empty folder, so a copy made by one row cannot be
    // mistaken for another's.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteAll(folder_ / "settings.txt", written);
    KeyValueStore store(folder_);
    log_.clear();
    EXPECT_TRUE(row.write(store));
    EXPECT_EQ(fs::exists(folder_ / "settings.txt.corrupt-1"), row.copied);
    EXPECT_EQ(log_.size(), row.copied ? 1u : 0u);
    if (row.copied) {
      EXPECT_EQ(ReadAll(folder_ / "settings.txt.corrupt-1"), written);
    }
    EXPECT_TRUE(row.write(store));  // the value is now of its kind: no second copy
    EXPECT_FALSE(fs::exists(folder_ / "settings.txt.corrupt-2"));
  }
  // Hand-written values replaced one by one, as the game's start writes its settings: the first
  // copy holds them all, so it is the only one.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  WriteAll(folder_ / "settings.txt", written);
  KeyValueStore store(folder_);
  // These three values are all of the wrong type, but the copy made by the first save already
  // holds the other two as they were written.
  EXPECT_TRUE(store.SaveInt("settings.txt", "language", 1));
  EXPECT_TRUE(store.SaveBool("settings.txt", "showGrids", true));
  EXPECT_TRUE(store.SaveInt("settings.txt", "autoSave", 2));
  EXPECT_EQ(ReadAll(folder_ / "settings.txt.corrupt-1"), written);
  EXPECT_FALSE(fs::exists(folder_ / "settings.txt.corrupt-2"));
}

TEST_F(KeyValueStoreTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
  KeyValueStore store(folder_);
  // The file must exist before the fork, because the child checks that its failed write left these
  // bytes alone.
  ASSERT_TRUE(store.SaveText("saveslot1.txt", "tile0", "1;2;3"));
  // The child may write no file past 4096 bytes and then saves a text of 100000. By default the
  // system ends a process that crosses this limit with SIGXFSZ, so exit code 0 also proves that
  // the store turned it into an ordinary failed write. The child exits with 0 only if the save
  // returned false and the folder holds just the unchanged file.
  const std::string before = ReadAll(folder_ / "saveslot1.txt");
  // In a child process, since the limit would otherwise kill the whole test run.
  EXPECT_EXIT(
      {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        KeyValueStore limited(folder_);
        const bool wrote = limited.SaveText("saveslot1.txt", "tile1", std::string(100000, 'x'));
        const bool kept = ReadAll(folder_ / "saveslot1.txt") == before &&
                          FolderEntries(folder_) == std::vector<std::string>{"saveslot1.txt"};
        std::_Exit(!wrote && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadAll(folder_ / "saveslot1.txt"), before);
}

TEST_F(KeyValueStoreTest, OpeningTheFolderRemovesTemporariesOfKilledWrites) {
  // A process that has ended: its writes can never finish.
  const pid_t child = ::fork();
  // _Exit leaves the child at once, without running the test framework's remaining work or the
  // fixture's cleanup a second time. The parent's wait matters as well: until it is reaped, an
  // ended child still holds its process id.
  if (child == 0) std::_Exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
  struct Row {
    std::string name;
    bool removed;
    bool old = false;  // written two hours ago
  };
  // A temporary is named with a leading dot, the target file, ".tmp-" and the writer's process id.
  // It is removed when that process has ended, or when it is old even though the id is in use, as
  // the id may since have passed to another process. Names that differ in any part are left alone.
  const Row rows[] = {
      {".settings.txt.tmp-" + dead, true},
      {".saveslot2.txt.tmp-" + dead, true},
      {".saveslot1.txt.tmp-" + alive, false},  // a live writer's
      {".saveslot3.txt.tmp-" + alive, true, true},
      {".settings.txt.tmp-" + dead + "x", false},  // not one of ours
      {"settings.txt.tmp-" + dead, false},
      {".settings.txt.tmp-", false},
      {"notes.txt", false},
      {"saveslot1.txt.corrupt-1", false},
  };
  for (const Row& row : rows) {
    WriteAll(folder_ / row.name, "partial");
    if (row.old) {
      const timeval times[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
      ::utimes((folder_ / row.name).c_str(), times);
    }
  }
  // The cleanup runs in the constructor, so the files have to be in place before this line.
  KeyValueStore store(folder_);
  for (const Row& row : rows) EXPECT_EQ(fs::exists(folder_ / row.name), !row.removed) << row.name;
  ASSERT_EQ(log_.size(), 1u);  // one line however many there were
  EXPECT_NE(log_[0].find("removed 3 temporary"), std::string::npos) << log_[0];
}

// Sweeps every prefix of a valid file and, at each position, seven awkward replacement bytes.
// Either outcome is accepted for each text, a load or a set-aside, as long as the store ends up
// usable. Some replacements equal the original byte, so a few of the texts are undamaged.
TEST_F(KeyValueStoreTest, EveryCutAndByteFlipOfASettingsFileLoadsOrIsSetAside) {
  const std::string good =
      R"({"language": 3, "uiScale": 0.67, "grayScale": 3.4e38, "big": 18446744073709551615, )"
      R"("showGrids": true, "name": "F\u00fcrn \"clan\" [{", "list": [1, {"a": [null]}], "neg": -2147483648})";
  std::vector<std::string> damaged;
  for (std::size_t cut = 0; cut < good.size(); ++cut) damaged.push_back(good.substr(0, cut));
  for (std::size_t at = 0; at < good.size(); ++at)
    for (char c : {'[', '"', '\\', '9', 'e', '\xff', '\0'}) {
      std::string flipped = good;
      flipped[at] = c;
      damaged.push_back(flipped);
    }
  KeyValueStore store(folder_);
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteAll(folder_ / "settings.txt", text);
    // The value is ignored, since it depends on the damage; the call is there to make the store
    // read the file.
    store.Cache("settings.txt").LoadInt("language", 0);
    if (fs::exists(folder_ / "settings.txt.corrupt-1")) {
      EXPECT_FALSE(store.FileExists("settings.txt"));
      // Removing the copy frees number 1, so the check above works unchanged for the next text.
      fs::remove(folder_ / "settings.txt.corrupt-1");
      continue;
    }
    // It loaded: a write keeps what it read (deep values included) and reads back.
    ASSERT_TRUE(store.SaveInt("settings.txt", "autoSave", 4));
    ASSERT_EQ(store.LoadInt("settings.txt", "autoSave", 0), 4);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
}

// Names must be plain file names. Separators of either kind, two dots anywhere (even in "a..b")
// and the empty name are refused before any file is touched.
TEST_F(KeyValueStoreTest, RefusesNamesOutsideTheFolder) {
  // The store sits one level down in a folder that does not exist yet, so "../settings.txt" would
  // land in folder_, where the check after the loop looks for it.
  KeyValueStore store(folder_ / "data");
  const char* bad[] = {"", "../settings.txt", "..", "a/b.txt", "/tmp/x", "sub\\x", "a..b"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    log_.clear();
    EXPECT_FALSE(KeyValueStore::IsPlainName(name));
    EXPECT_FALSE(store.SaveInt(name, "k", 1));
    EXPECT_EQ(store.LoadInt(name, "k", 5), 5);
    EXPECT_FALSE(store.DeleteFile(name));
    // One line each for the refused save, load and delete; IsPlainName itself logs nothing.
    EXPECT_EQ(log_.size(), 3u);
  }
  EXPECT_FALSE(fs::exists(folder_ / "settings.txt"));
  // The explicit length keeps the zero byte inside the name; built from the bare literal, the
  // string would be just "a".
  EXPECT_FALSE(KeyValueStore::IsPlainName(std::string("a\0b", 3)));
  EXPECT_TRUE(KeyValueStore::IsPlainName("saveslot1.txt"));
  EXPECT_TRUE(store.SaveInt("saveslot1.txt", "k", 1));  // the folder is made on the first write
}

// A non-empty directory takes the file's name. Loads fall back to the default, while saves and key
// deletions fail and leave the directory's content alone. Once it is gone, the same store writes
// normally.
TEST_F(KeyValueStoreTest, UnreadableFileIsNeverReplaced) {
  // Something that is there but cannot be read as a file (works for root too, unlike permissions).
  fs::create_directories(folder_ / "settings.txt" / "inside");
  KeyValueStore store(folder_);
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 7);
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 7);
  EXPECT_EQ(log_.size(), 1u);  // said once, not at every load
  EXPECT_FALSE(store.SaveInt("settings.txt", "language", 1));
  EXPECT_FALSE(store.DeleteKey("settings.txt", "language"));
  EXPECT_TRUE(fs::exists(folder_ / "settings.txt" / "inside"));
  EXPECT_TRUE(store.FileExists("settings.txt"));  // there, and so never replaced
  fs::remove_all(folder_ / "settings.txt");
  EXPECT_TRUE(store.SaveInt("settings.txt", "language", 1));
  EXPECT_EQ(store.LoadInt("settings.txt", "language", 7), 1);
}

// An absolute XDG_DATA_HOME wins; a relative or unset one falls back to .local/share under HOME.
TEST(KeyValueStoreFolder, DefaultFolderFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The values are copied because later setenv calls may invalidate the pointers that getenv
  // returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";

  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(KeyValueStore::DefaultFolder(), fs::path("/srv/data/fernland"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(KeyValueStore::DefaultFolder(), fs::path("/home/player/.local/share/fernland"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(KeyValueStore::DefaultFolder(), fs::path("/home/player/.local/share/fernland"));

  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  // HOME needs the unset branch because the test has set it. XDG_DATA_HOME is already unset by
  // this point, so it is restored only if it existed.
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
}

// A C++ locale whose decimal mark is a comma, available on every machine.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a stream using this locale would print 1234567 as 1.234.567, and 0.25
  // as 0,25.
  std::string do_grouping() const override { return "\3"; }
};

// Shared by both locale tests, and run while the comma locale is active. Writing and reading are
// checked separately, since a store that wrote "0,25" and also parsed it that way would pass a
// plain round trip.
void ExpectPointDecimals(const fs::path& folder) {
  {
    KeyValueStore store(folder);
    store.SaveFloat("settings.txt", "grayScale", 0.25f);
    store.SaveFloat("settings.txt", "uiScale", 0.67f);
    store.SaveFloat("settings.txt", "cameraPosX", -1234.5f);
    store.SaveInt("settings.txt", "big", 1234567);
  }
  const std::string text = ReadAll(folder / "settings.txt");
  EXPECT_NE(text.find("0.25"), std::string::npos) << text;
  EXPECT_NE(text.find("-1234.5"), std::string::npos) << text;
  EXPECT_NE(text.find("1234567"), std::string::npos) << text;
  // The only commas allowed are those between entries, which end their line. In "0,25" the comma
  // would be followed by 2 and fail.
  for (std::size_t i = text.find(','); i != std::string::npos; i = text.find(',', i + 1))
    EXPECT_EQ(text[i + 1], '\n') << "a comma inside a number: " << text;
  KeyValueStore reader(folder);
  EXPECT_EQ(reader.LoadFloat("settings.txt", "grayScale", 0), 0.25f);
  EXPECT_EQ(reader.LoadFloat("settings.txt", "uiScale", 0), 0.67f);
  EXPECT_EQ(reader.LoadFloat("settings.txt", "cameraPosX", 0), -1234.5f);
  EXPECT_EQ(reader.LoadInt("settings.txt", "big", 0), 1234567);
}

TEST_F(KeyValueStoreTest, DecimalsUseAPointUnderACommaCppLocale) {
  // The new locale object takes ownership of the facet, so it is not deleted here. The previous
  // global locale is kept to be put back after the check.
  const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  ExpectPointDecimals(folder_);
  std::locale::global(old);
}

TEST_F(KeyValueStoreTest, DecimalsUseAPointUnderACommaCLocale) {
  // The returned pointer may be overwritten by the next setlocale call, so the name is copied.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
      found = true;
      break;
    }
  if (!found) {
    // A name tried above may have been installed and set without using a comma, so the locale is
    // put back before skipping too.
    std::setlocale(LC_ALL, old.c_str());
    GTEST_SKIP() << "no comma-decimal C locale installed (e.g. de_DE.UTF-8)";
  }
  ExpectPointDecimals(folder_);
  std::setlocale(LC_ALL, old.c_str());
}

}  // namespace
}  // namespace fern
