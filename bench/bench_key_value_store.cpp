// Saving and loading a large slot file: 4,000 tile records written in one batch, read back from a
// cached copy, and a single key changed in a file that holds them all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/engine/key_value_store.h"

namespace fern {
namespace {

// Times a key-value store on real files in a temporary folder named after the process id, so that
// two runs at once keep apart. The benchmarks share that folder name and file name, so each
// creates the folder first and removes it after its timed loop. Records are keyed tile0 to
// tile3999.
std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("fern_kv_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Record 10, for example, ends in 3, since 10 % 7 = 3.
std::string TileRecord(int n) { return std::to_string(n) + ";1;0;3;True;False;12;0;-1;" + std::to_string(n % 7); }

void BM_SaveTilesInOneBatch(benchmark::State& state) {
  const auto folder = BenchFolder();
  KeyValueStore store(folder);
  for (auto _ : state) {
    // Each pass starts without the file, so the batch never merges into the previous pass's
    // records. The delete and the building of the strings are timed too.
    store.DeleteFile("saveslot1.txt");
    KeyValueBatch batch = store.BeginBatch("saveslot1.txt");
    for (int n = 0; n < 4000; ++n) batch.PutText("tile" + std::to_string(n), TileRecord(n));
    benchmark::DoNotOptimize(batch.Commit());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveTilesInOneBatch)->Unit(benchmark::kMillisecond);

void BM_LoadTilesFromACachedCopy(benchmark::State& state) {
  const auto folder = BenchFolder();
  {
    KeyValueStore writer(folder);
    KeyValueBatch batch = writer.BeginBatch("saveslot1.txt");
    for (int n = 0; n < 4000; ++n) batch.PutText("tile" + std::to_string(n), TileRecord(n));
    batch.Commit();
  }
  for (auto _ : state) {
    KeyValueStore store(folder);  // a fresh store: the file is read and parsed each time
    const KeyValueCache cache = store.Cache("saveslot1.txt");
    std::size_t total = 0;
    // Stops at the first missing key, so it relies on the numbering having no gaps: 4000 records
    // are read and the check for tile4000 ends the loop.
    for (int n = 0; cache.KeyExists("tile" + std::to_string(n)); ++n)
      total += cache.LoadText("tile" + std::to_string(n), "").size();
    benchmark::DoNotOptimize(total);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTilesFromACachedCopy)->Unit(benchmark::kMillisecond);

void BM_SaveOneKeyBesideTheTiles(benchmark::State& state) {
  const auto folder = BenchFolder();
  KeyValueStore store(folder);
  KeyValueBatch batch = store.BeginBatch("saveslot1.txt");
  for (int n = 0; n < 4000; ++n) batch.PutText("tile" + std::to_string(n), TileRecord(n));
  batch.Commit();
  bool follow = false;
  // The flag flips on every pass, starting with true, so the value saved always differs from the
  // one already stored.
  for (auto _ : state) benchmark::DoNotOptimize(store.SaveBool("saveslot1.txt", "isFollowCamera", follow = !follow));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOneKeyBesideTheTiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fern
