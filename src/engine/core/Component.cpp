/*
 * Reaches the scene through the component's object for switching and coroutines. Without an object
 * scene() is null, so SetEnabled only stores the flag and the coroutine calls do nothing.
 * transform() has no such check and needs an object.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Transform& Component::transform() const {
  return gameObject_->transform();
}

Scene* Component::scene() const {
  return gameObject_ ? gameObject_->scene() : nullptr;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the scene is called, so that isActiveAndEnabled already gives the new state during
  // that call.
  enabled_ = enabled;
  if (Scene* s = scene(); s && s->running() && gameObject_->activeInHierarchy()) {
    if (enabled) {
      s->EnableComponent(*this);
    } else {
      s->DisableComponent(*this);
    }
    s->NoteChange(*gameObject_);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  Scene* s = scene();
  if (!s || !gameObject_->activeInHierarchy()) return {};  // an inactive object runs no routines
  return s->routines().Start(this, std::move(routine), s->routineClock());
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (Scene* s = scene()) s->routines().Stop(*this, handle);
}

void Component::StopAllCoroutines() {
  if (Scene* s = scene()) s->routines().StopAll(this);
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // __cxa_demangle allocates the name with malloc, so it is copied before the free; on failure the
  // raw type name is returned.
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);
  return result;
}
