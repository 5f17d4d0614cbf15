#pragma once
// RoutineHost: whatever timed routines run on (every Component is one). When a host is destroyed,
// the routines started on it stop. Copying a host copies none of its routines.
#include <cstddef>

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
  RoutineScheduler* scheduler_ = nullptr;  // set while routines run here, cleared when none do
  std::size_t routineCount_ = 0;           // routines running here
  // The routines running here, in start order, linked through the tasks: stopping a host's
  // routines walks its own, not every routine of the game.
  routine_detail::Task* firstTask_ = nullptr;
  routine_detail::Task* lastTask_ = nullptr;
};

}  // namespace fern
