#include "host/db/object_pool.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer watches each object on its own
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 8;
constexpr std::size_t kLargestPooled = 512;
constexpr std::size_t kSlabBytes = 64 * 1024;

// The places of one size: freed ones in a list through their first bytes, then the rest of the
// newest slab.
struct ObjectSizePool {
  void* freed = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};

struct SlabFree {
  void operator()(char* slab) const { std::free(slab); }
};

// Slabs live as long as the program: objects of static databases may be freed at its very end.
struct ObjectPools {
  std::mutex lock;
  std::array<ObjectSizePool, kLargestPooled / kStep + 1> sizes;
  std::vector<std::unique_ptr<char, SlabFree>> slabs;
};

ObjectPools& objectPools() {
  static auto* pools = new ObjectPools;
  return *pools;
}

std::size_t objectSizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* acdbAllocateObject(std::size_t size) {
  if (!kPooled || size > kLargestPooled) return ::operator new(size);
  ObjectPools& pools = objectPools();
  const std::size_t sizeClass = objectSizeClass(size);
  const std::size_t bytes = sizeClass * kStep;
  const std::lock_guard<std::mutex> hold(pools.lock);
  ObjectSizePool& pool = pools.sizes[sizeClass];
  if (void* place = pool.freed) {
    pool.freed = *static_cast<void**>(place);
    return place;
  }
  if (pool.next == nullptr || static_cast<std::size_t>(pool.end - pool.next) < bytes) {
    std::unique_ptr<char, SlabFree> slab(static_cast<char*>(std::malloc(kSlabBytes)));
    if (!slab) throw std::bad_alloc();
    if (pools.slabs.size() == pools.slabs.capacity()) pools.slabs.reserve(2 * pools.slabs.size() + 1);
    pool.next = slab.get();
    pool.end = slab.get() + kSlabBytes;
    pools.slabs.push_back(std::move(slab));
  }
  void* place = pool.next;
  pool.next += bytes;
  return place;
}

void acdbFreeObject(void* memory, std::size_t size) {
  if (!memory) return;
  if (!kPooled || size > kLargestPooled) return ::operator delete(memory, size);
  ObjectPools& pools = objectPools();
  const std::lock_guard<std::mutex> hold(pools.lock);
  ObjectSizePool& pool = pools.sizes[objectSizeClass(size)];
  *static_cast<void**>(memory) = pool.freed;
  pool.freed = memory;
}
