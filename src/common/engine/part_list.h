#pragma once
// PartList: the parts a scene object owns (its children, its components), in order.
//
// A vector in 16 bytes: the items, their count and the room's size. The map holds tens of
// thousands of objects with two lists each, so the list is kept small, and it takes its room from
// the owner's tree block, where a copy reserves it exactly, instead of the heap. The operations
// that may need more room take the block to take it from (nullptr: the heap); room outgrown in a
// block stays with the block until the block goes.
//
// Items are moved, never copied; the list itself can be neither.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "common/engine/tree_block.h"

namespace fern {

template <class T>
class PartList {
 public:
  PartList() = default;
  PartList(const PartList&) = delete;
  PartList& operator=(const PartList&) = delete;
  ~PartList() {
    clear();
    FreeRoom(items_, capacity_, inBlock_);
  }

  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("PartList::at");
    return items_[i];
  }
  T& back() { return items_[size_ - 1]; }

  // Room for `count` items in all; more room is taken from `block` while it has any.
  void reserve(std::size_t count, TreeBlock* block) {
    if (count > capacity_) Regrow(count, block);
  }
  void push_back(T&& item, TreeBlock* block) { insert(end(), std::move(item), block); }
  void insert(T* at, T&& item, TreeBlock* block) {
    const std::size_t index = static_cast<std::size_t>(at - items_);
    if (size_ == capacity_) Regrow(capacity_ == 0 ? 1 : 2 * static_cast<std::size_t>(capacity_), block);
    T* spot = items_ + index;
    if (spot == end()) {
      new (spot) T(std::move(item));
    } else {
      new (end()) T(std::move(back()));
      for (T* p = end() - 1; p != spot; --p) *p = std::move(*(p - 1));
      *spot = std::move(item);
    }
    ++size_;
  }
  void pop_back() { std::destroy_at(items_ + --size_); }
  // Takes out the item at `at`; the ones after it move up.
  void erase(T* at) {
    for (T* p = at; p + 1 != end(); ++p) *p = std::move(*(p + 1));
    pop_back();
  }
  // Destroys the items back to front; the room stays.
  void clear() {
    while (size_ > 0) pop_back();
  }

 private:
  static void FreeRoom(T* items, std::uint32_t capacity, bool inBlock) {
    if (items == nullptr) return;
    if (inBlock)
      PoisonRoom(items, capacity * sizeof(T));
    else
      ::operator delete(items);
  }
  void Regrow(std::size_t count, TreeBlock* block) {
    void* room = block != nullptr ? block->TakeRoom(count * sizeof(T)) : nullptr;
    const bool inBlock = room != nullptr;
    if (!inBlock) room = ::operator new(count * sizeof(T));
    T* items = static_cast<T*>(room);
    for (std::uint32_t i = 0; i < size_; ++i) {
      new (items + i) T(std::move(items_[i]));
      std::destroy_at(items_ + i);
    }
    FreeRoom(items_, capacity_, inBlock_);
    items_ = items;
    capacity_ = static_cast<std::uint32_t>(count);
    inBlock_ = inBlock;
  }

  T* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ : 31 = 0;
  std::uint32_t inBlock_ : 1 = 0;  // the room lies in a tree block: it is never freed on its own
};

}  // namespace fern
