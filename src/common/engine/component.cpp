/*
 * Connects a component to its engine through object_, which is null until it is attached. Changes
 * of the enabled flag go to RefreshComponent, which decides on the hooks to run, and coroutines go
 * to the engine's scheduler with this component as host. Engine access and the coroutine calls
 * therefore need an attached component.
 */
#include "common/engine/component.h"

#include <utility>

#include "common/engine/engine.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"

namespace fern {

// A copy keeps the settings (enabled) but starts a new life: not attached, not awoken.
Component::Component(const Component& other)
    : RoutineHost(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}

Component::~Component() {
  if (object_) object_->engine().UnregisterComponent(*this);
}

Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // OnEnable or OnDisable may run inside this call; before attachment only the flag is kept.
  if (object_) engine().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return engine().routines().Start(*this, std::string(), std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
  return engine().routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(std::string_view name) { engine().routines().StopByName(*this, name); }

void Component::StopCoroutine(const RoutineHandle& handle) { engine().routines().Stop(handle); }

void Component::StopAllCoroutines() { engine().routines().StopAll(*this); }

}  // namespace fern
