#include "common/engine/worker_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace fern {
namespace {

// Every index runs exactly once per batch, batch after batch, whatever the pool's size.
TEST(WorkerPoolTest, RunsEveryIndexOncePerBatch) {
  for (int workers : {0, 1, 3}) {
    WorkerPool pool(workers);
    EXPECT_EQ(pool.lanes(), workers + 1);
    for (int count : {0, 1, 2, 7, 1000}) {
      for (int batch = 0; batch < 20; ++batch) {
        std::vector<int> calls(static_cast<std::size_t>(count), 0);
        pool.Run(count, [&](int i) { ++calls[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(calls, std::vector<int>(static_cast<std::size_t>(count), 1)) << workers << " workers, " << count;
      }
    }
  }
}

}  // namespace
}  // namespace fern
