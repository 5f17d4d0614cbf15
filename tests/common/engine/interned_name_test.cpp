/*
 * Checks that names made from equal text share one stored string at one address, even when several
 * threads make them at the same time.
 */
#include "common/engine/interned_name.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace fern {
namespace {

TEST(InternedName, EqualTextsShareOneCopyThatOutlivesTheirSource) {
  std::string front = "Front";
  const InternedName a(front);
  front = "Back";  // the name keeps its own text
  const InternedName b(std::string("Fr") + "ont");
  EXPECT_EQ(a.str(), "Front");
  EXPECT_EQ(&a.str(), &b.str());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == InternedName(front));
  EXPECT_TRUE(InternedName().empty());
  EXPECT_TRUE(InternedName("") == InternedName());
}

TEST(InternedName, ThreadsNamingAtOnceGetTheSameCopies) {
  std::vector<const std::string*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t)
    threads.emplace_back([&seen, t] {
      for (int i = 0; i < 200; ++i) (void)InternedName("layer " + std::to_string(i));
      // Each thread writes to its own slot of a vector sized beforehand, so no lock is needed. The
      // temporary name ends here, but the shared text its address points to stays.
      seen[t] = &InternedName("layer 7").str();
    });
  for (auto& thread : threads) thread.join();
  for (const std::string* s : seen) EXPECT_EQ(s, seen.front());
}

}  // namespace
}  // namespace fern
