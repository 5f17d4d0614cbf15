#pragma once
// RoutineHost: whatever timed routines run on (every Component is one). When a host is destroyed,
// the routines started on it stop. Copying a host copies none of its routines.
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
  RoutineScheduler* scheduler_ = nullptr;  // set by the scheduler when a routine starts here
};

}  // namespace fern
