// The road table of the centre lines (road id texts and red-line widths), a side line's width,
// and the lightweight polylines of one road layer.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/acarray.h"

namespace object {

// The road id texts (RD-COD) of the centre lines with their red-line widths (RD-HXK above 0),
// each id keyed once without case so that a side line's width is found without walking them.
class RoadTable {
 public:
  // A later road of the same id (without case) stands for it.
  void add(const CString& id, double width);
  // The width of the road of the id, compared without case: false when none.
  bool widthOf(const CString& id, double& width) const;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::unordered_map<std::wstring, double> widths_;  // by the id folded as without case
  std::size_t count_ = 0;                            // roads added
};

// The centre lines that carry RD-COD and RD-HXK above 0, in selection order: 1 when any.
int M_GetRoadTable(RoadTable& table);
// The width of the road of a side tag (its last two characters dropped, compared without case;
// the last match wins): 1 with it, 0 when the tag is shorter than 3 or matches nothing.
int M_GetWidthBySideTag(const RoadTable& table, const CString& tag, double& width);
// The width of a line's side tag, 0 when not found.
double widthOfLine(const RoadTable& table, const AcDbEntity* line);
// A line's side tag (RD-ID1), empty when it has none.
CString sideTagOf(const AcDbEntity* line);
// The lightweight polylines of the layer, in selection order.
AcDbObjectIdArray layerLines(const CString& layer);
// The lightweight polylines of the layer touching the square of half side d around the point.
AcDbObjectIdArray layerLinesNear(const CString& layer, const AcGePoint3d& point, double d);

}  // namespace object
