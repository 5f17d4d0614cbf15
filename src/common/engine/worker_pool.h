#pragma once
// WorkerPool: a few threads kept for the frame's read-only passes (the world's draw list over a
// large map). Run(count, job) calls job(i) once for every i in 0 .. count-1, spread over the
// workers and the calling thread, and returns when every call has returned. Which thread runs
// which index is not fixed; a job that writes must write only what its own index owns.
//
// The game itself stays single-threaded: a job may read the scene but must not change it, and
// nothing else runs while Run waits. A pool of size 1 (no workers) runs everything on the caller.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace fern {

class WorkerPool {
 public:
  // `workers` threads besides the caller; a negative count takes one lane per spare core, at
  // most seven (the passes are memory-bound: more lanes stop paying).
  explicit WorkerPool(int workers = -1);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int lanes() const { return static_cast<int>(threads_.size()) + 1; }  // workers and the caller

  template <class Job>
  void Run(int count, Job&& job) {
    using J = std::remove_reference_t<Job>;
    RunErased(count, const_cast<void*>(static_cast<const void*>(&job)),
              [](void* j, int i) { (*static_cast<J*>(j))(i); });
  }

 private:
  using Call = void (*)(void*, int);
  void RunErased(int count, void* job, Call call);
  void Lane();        // takes indexes until none is left
  void WorkerLoop();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::size_t generation_ = 0;  // one per Run, so a worker joins each batch once
  int busy_ = 0;                // workers still inside the current batch
  bool stopping_ = false;
  // The current batch (written under the mutex before the workers wake).
  void* job_ = nullptr;
  Call call_ = nullptr;
  int count_ = 0;
  int next_ = 0;  // the next index to hand out, under the mutex
};

}  // namespace fern
