#pragma once
// RoutineHost: whatever timed routines run on (every Component is one). When a host is destroyed,
// the routines started on it stop. Copying a host copies none of its routines.
#include <cstddef>
#include <cstdint>

namespace fern {

class RoutineScheduler;
namespace routine_detail {
struct Task;
}  // namespace routine_detail

class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) {}
  RoutineHost& operator=(const RoutineHost&) { return *this; }
  virtual ~RoutineHost();

 private:
  friend class RoutineScheduler;
  // The routines running here, in start order, in a ring linked through the tasks (the first's
  // previous is the last), so stopping a host's routines walks its own, not every routine of the
  // game. Their scheduler is the first one's. Kept small: components carry this.
  routine_detail::Task* firstTask_ = nullptr;
  std::uint32_t routineCount_ = 0;  // routines running here
};

}  // namespace fern
