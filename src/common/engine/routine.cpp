#include "common/engine/routine.h"

#include <string>

#include "common/engine/game_time.h"
#include "common/engine/log.h"

namespace fern {
namespace routine_detail {

enum class WaitKind : std::uint8_t { None, Ready, Frames, GameSeconds, RealSeconds, Condition, Routine };

// One started routine: its root frame, what it waits on, and who waits on it. Handles share it,
// so it outlives the routine (reporting not running) as long as someone holds a handle.
struct Task {
  RoutineScheduler* scheduler = nullptr;
  RoutineHost* host = nullptr;  // valid while running: a host stops its routines when it dies
  std::string name;
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost frame, suspended at the wait
  bool running = true;
  bool executing = false;  // inside resume(): its frames must not be destroyed now
  bool finished = false;   // the root body returned
  WaitKind kind = WaitKind::None;
  std::uint64_t seq = 0;   // bumped at every wait and resumption; stale queue entries differ
  std::int64_t frame = 0;  // Frames: the frame to resume in; times: the frame the wait began in
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<Task> awaited;
  std::vector<std::weak_ptr<Task>> waiters;  // routines awaiting this one
  std::weak_ptr<Task> self;
  Task* prevOnHost = nullptr;  // the ring of the host's running routines, in start order
  Task* nextOnHost = nullptr;
};

}  // namespace routine_detail

using routine_detail::Task;
using routine_detail::WaitKind;

namespace {
// Slack for clock comparisons: a wait of exactly n frames' worth ends on the n-th frame even when
// the float seconds or the summed frame times round a hair the other way.
constexpr double kTimeSlack = 1e-6;

Task& Suspending(Routine::Handle h) {
  Task& t = *h.promise().task;
  t.current = h;
  return t;
}
}  // namespace

// ---- the coroutine type

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  auto& p = self.promise();
  if (p.continuation) return p.continuation;  // a child: its parent goes on at once
  if (p.task) p.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  return child;  // runs the child now, inside the parent's resumption
}

void Routine::ChildAwaiter::await_resume() {
  if (child.promise().error) std::rethrow_exception(child.promise().error);
}

// ---- handles

bool RoutineHandle::IsRunning() const { return task_ && task_->running; }

const std::string& RoutineHandle::name() const {
  static const std::string kNone;
  return task_ ? task_->name : kNone;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !task || !task->running; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const {
  Task& t = Suspending(waiting);
  t.scheduler->WaitTask(t, task);
}

// ---- waits

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Task& t = Suspending(h);
  t.scheduler->WaitTime(t, false, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Task& t = Suspending(h);
  t.scheduler->WaitTime(t, true, seconds);
}

void WaitFrames::await_suspend(Routine::Handle h) const {
  Task& t = Suspending(h);
  t.scheduler->WaitFrameCount(t, frames);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Task& t = Suspending(h);
  t.scheduler->WaitCondition(t, std::move(condition));
}

// ---- hosts

RoutineHost::~RoutineHost() {
  if (firstTask_) firstTask_->scheduler->StopAll(*this);
}

// ---- the scheduler

RoutineScheduler::RoutineScheduler(const GameTime& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
  for (std::size_t i = 0; i < all_.size(); ++i) {
    auto t = all_[i];
    End(*t);
    if (t->executing) DestroyFrames(*t);
  }
  all_.clear();
  waiting_.clear();
  ready_.clear();
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, std::string name, Routine routine) {
  auto task = std::make_shared<Task>();
  task->self = task;
  task->scheduler = this;
  task->host = &host;
  task->name = std::move(name);
  Routine::Handle h = routine.Release();
  if (!h) {
    task->running = false;
    return RoutineHandle(std::move(task));
  }
  task->root = h;
  task->current = h;
  h.promise().task = task.get();
  ++running_;
  ++host.routineCount_;
  if (Task* first = host.firstTask_) {
    Task* last = first->prevOnHost;
    task->prevOnHost = last;
    task->nextOnHost = first;
    last->nextOnHost = task.get();
    first->prevOnHost = task.get();
  } else {
    host.firstTask_ = task->prevOnHost = task->nextOnHost = task.get();
  }
  all_.push_back(task);
  Resume(*task);
  if (busy_ == 0 && all_.size() > 64 && all_.size() > 2 * running_) Compact();
  return RoutineHandle(std::move(task));
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle.task_ && handle.task_->scheduler == this) End(*handle.task_);
}

void RoutineScheduler::StopByName(RoutineHost& host, std::string_view name) {
  if (host.routineCount_ == 0) return;
  // Picked first, then ended: ending one runs the destructors in its frames, which may start or
  // stop others and so change the host's list under a walk.
  std::vector<std::shared_ptr<Task>> named;
  for (Task* t = host.firstTask_; t; t = t->nextOnHost == host.firstTask_ ? nullptr : t->nextOnHost)
    if (t->name == name) named.push_back(t->self.lock());
  ++busy_;  // no compaction while the picked ones are ended
  for (auto& t : named) End(*t);
  --busy_;
}

void RoutineScheduler::StopAll(RoutineHost& host) {
  if (host.routineCount_ == 0) return;
  // Ending a routine takes it off the host's list; one its destructors start joins the end and
  // is stopped as well.
  ++busy_;
  while (host.firstTask_) End(*host.firstTask_);
  --busy_;
}

void RoutineScheduler::ResumeDue() {
  ++busy_;
  // Waits that are over, in the order they began. Waits begun during the pass sit past `n`; none
  // of them could end in this frame anyway (frame and time waits never end in their own frame).
  const std::size_t n = waiting_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Task* t = waiting_[i].task.get();  // kept alive by the entry even if the vector grows
    const std::uint64_t seq = waiting_[i].seq;
    if (!t->running || t->seq != seq) continue;
    if (!IsDue(*t)) continue;
    if (!t->running || t->seq != seq) continue;  // the condition stopped it
    Resume(*t);
  }
  // Routines freed during the pass (their awaited routine ended), in the order freed; resuming
  // one may free more, which join the end of the queue.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    Task* t = ready_[i].task.get();
    const std::uint64_t seq = ready_[i].seq;
    if (t->running && t->seq == seq) Resume(*t);
  }
  ready_.clear();
  --busy_;
  if (busy_ == 0) Compact();
}

void RoutineScheduler::WaitTime(Task& t, bool real, float seconds) {
  t.kind = real ? WaitKind::RealSeconds : WaitKind::GameSeconds;
  t.frame = time_.frameCount;
  t.until = (real ? time_.realtimeSinceStartup : time_.time) + static_cast<double>(seconds);
  Enqueue(t);
}

void RoutineScheduler::WaitFrameCount(Task& t, int frames) {
  t.kind = WaitKind::Frames;
  t.frame = time_.frameCount + frames;
  Enqueue(t);
}

void RoutineScheduler::WaitCondition(Task& t, std::function<bool()> condition) {
  t.kind = WaitKind::Condition;
  t.condition = std::move(condition);
  Enqueue(t);
}

void RoutineScheduler::WaitTask(Task& t, const std::shared_ptr<Task>& awaited) {
  t.kind = WaitKind::Routine;
  ++t.seq;
  t.awaited = awaited;
  awaited->waiters.push_back(t.self);
}

void RoutineScheduler::Enqueue(Task& t) {
  ++t.seq;
  if (t.running) waiting_.push_back({t.self.lock(), t.seq});
}

bool RoutineScheduler::IsDue(Task& t) {
  switch (t.kind) {
    case WaitKind::Ready:
      return true;
    case WaitKind::Frames:
      return time_.frameCount >= t.frame;
    case WaitKind::GameSeconds:
      return time_.frameCount > t.frame && time_.time + kTimeSlack >= t.until;
    case WaitKind::RealSeconds:
      return time_.frameCount > t.frame && time_.realtimeSinceStartup + kTimeSlack >= t.until;
    case WaitKind::Condition:
      try {
        return t.condition();
      } catch (const std::exception& e) {
        Log("routine '" + t.name + "' ended: its wait condition threw: " + e.what());
      } catch (...) {
        Log("routine '" + t.name + "' ended: its wait condition threw");
      }
      End(t);
      return false;
    case WaitKind::None:
    case WaitKind::Routine:
      return false;
  }
  return false;
}

bool RoutineScheduler::Valid(const Entry& e) const { return e.task->running && e.task->seq == e.seq; }

void RoutineScheduler::Resume(Task& t) {
  if (!t.running || !t.current) return;
  t.kind = WaitKind::None;
  t.condition = nullptr;
  ++t.seq;
  const std::coroutine_handle<> h = std::exchange(t.current, {});
  t.executing = true;
  ++busy_;
  h.resume();
  --busy_;
  t.executing = false;
  if (t.finished) {
    if (auto error = t.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log("routine '" + t.name + "' ended by an exception: " + e.what());
      } catch (...) {
        Log("routine '" + t.name + "' ended by an exception");
      }
    }
    End(t);
    DestroyFrames(t);
  } else if (!t.running) {
    DestroyFrames(t);  // stopped while it ran: it ends at this wait
  }
}

void RoutineScheduler::End(Task& t) {
  if (!t.running) return;
  t.running = false;
  --running_;
  if (RoutineHost* host = t.host) {
    if (t.nextOnHost == &t) {
      host->firstTask_ = nullptr;
    } else {
      t.prevOnHost->nextOnHost = t.nextOnHost;
      t.nextOnHost->prevOnHost = t.prevOnHost;
      if (host->firstTask_ == &t) host->firstTask_ = t.nextOnHost;
    }
    t.prevOnHost = t.nextOnHost = nullptr;
    --host->routineCount_;
  }
  t.awaited.reset();
  auto waiters = std::move(t.waiters);
  t.waiters.clear();
  for (auto& w : waiters) {
    auto s = w.lock();
    if (!s || !s->running || s->kind != WaitKind::Routine || s->awaited.get() != &t) continue;
    s->awaited.reset();
    s->kind = WaitKind::Ready;
    ++s->seq;
    ready_.push_back({s, s->seq});
  }
  if (!t.executing) DestroyFrames(t);
}

void RoutineScheduler::DestroyFrames(Task& t) {
  t.current = {};
  // Destroying the root runs the destructors of its locals, among them the awaiter that owns the
  // child it waits on, so the whole chain of frames goes.
  if (auto root = std::exchange(t.root, {})) root.destroy();
}

void RoutineScheduler::Compact() {
  std::erase_if(waiting_, [this](const Entry& e) { return !Valid(e); });
  std::erase_if(all_, [](const std::shared_ptr<Task>& t) {
    if (t->running) return false;
    t->condition = nullptr;
    return true;
  });
}

}  // namespace fern
