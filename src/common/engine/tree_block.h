#pragma once
// TreeBlock: one allocation that holds every object and component of a tree copied by
// Engine::Instantiate, laid out in the order the copy makes them. A map copies its cell template
// thousands of times; as one block each, a copy costs one allocation instead of one per part, its
// parts lie together in memory for the walks that read them in that order (drawing, tear-down),
// and leaving the scene frees a block per copy instead of every part one by one.
//
// Every part placed in a block holds it; destroying a part runs its destructor where it lies and
// drops that hold, and the memory goes back with the last hold, wherever the parts have moved in
// the scene meanwhile. Objects and components made one at a time (CreateObject, AddComponent) live
// on the heap as before: the owners below free either kind.
#include <cstddef>
#include <memory>

namespace fern {

class Component;
class SceneObject;

class TreeBlock {
 public:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  // Rounds a part's size up so the next part stays aligned.
  static constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }

  // A block with room for `bytes` (the sum of its parts' rounded sizes), held once by its maker.
  static TreeBlock* Make(std::size_t bytes);
  TreeBlock(const TreeBlock&) = delete;
  TreeBlock& operator=(const TreeBlock&) = delete;

  // The next `bytes` of room (rounded), held for the part built there; nullptr when the rest is
  // too small (the part then goes on the heap).
  void* Take(std::size_t bytes) {
    void* where = TakeRoom(bytes);
    if (where) ++holds_;
    return where;
  }
  // Room for a list of a part that lies here (its children, its components): no hold of its own,
  // the part holds the block. nullptr when the rest is too small.
  void* TakeRoom(std::size_t bytes) {
    bytes = Rounded(bytes);
    if (bytes > capacity_ - used_) return nullptr;
    void* where = storage() + used_;
    used_ += bytes;
    return where;
  }
  // Asks for the block's memory, to be written, before a copy fills it: a fresh block is rarely in
  // the cache, and its lines then arrive side by side instead of one by one as the copy stalls on
  // each first write.
  void ReadyForWriting() const {
    const std::byte* from = storage();
    for (std::size_t line = 0; line < capacity_; line += 64) __builtin_prefetch(from + line, 1);
  }
  // Gives back the room of a part whose construction failed, and its hold.
  void Untake(void* where);
  void Release();  // the last release frees the block

 private:
  explicit TreeBlock(std::size_t capacity) : capacity_(capacity) {}
  ~TreeBlock() = default;
  std::byte* storage() { return reinterpret_cast<std::byte*>(this) + Rounded(sizeof(TreeBlock)); }
  const std::byte* storage() const { return reinterpret_cast<const std::byte*>(this) + Rounded(sizeof(TreeBlock)); }

  std::size_t holds_ = 1;
  std::size_t used_ = 0;
  std::size_t capacity_;
};

// Owners of scene parts: a part in a block is destroyed in place and lets go of its block; any
// other is deleted.
struct SceneObjectDeleter {
  void operator()(SceneObject* object) const noexcept;
};
struct ComponentDeleter {
  void operator()(Component* component) const noexcept;
};
using SceneObjectPtr = std::unique_ptr<SceneObject, SceneObjectDeleter>;
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

// Marks freed room unreadable under the address sanitizer (nothing otherwise).
void PoisonRoom(const void* where, std::size_t bytes);

}  // namespace fern
