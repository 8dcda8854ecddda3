#include "host/db/object_pool.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define PXA_POOL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PXA_POOL_UNDER_ASAN 1
#endif
#endif

#if defined(PXA_POOL_UNDER_ASAN)
constexpr bool kPooled = false;  // the sanitizer watches each place on its own
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 8;
constexpr std::size_t kLargestPooled = 512;
constexpr std::size_t kSizeClasses = kLargestPooled / kStep + 1;
constexpr std::size_t kSlabBytes = 64 * 1024;

std::size_t objectSizeClass(std::size_t size) {
  return size == 0 ? 1 : (size + kStep - 1) / kStep;
}

// The places of one size a thread holds: freed ones in a list through their first bytes, then the
// rest of a slab.
struct ObjectSizePlaces {
  void* freed = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};

bool hasRoomFor(const ObjectSizePlaces& places, std::size_t bytes) {
  return places.next && static_cast<std::size_t>(places.end - places.next) >= bytes;
}

struct SlabFree {
  void operator()(char* slab) const { std::free(slab); }
};

// What the threads share: every slab (kept as long as the program runs: objects of static
// databases may be freed at its very end) and the places that threads left when they ended.
struct ObjectSlabs {
  std::mutex lock;
  std::vector<std::unique_ptr<char, SlabFree>> slabs;
  std::array<void*, kSizeClasses> left{};
};

ObjectSlabs& objectSlabs() {
  static auto* slabs = new ObjectSlabs;
  return *slabs;
}

// Each thread takes and frees places without a lock; plain data, so it stays usable to the end.
thread_local std::array<ObjectSizePlaces, kSizeClasses> threadPlaces;

// Hands a thread's places over to the others when it ends.
struct ObjectPlacesHandOver {
  ~ObjectPlacesHandOver() {
    ObjectSlabs& shared = objectSlabs();
    const std::lock_guard<std::mutex> hold(shared.lock);
    for (std::size_t sizeClass = 1; sizeClass < kSizeClasses; ++sizeClass) {
      ObjectSizePlaces& places = threadPlaces[sizeClass];
      const std::size_t bytes = sizeClass * kStep;
      for (; hasRoomFor(places, bytes); places.next += bytes) {
        *reinterpret_cast<void**>(places.next) = places.freed;
        places.freed = places.next;
      }
      while (void* place = places.freed) {
        places.freed = *static_cast<void**>(place);
        *static_cast<void**>(place) = shared.left[sizeClass];
        shared.left[sizeClass] = place;
      }
      places = ObjectSizePlaces{};
    }
  }
};

// Gives the thread more places of one size: those other threads left, else a new slab.
void takeMorePlaces(ObjectSizePlaces& places, std::size_t sizeClass) {
  thread_local ObjectPlacesHandOver handOver;
  ObjectSlabs& shared = objectSlabs();
  const std::lock_guard<std::mutex> hold(shared.lock);
  if (void* left = shared.left[sizeClass]) {
    shared.left[sizeClass] = nullptr;
    places.freed = left;
    return;
  }
  std::unique_ptr<char, SlabFree> slab(static_cast<char*>(std::malloc(kSlabBytes)));
  if (!slab) throw std::bad_alloc();
  if (shared.slabs.size() == shared.slabs.capacity())
    shared.slabs.reserve(2 * shared.slabs.size() + 1);
  places.next = slab.get();
  places.end = slab.get() + kSlabBytes;
  shared.slabs.push_back(std::move(slab));
}

}  // namespace

void* acdbAllocateObject(std::size_t size) {
  if (!kPooled || size > kLargestPooled) return ::operator new(size);
  const std::size_t sizeClass = objectSizeClass(size);
  const std::size_t bytes = sizeClass * kStep;
  ObjectSizePlaces& places = threadPlaces[sizeClass];
  if (!places.freed && !hasRoomFor(places, bytes)) takeMorePlaces(places, sizeClass);
  if (void* place = places.freed) {
    places.freed = *static_cast<void**>(place);
    return place;
  }
  void* place = places.next;
  places.next += bytes;
  return place;
}

void acdbFreeObject(void* memory, std::size_t size) {
  if (!memory) return;
  if (!kPooled || size > kLargestPooled) return ::operator delete(memory);
  ObjectSizePlaces& places = threadPlaces[objectSizeClass(size)];
  *static_cast<void**>(memory) = places.freed;
  places.freed = memory;
}
