#include "common/engine/tree_block.h"

#include <new>

#include "common/engine/component.h"
#include "common/engine/scene_object.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FERN_POISON(where, bytes) ASAN_POISON_MEMORY_REGION(where, bytes)
#else
#define FERN_POISON(where, bytes) ((void)(where), (void)(bytes))
#endif

namespace fern {

TreeBlock* TreeBlock::Make(std::size_t bytes) {
  void* memory = ::operator new(Rounded(sizeof(TreeBlock)) + bytes);
  return new (memory) TreeBlock(bytes);
}

void PoisonRoom(const void* where, std::size_t bytes) { FERN_POISON(where, bytes); }

void TreeBlock::Untake(void* where) {
  used_ = static_cast<std::size_t>(static_cast<std::byte*>(where) - storage());
  Release();
}

void TreeBlock::Release() {
  if (--holds_ > 0) return;
  this->~TreeBlock();
  ::operator delete(static_cast<void*>(this));
}

// A destroyed part's bytes stay in its block until the block goes; under the address sanitizer
// they are marked unreadable at once, so a late read of a freed part is still caught.
void SceneObjectDeleter::operator()(SceneObject* object) const noexcept {
  TreeBlock* block = object->block();
  if (!block) {
    delete object;
    return;
  }
  object->~SceneObject();
  FERN_POISON(object, sizeof(SceneObject));
  block->Release();
}

void ComponentDeleter::operator()(Component* component) const noexcept {
  TreeBlock* block = component->block_;
  if (!block) {
    delete component;
    return;
  }
  const std::size_t bytes = component->cloneSize();
  component->~Component();
  FERN_POISON(component, bytes);
  block->Release();
}

}  // namespace fern
