#include "common/engine/part_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace fern {
namespace {

// An item that notes its own end, to show the list destroys what it owns, back to front.
struct Noted {
  Noted(int v, std::vector<int>* e) : value(v), ended(e) {}
  Noted(const Noted&) = delete;
  ~Noted() { ended->push_back(value); }
  int value;
  std::vector<int>* ended;
};
using Item = std::unique_ptr<Noted>;

std::vector<int> Values(const PartList<Item>& list) {
  std::vector<int> out;
  for (const Item& item : list) out.push_back(item->value);
  return out;
}

TEST(PartList, KeepsOrderThroughInsertsAndErasesAndGrowsFromItsBlockIntoTheHeap) {
  std::vector<int> ended;
  TreeBlock* block = TreeBlock::Make(2 * sizeof(Item));
  {
    PartList<Item> list;
    list.reserve(2, block);  // exactly the block's room
    const auto add = [&](int v) { list.push_back(std::make_unique<Noted>(v, &ended), block); };
    add(1);
    add(3);
    add(4);  // outgrows the block: the heap
    list.insert(list.begin() + 1, std::make_unique<Noted>(2, &ended), block);
    list.insert(list.end(), std::make_unique<Noted>(5, &ended), nullptr);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(ended.empty());

    list.erase(list.begin());
    list.erase(list.begin() + 2);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(ended, (std::vector<int>{1, 4}));
    EXPECT_EQ(list.at(2)->value, 5);
    EXPECT_THROW((void)list.at(3), std::out_of_range);
    ended.clear();
  }
  EXPECT_EQ(ended, (std::vector<int>{5, 3, 2}));  // back to front
  block->Release();
}

}  // namespace
}  // namespace fern
