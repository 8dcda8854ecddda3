// The pools that database objects are allocated from.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "host/db/object_pool.h"

namespace {

// The size is kept beside the memory because acdbFreeObject has to be given it again.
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
  // 27000 places, with marks that wrap at 256, so places taken one after another carry different
  // marks.
  for (int round = 0; round < 3000; ++round)
    for (std::size_t size : {40, 72, 120, 136, 200, 392, 512, 520, 4096})
      place(size, static_cast<unsigned char>(placed.size()));
  // Nine sizes make an odd row, so even indexes fall on each size in every other round. That frees
  // 1500 places of each size.
  for (std::size_t i = 0; i < placed.size(); i += 2) acdbFreeObject(placed[i].memory, placed[i].size);
  std::vector<Placed> kept;
  for (std::size_t i = 1; i < placed.size(); i += 2) kept.push_back(placed[i]);
  placed = kept;
  // Asks for 2000 of each of four sizes, more than the 1500 freed, so reuse and further places
  // both occur among those still held.
  for (int round = 0; round < 2000; ++round)
    for (std::size_t size : {136, 40, 4096, 200})
      place(size, static_cast<unsigned char>(placed.size() * 7));
  for (const Placed& p : placed) expectMarked(p);
  for (const Placed& p : placed) acdbFreeObject(p.memory, p.size);
}

// Places taken on threads that then end, some freed there and some on the main thread, serve
// again without overlapping those still held.
TEST(ObjectPool, PlacesOfThreadsThatEndedServeAgain) {
  constexpr std::size_t kSize = 136;
  constexpr int kThreads = 4, kEach = 3000;
  // Sized before the threads start and not resized after, so each thread can fill its own list
  // without a lock.
  std::vector<std::vector<Placed>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&taken, t] {
      for (int i = 0; i < kEach; ++i) {
        auto* memory = static_cast<unsigned char*>(acdbAllocateObject(kSize));
        // Each thread has its own range of fifty marks. The highest is 3 * 50 + 49 = 199, below
        // the 0xEE (238) written later, so an overlap between threads or with the last round
        // changes bytes.
        const auto mark = static_cast<unsigned char>(t * 50 + i % 50);
        std::memset(memory, mark, kSize);
        taken[t].push_back({memory, kSize, mark});
      }
      for (int i = 0; i < kEach; i += 3) acdbFreeObject(taken[t][i].memory, kSize);
    });
  // The joins must come before the lists are read, and they make the frees below happen after the
  // owning threads have ended.
  for (std::thread& thread : threads) thread.join();
  std::vector<Placed> held;
  for (const std::vector<Placed>& list : taken)
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Already freed by the thread that took it; freeing it here would be a second time.
      if (i % 3 == 0) continue;
      if (i % 3 == 1) {
        acdbFreeObject(list[i].memory, kSize);
        continue;
      }
      held.push_back(list[i]);
    }
  // 24000 requests against 8000 freed places, so the freed ones can run out while 4000 marked
  // places are still held.
  for (int i = 0; i < 2 * kThreads * kEach; ++i) {
    auto* memory = static_cast<unsigned char*>(acdbAllocateObject(kSize));
    std::memset(memory, 0xEE, kSize);
    held.push_back({memory, kSize, 0xEE});
  }
  for (const Placed& p : held) expectMarked(p);
  for (const Placed& p : held) acdbFreeObject(p.memory, kSize);
}

}  // namespace
