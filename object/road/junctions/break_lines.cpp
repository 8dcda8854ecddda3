/*
 * Splits the side lines of roads where centre lines cross them. For each layer the centre lines
 * are gathered once in CentreLines, which narrows them to a few candidates per side line; these
 * are then intersected exactly and the line is cut at the points found. The pieces replace the
 * line in the drawing, so ids listed before a run may be erased after it. The layer names come
 * from roadLayers(), which must be filled beforehand. M_HasJunctionCorners stands apart and looks
 * for the data of a treated junction.
 */
#include "object/road/junctions/break_lines.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/junctions/meeting_boxes.h"
#include "object/road/junctions/road_table.h"
#include "object/road/road_layers/road_layers_memory.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Crossings this close to a line's end do not split it.
constexpr double kEndMargin = 5;

// The centre lines that may cross a line: those whose boxes the spatial index of the line's space
// finds overlapping the line's box, and every centre of another space, in the centres' order.
// Only these are tested, so that breaking every side line is linear in the lines.
class CentreLines {
 public:
  explicit CentreLines(const AcDbObjectIdArray& centres) : centres_(centres) {
    for (int i = 0; i < centres.length(); ++i) {
      // Keeps the centre's index, so that ids found by the window query can be turned back into
      // positions in the list.
      order_.emplace(centres[i], i);
      Opened<AcDbEntity> centre(centres[i], AcDb::kForRead);
      // A centre that cannot be opened is filed under the null id. No line's space equals that, so
      // near() still offers it, and crossingsWithCentres skips it when opening fails again.
      bySpace_[centre ? centre->blockId() : AcDbObjectId()].push_back(i);
    }
  }

  std::vector<int> near(const AcDbEntity& line) const {
    std::vector<int> found;
    AcDbExtents box;
    AcDbObjectIdArray inWindow;
    // When the line has no extents or the window query fails, indexed stays false and the loop
    // below takes the centres of all spaces, so no crossing is lost, only time.
    const bool indexed = line.getGeomExtents(box) == Acad::eOk && windowOf(line, box, inWindow);
    for (const auto& [space, indices] : bySpace_)
      if (!indexed || space != line.blockId())
        found.insert(found.end(), indices.begin(), indices.end());
    for (AcDbObjectId id : inWindow)
      if (auto at = order_.find(id); at != order_.end()) found.push_back(at->second);
    // Sorting restores the centres' order and brings equal indices together, which unique needs to
    // drop duplicates.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }
  AcDbObjectId operator[](int i) const { return centres_[i]; }

 private:
  static bool windowOf(const AcDbEntity& line, const AcDbExtents& box, AcDbObjectIdArray& ids) {
    Opened<AcDbBlockTableRecord> space(line.blockId(), AcDb::kForRead);
    const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
    return space && space->entitiesInWindow(
                        AcGePoint2d(low.x - kCrossingBoxMargin, low.y - kCrossingBoxMargin),
                        AcGePoint2d(high.x + kCrossingBoxMargin, high.y + kCrossingBoxMargin),
                        ids) == Acad::eOk;
  }

  // A reference, not a copy: the array must outlive this object.
  const AcDbObjectIdArray& centres_;
  std::unordered_map<AcDbObjectId, int> order_;
  std::unordered_map<AcDbObjectId, std::vector<int>> bySpace_;
};

AcGePoint3dArray crossingsWithCentres(AcDbObjectId lineId, const CentreLines& centres) {
  AcGePoint3dArray points;
  Opened<AcDbEntity> line(lineId, AcDb::kForRead);
  if (!line) return points;
  for (int i : centres.near(*line.get())) {
    Opened<AcDbEntity> centre(centres[i], AcDb::kForRead);
    // kOnBothOperands extends neither curve, so a centre line that stops short of the side line
    // does not split it.
    if (centre) M_IntersectWith(line.get(), centre.get(), AcDb::kOnBothOperands, points);
  }
  return points;
}

}  // namespace

int M_BreakRoadLines() {
  // Tells that a layer had lines, not that one of them was split.
  int any = 0;
  for (const CString& layer : {roadLayers().red, roadLayers().edge}) {
    const AcDbObjectIdArray lines = layerLines(layer);
    if (lines.isEmpty()) continue;
    any = 1;
    M_BreakLayerAtCenters(layer, lines, true);
  }
  return any;
}

void M_BreakLayerAtCenters(const CString& layer, const AcDbObjectIdArray& lines, bool progress) {
  const AcDbObjectIdArray centreIds = layerLines(roadLayers().centre);
  const CentreLines centres(centreIds);
  if (progress) {
    CString label;
    label.Format(L"初始化%ls:", layer.GetString());
    acedSetStatusBarProgressMeter(label, 0, lines.length());
  }
  for (int i = 0; i < lines.length(); ++i) {
    if (progress) acedSetStatusBarProgressMeterPos(i);
    // Leaves the loop instead of the function, so the status bar is still restored. Lines split
    // before the break stay split.
    if (acedUsrBrk()) break;
    // The crossings are computed before the call, so the read access to the line has ended when
    // M_BreakLineAtPoints opens it for writing.
    M_BreakLineAtPoints(layer, lines[i], crossingsWithCentres(lines[i], centres));
  }
  if (progress) acedRestoreStatusBar();
}

int M_BreakLineAtPoints(const CString& layer, AcDbObjectId lineId, const AcGePoint3dArray& points) {
  Opened<AcDbCurve> line(lineId, AcDb::kForWrite);
  AcGePoint3d start, end;
  if (!line || line->getStartPoint(start) != Acad::eOk || line->getEndPoint(end) != Acad::eOk)
    return 0;
  AcGePoint3dArray inside;
  // Measured straight from the ends, not along the curve: a crossing 4.9 from the start is
  // dropped, one at exactly 5 is kept.
  for (const AcGePoint3d& p : points)
    if (p.distanceTo(start) >= kEndMargin && p.distanceTo(end) >= kEndMargin) inside.append(p);
  if (inside.isEmpty()) return 0;
  AcDbVoidPtrArray pieces;
  if (!M_BreakCurByPts(line.get(), inside, pieces)) return 0;
  // The pieces need the tag written anew, so it is read while the original line is still there.
  const CString tag = sideTagOf(line.get());
  int appended = 0;
  for (void* object : pieces) {
    auto* piece = static_cast<AcDbEntity*>(object);
    piece->setLayer(layer.GetString());
    if (!tag.IsEmpty()) M_AddXdata(piece, L"RD-ID1", tag);
    AcDbObjectId id;
    // An appended piece belongs to the drawing and is closed; a refused one is still owned here
    // and must be deleted.
    if (M_Append(piece, id)) {
      piece->close();
      appended = 1;
    } else {
      delete piece;
    }
  }
  // With no piece in the drawing the original stays, so a complete failure loses nothing.
  if (appended) line->erase();
  return appended;
}

// rdbk asks this before it changes the drawing and refuses to run over junctions that are already
// treated.
int M_HasJunctionCorners(const AcDbObjectIdArray& lines) {
  for (AcDbObjectId id : lines) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    CString value;
    if (line && M_GetXdata(line.get(), L"RD-ID2", value)) return 1;
  }
  return 0;
}

}  // namespace object
