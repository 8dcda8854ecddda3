/*
 * Finds objects by file handle through a sorted list of runs, with a hash map for handles that
 * arrive out of order. A run stores only its first stub and a count, so find reaches the others by
 * pointer arithmetic. That works only because extends admits nothing but the adjoining stub.
 */
#include "host/db/filer/dxf_handle_map.h"

#include <algorithm>

#include "host/db/stub.h"

bool DxfHandleMap::extends(const Run& run, AcDbObjectId id) {
  if (!run.stub || id.isNull()) return false;
  const auto first = reinterpret_cast<std::uintptr_t>(run.stub);
  const auto next = reinterpret_cast<std::uintptr_t>(id.stub());
  constexpr std::uintptr_t kBlock = ~(kStubBlockBytes - 1);
  return (first & kBlock) == (next & kBlock) && next > first &&
         next - first == run.count * sizeof(AcDbStub);
}

void DxfHandleMap::emplace(std::uint64_t handle, AcDbObjectId id) {
  // Handles kept aside all lie below the last rising one.
  if (!rising_.empty() && handle <= rising_.back().last()) {
    // A handle inside a run is already kept, and the hash map's own emplace also leaves a first
    // entry alone.
    if (!runOf(handle)) others_.emplace(handle, id);
    return;
  }
  if (!rising_.empty()) {
    Run& last = rising_.back();
    if (handle - last.first == last.count && extends(last, id)) {
      ++last.count;
      return;
    }
  }
  rising_.push_back(Run{handle, id.stub(), 1});
}

AcDbObjectId DxfHandleMap::find(std::uint64_t handle) const {
  // In a run that starts at 0x20, handle 0x22 is the stub two places on.
  if (const Run* run = runOf(handle))
    return run->stub ? AcDbObjectId(run->stub + (handle - run->first)) : AcDbObjectId::kNull;
  const auto other = others_.find(handle);
  return other == others_.end() ? AcDbObjectId::kNull : other->second;
}

const DxfHandleMap::Run* DxfHandleMap::runOf(std::uint64_t handle) const {
  auto after = std::upper_bound(rising_.begin(), rising_.end(), handle,
                                [](std::uint64_t h, const Run& run) { return h < run.first; });
  if (after == rising_.begin()) return nullptr;
  const Run& run = *(after - 1);
  // The run starts at or below the handle, so the subtraction cannot wrap.
  return handle - run.first < run.count ? &run : nullptr;
}
