/*
 * Spreads the indexes of one batch over the pool's threads and the caller. RunErased publishes the
 * batch under the mutex, raises generation_ and wakes the workers; they and the caller then draw
 * indexes in Lane until none is left. The fields hold a single batch, so one Run must end before
 * the next begins.
 */
#include "common/engine/worker_pool.h"

#include <algorithm>

namespace fern {

WorkerPool::WorkerPool(int workers) {
  if (workers < 0) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // A core count of 0 (unknown) clamps to no workers, and everything runs on the caller.
    workers = std::clamp(cores - 1, 0, 7);
  }
  threads_.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::RunErased(int count, void* job, Call call) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) call(job, i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = job;
    call_ = call;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  Lane();
  std::unique_lock lock(mutex_);
  // Waits for the workers, not just the indexes: one that woke late would otherwise meet the next
  // batch's fields halfway.
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
  call_ = nullptr;
}

void WorkerPool::Lane() {
  for (;;) {
    int index;
    {
      std::lock_guard lock(mutex_);
      if (next_ >= count_) return;
      index = next_++;
    }
    call_(job_, index);
  }
}

void WorkerPool::WorkerLoop() {
  std::size_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    Lane();
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

}  // namespace fern
