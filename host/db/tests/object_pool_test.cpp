// The pools that database objects are allocated from.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/db/object_pool.h"

namespace {

struct Placed {
  unsigned char* memory;
  std::size_t size;
  unsigned char mark;
};

void expectMarked(const Placed& p) {
  for (std::size_t i = 0; i < p.size; ++i)
    ASSERT_EQ(p.memory[i], p.mark) << p.size << " at " << i;
}

// Places of many sizes (pooled and not), freed and taken again, never overlap: each keeps what
// was written into it.
TEST(ObjectPool, PlacesOfEverySizeKeepTheirBytesThroughFreeingAndReuse) {
  std::vector<Placed> placed;
  const auto place = [&](std::size_t size, unsigned char mark) {
    auto* memory = static_cast<unsigned char*>(acdbAllocateObject(size));
    std::memset(memory, mark, size);
    placed.push_back({memory, size, mark});
  };
  for (int round = 0; round < 3000; ++round)
    for (std::size_t size : {40, 72, 120, 136, 200, 392, 512, 520, 4096})
      place(size, static_cast<unsigned char>(placed.size()));
  for (std::size_t i = 0; i < placed.size(); i += 2) acdbFreeObject(placed[i].memory, placed[i].size);
  std::vector<Placed> kept;
  for (std::size_t i = 1; i < placed.size(); i += 2) kept.push_back(placed[i]);
  placed = kept;
  for (int round = 0; round < 2000; ++round)
    for (std::size_t size : {136, 40, 4096, 200})
      place(size, static_cast<unsigned char>(placed.size() * 7));
  for (const Placed& p : placed) expectMarked(p);
  for (const Placed& p : placed) acdbFreeObject(p.memory, p.size);
}

}  // namespace
