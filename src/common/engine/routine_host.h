#pragma once
// RoutineHost: whatever timed routines run on (every Component is one). When a host is destroyed,
// the routines started on it stop. Copying a host copies none of its routines.
#include <cstddef>

namespace fern {

class RoutineScheduler;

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
};

}  // namespace fern
