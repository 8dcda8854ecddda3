#include "host/db/plain_extents.h"

#include <algorithm>
#include <thread>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/stub.h"

namespace {

// Below this many entities one thread does the work.
constexpr std::size_t kLeastPerThread = 4096;
constexpr unsigned kMostThreads = 8;

bool isPlainShape(const AcRxClass* cls) {
  return cls == AcDbLine::desc() || cls == AcDbCircle::desc() || cls == AcDbArc::desc() ||
         cls == AcDbPolyline::desc() || cls == AcDbHatch::desc();
}

void workOut(const AcDbObjectId* ids, std::size_t first, std::size_t end, AcDbPlainExtents& out) {
  for (std::size_t i = first; i < end; ++i) {
    out.plain[i] = 0;
    auto* entity = AcDbEntity::cast(acdbObjectOf(ids[i]));
    if (!entity || ids[i].isErased() || !isPlainShape(entity->isA())) continue;
    try {
      // Each thread touches only the entities of its own range.
      AcDbReadAnyway reading(entity);
      if (entity->getGeomExtents(out.boxes[i]) != Acad::eOk) out.boxes[i] = AcDbExtents();
      out.plain[i] = 1;
    } catch (...) {
      out.plain[i] = 0;  // left to the caller
    }
  }
}

}  // namespace

void acdbPlainExtents(const AcDbObjectId* ids, std::size_t count, AcDbPlainExtents& out) {
  out.boxes.assign(count, AcDbExtents());
  out.plain.assign(count, 0);
  const unsigned threads = static_cast<unsigned>(std::clamp<std::size_t>(
      count / kLeastPerThread, 1,
      std::min(kMostThreads, std::max(1u, std::thread::hardware_concurrency()))));
  if (threads == 1) return workOut(ids, 0, count, out);
  std::vector<std::thread> workers;
  const std::size_t step = (count + threads - 1) / threads;
  for (unsigned t = 1; t < threads; ++t) {
    const std::size_t first = std::min(count, t * step), end = std::min(count, first + step);
    try {
      workers.emplace_back(workOut, ids, first, end, std::ref(out));
    } catch (...) {
      workOut(ids, first, end, out);  // no thread to be had
    }
  }
  workOut(ids, 0, std::min(count, step), out);
  for (std::thread& worker : workers) worker.join();
}
