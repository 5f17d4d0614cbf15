#pragma once
// Timed routines: C++20 coroutines that the engine resumes once per frame after their waits.
//
//   Routine Walk(Group& g) {
//     co_await WaitSeconds(0.22f);        // game seconds (scaled by timeScale)
//     co_await WaitRealSeconds(0.25f);    // real seconds (pause menus, double-click windows)
//     co_await NextFrame();               // the next frame's pass
//     co_await WaitFrames(3);
//     co_await WaitUntil([&] { return g.arrived; });  // checked at once, then once per pass
//     co_await Hop(g);                    // a child routine: runs now, the parent goes on in the
//                                         // same frame the child ends
//     co_await handle;                    // another started routine; at once if it already ended
//   }
//
// A routine's frame outlives the call that made it, so take parameters by value and write routines
// as member or free functions. A lambda's captures live in the lambda object, not in the frame:
// `StartCoroutine([this]() -> Routine { ... }())` reads a dead closure after its first wait.
//
// Contract (the turn's frame counts depend on it):
// - RoutineScheduler::Start runs the body at once, inside the caller, up to its first wait.
// - A frame or time wait never ends in the frame it was made in. A wait-until that already holds,
//   a wait on an ended handle and a child that ends without waiting continue without suspending.
// - ResumeDue (frame step 4) resumes the routines whose wait is over, in the order they began to
//   wait, then every routine freed during the pass (a parent whose awaited routine ended) in the
//   order it was freed, so a whole chain of parents finishes in one frame.
// - A routine ends when its body returns, when it is stopped (by handle, by name on its host, all
//   of its host's) or when its host is destroyed. Stopping destroys its coroutine frames (and those
//   of the children it awaits); a routine that stops itself ends at its next wait. Deactivating the
//   host does not stop it.
// - An exception that escapes a routine is logged and ends that routine only; inside a child it
//   is rethrown at the parent's co_await first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/engine/routine_host.h"

namespace fern {

struct GameTime;
class RoutineScheduler;

namespace routine_detail {
struct Task;
}  // namespace routine_detail

class Routine;

// The coroutine type of a timed routine. A Routine that is never started or awaited does nothing.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    routine_detail::Task* task = nullptr;  // the started routine this frame runs for
    std::coroutine_handle<> continuation;  // the parent awaiting this child; none for the root
    std::exception_ptr error;
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  // Awaiting a Routine directly runs it as a child of the awaiting routine.
  struct ChildAwaiter {
    Handle child;
    ChildAwaiter(Handle h) : child(h) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter() { if (child) child.destroy(); }
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { if (handle_) handle_.destroy(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(std::exchange(handle_, {})); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// A started routine, as its starter sees it. Copyable; safe to use after the routine ended or its
// host died (it then reports not running).
class RoutineHandle {
 public:
  struct Awaiter {
    std::shared_ptr<routine_detail::Task> task;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
  };

  RoutineHandle() = default;
  bool IsRunning() const;
  const std::string& name() const;
  bool operator==(const RoutineHandle& o) const { return task_ == o.task_; }
  Awaiter operator co_await() const { return Awaiter{task_}; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<routine_detail::Task> t) : task_(std::move(t)) {}
  std::shared_ptr<routine_detail::Task> task_;
};

// Waits. Each is an awaitable for use inside a Routine only.
struct WaitSeconds {  // game seconds: scaled by timeScale
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // real seconds: not scaled
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitFrames {  // resumes in the pass of the n-th next frame; n <= 0 continues at once
  explicit WaitFrames(int n) : frames(n) {}
  int frames;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame : WaitFrames {
  NextFrame() : WaitFrames(1) {}
};

struct WaitUntil {  // checked at once, then in every pass until it holds
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return !condition || condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time);
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();  // ends every routine still running

  // Runs `routine` on `host` up to its first wait and returns its handle (not running if it ended
  // already). An empty Routine gives a handle that is not running.
  RoutineHandle Start(RoutineHost& host, std::string name, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopByName(RoutineHost& host, std::string_view name);  // every running instance
  void StopAll(RoutineHost& host);
  // Frame step 4: resumes every routine whose wait is over (see the contract above).
  void ResumeDue();

  std::size_t runningCount() const { return running_; }
  std::size_t RunningOn(const RoutineHost& host) const { return host.routineCount_; }

 private:
  friend struct WaitSeconds;
  friend struct WaitRealSeconds;
  friend struct WaitFrames;
  friend struct WaitUntil;
  friend struct RoutineHandle::Awaiter;
  friend struct Routine::FinalAwaiter;
  friend struct Routine::ChildAwaiter;
  struct Entry {
    std::shared_ptr<routine_detail::Task> task;
    std::uint64_t seq;
  };

  void WaitTime(routine_detail::Task& t, bool real, float seconds);
  void WaitFrameCount(routine_detail::Task& t, int frames);
  void WaitCondition(routine_detail::Task& t, std::function<bool()> condition);
  void WaitTask(routine_detail::Task& t, const std::shared_ptr<routine_detail::Task>& awaited);
  void Enqueue(routine_detail::Task& t);
  bool IsDue(routine_detail::Task& t);
  bool Valid(const Entry& e) const;
  void Resume(routine_detail::Task& t);
  void End(routine_detail::Task& t);        // marks it ended, frees its waiters
  void DestroyFrames(routine_detail::Task& t);
  void Compact();

  const GameTime& time_;
  std::vector<std::shared_ptr<routine_detail::Task>> all_;  // start order; ended ones until Compact
  std::vector<Entry> waiting_;                              // in the order the waits began
  std::vector<Entry> ready_;                                // freed by an ending routine
  std::size_t running_ = 0;
  int busy_ = 0;  // inside a pass or a resumption: no compaction
};

}  // namespace fern
