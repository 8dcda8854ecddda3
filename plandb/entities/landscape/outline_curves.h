// The owned outline polylines that stand for a tree's crown or a 3D face mesh in plan: taken from
// curves, filed as a block of open polylines with their constant widths.
#pragma once

#include <memory>
#include <vector>

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

class AcDbDwgFiler;
class AcGeMatrix3d;

namespace plandb::landscape {

class PLANDB_API OutlineCurves {
 public:
  int size() const { return static_cast<int>(lines_.size()); }
  bool empty() const { return lines_.empty(); }
  const AcDbPolyline* at(int index) const { return lines_[static_cast<std::size_t>(index)].get(); }
  void clear() { lines_.clear(); }

  // Replaces the outlines by copies of the curves (open entities of the caller): a polyline is
  // copied open, its first vertex repeated at the end when it was closed, and then closed through
  // the host (ending the caller's open); any other curve becomes a polyline of width 0 and stays
  // open. Entities that are no curves are skipped.
  void setFromCurves(const AcDbVoidPtrArray& curves);
  // The same from the curves of the ids (those that open), through copies outside the drawing.
  void setFromIds(const AcDbObjectIdArray& ids);

  // The count, then per polyline its vertex count, its constant width and its vertices and bulges.
  void write(AcDbDwgFiler* filer) const;
  // Reads the block into `out` (open polylines at elevation 0); false for a count beyond the
  // record, which the caller refuses.
  static bool read(AcDbDwgFiler* filer, std::vector<std::unique_ptr<AcDbPolyline>>& out);
  void take(std::vector<std::unique_ptr<AcDbPolyline>> lines) { lines_ = std::move(lines); }

  void transformBy(const AcGeMatrix3d& xform);

 private:
  std::vector<std::unique_ptr<AcDbPolyline>> lines_;
};

}  // namespace plandb::landscape
