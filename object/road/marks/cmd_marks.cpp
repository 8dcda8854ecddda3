// rdzb: marks on every bend of the road centre lines and every crossing of two of them;
// MultiPxaZb: marks on every vertex of picked polylines.
#include <cwchar>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/marks/coord_marks.h"
#include "object/road/marks/marks_commands.h"
#include "object/road/marks/marks_memory.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/coordinates/coord_mark.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// The layer, text style and text height every mark of a run takes.
struct MarkStyle {
  CString layer = M_GetLayerText(L"DM-ZB", 1);
  // Building a MarkStyle also makes the text style, so one must exist before the first mark. 3.5
  // is the height h holds going into M_GetTextHgt.
  double h = 3.5;
  MarkStyle() {
    M_MakePxaStyle(0);
    M_GetTextHgt(h);
  }
};

// A corner arc of the red lines: the two road id texts and the arc's centre.
struct CornerArc {
  // The order of the two ids carries no meaning, as cornerLabel compares them both ways round.
  CString road1, road2;
  AcGePoint2d centre;
};

// The key's number on the entity; the fallback when it has none.
double xdataNumber(const AcDbEntity* entity, const wchar_t* key, double fallback) {
  CString value;
  // The fallback stands in for a missing key; a value that is not a number reads as 0.
  return M_GetXdata(entity, key, value) ? std::wcstod(value.GetString(), nullptr) : fallback;
}

// abc-1 gives abc, the form cornerLabel compares with the codes of the centre lines.
CString roadOf(const CString& sideTag) { return sideTag.Left(sideTag.GetLength() - 2); }

AcDbObjectIdArray curvesOnLayer(const CString& layer) {
  // Lines and arcs are let in beside polylines because they take part in crossings; markBends
  // passes over them.
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {8, layer},
                                 {-4, L"<OR"},
                                 {0, L"line"},
                                 {0, L"arc"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"OR>"},
                                 {-4, L"AND>"}}));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

std::vector<CornerArc> cornerArcs(const CString& red) {
  std::vector<CornerArc> arcs;
  for (AcDbObjectId id : curvesOnLayer(red)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString id1, id2;
    AcGePoint2d centre, middle;
    double radius = 0;
    // A curve counts when it carries both side tags and yields a centre, so a side line with one
    // tag alone is passed over.
    if (entity && M_GetXdata(entity.get(), kOtherSideKey, id2) &&
        M_GetXdata(entity.get(), kSideKey, id1) &&
        M_GetArcPlineCenPt(entity.get(), centre, middle, radius, 0))
      arcs.push_back({roadOf(id2), roadOf(id1), centre});
  }
  return arcs;
}

// One run of rdzb: the marked points so far and what every mark takes.
class CoordRun {
 public:
  CoordRun(int decimals, std::vector<AcGePoint2d> marked, std::vector<CornerArc> arcs)
      : decimals_(decimals), marked_(std::move(marked)), arcs_(std::move(arcs)) {}

  void markBends(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    auto* line = entity ? AcDbPolyline::cast(entity.get()) : nullptr;
    if (!line) return;
    const double c = xdataNumber(line, kRedWidthKey, 80);
    // The first and last vertices are ends, not bends: of 4 vertices, 1 and 2 are marked. Writing
    // i + 1 on the left avoids numVerts() - 1, which would wrap round for an empty polyline.
    for (unsigned i = 1; i + 1 < line->numVerts(); ++i) {
      AcGePoint2d p, next;
      line->getPointAt(i, p);
      line->getPointAt(i + 1, next);
      mark(p, bendLabelPoint(p, M_Angle(p, next), c, style_.h));
    }
  }

  void markCrossing(AcDbObjectId a, AcDbObjectId b) {
    Opened<AcDbEntity> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
    if (!first || !second) return;
    AcGePoint3dArray points;
    if (!M_IntersectWith(first.get(), second.get(), AcDb::kOnBothOperands, points) ||
        points.isEmpty())
      return;
    // Two lines that cross several times get one mark, at the first point returned, taken in plan.
    const AcGePoint2d p(points[0].x, points[0].y);
    // Marks found in the drawing and the bends and crossings marked so far are in marked_, so a
    // third line through the same crossing adds nothing.
    for (const AcGePoint2d& q : marked_)
      if (q.distanceTo(p) < 0.0001) return;
    AcGePoint3d text;
    // Where no corner arc fits, the label goes up and to the right by 0.75 of the wider road plus
    // the text height: widths of 24 and a height of 3.5 give 0.75 x 24 + 3.5 = 21.5 both ways. A
    // missing width counts 0 here, not 80 as for bends.
    if (!cornerLabel(first.get(), second.get(), p, text)) {
      const double g = 0.75 * std::max(xdataNumber(first.get(), kRedWidthKey, 0),
                                       xdataNumber(second.get(), kRedWidthKey, 0));
      text.set(p.x + g + style_.h, p.y + g + style_.h, 0);
    }
    mark(p, text);
  }

 private:
  // The centre of the junction's corner arc nearest the +x direction from p.
  bool cornerLabel(const AcDbEntity* a, const AcDbEntity* b, const AcGePoint2d& p,
                   AcGePoint3d& text) const {
    CString codeA, codeB;
    // Without arcs, or without a code on both centre lines, the caller places the label by the
    // widths.
    if (arcs_.empty() || !M_GetXdata(a, kRoadCodeKey, codeA) || !M_GetXdata(b, kRoadCodeKey, codeB))
      return false;
    std::vector<AcGePoint2d> centres;
    for (const CornerArc& arc : arcs_)
      if ((!arc.road1.CompareNoCase(codeA) && !arc.road2.CompareNoCase(codeB)) ||
          (!arc.road1.CompareNoCase(codeB) && !arc.road2.CompareNoCase(codeA)))
        centres.push_back(arc.centre);
    const int best = nearestToPlusX(p, centres);
    if (best < 0) return false;
    text.set(centres[best].x, centres[best].y, 0);
    return true;
  }

  void mark(const AcGePoint2d& p, const AcGePoint3d& text) {
    M_AddCoordMark(style_.layer, AcGePoint3d(p.x, p.y, 0), text, style_.h, decimals_);
    marked_.push_back(p);
  }

  int decimals_;
  std::vector<AcGePoint2d> marked_;
  std::vector<CornerArc> arcs_;
  MarkStyle style_;
};

std::vector<AcGePoint2d> existingMarks() {
  std::vector<AcGePoint2d> points;
  SelectionSetGuard marks;
  if (!M_SelectAllByGroups(8, L"坐标", 0, L"PXA_ZB", marks.name())) return points;
  for (AcDbObjectId id : pxaSelectionSetIds(marks.name())) {
    Opened<AcdbPxaZb> mark(id, AcDb::kForRead);
    if (!mark) continue;
    AcGePoint2d p;
    mark->GetPxaZbValu(p);
    points.push_back(p);
  }
  return points;
}

// The vertices of the polyline, a last one repeating the first dropped.
std::vector<AcGePoint2d> ringOf(const AcDbPolyline* line) {
  std::vector<AcGePoint2d> ring;
  for (unsigned i = 0; i < line->numVerts(); ++i) {
    AcGePoint2d p;
    line->getPointAt(i, p);
    ring.push_back(p);
  }
  // A square drawn with its first corner repeated has 5 vertices and keeps 4, so that corner gets
  // one mark and does not become its own neighbour. The size test keeps a lone vertex.
  if (ring.size() > 1 && ring.front().distanceTo(ring.back()) < 0.0001) ring.pop_back();
  return ring;
}

}  // namespace

void rdzb() {
  MarksMemory& memory = marksMemory();
  if (!M_GetInt(kDecimals, memory.rdzbDecimals, memory.rdzbDecimals, 0)) return;
  M_InitRoadLayers();
  // Read before anything is added, so that crossings marked in an earlier run are known to this
  // one.
  std::vector<AcGePoint2d> marked = existingMarks();
  const AcDbObjectIdArray lines = curvesOnLayer(roadLayers().centre);
  if (lines.isEmpty()) return;
  CoordRun run(memory.rdzbDecimals, std::move(marked), cornerArcs(roadLayers().red));
  const int n = lines.length();
  acedSetStatusBarProgressMeter(L"正在处理", 0, n);
  for (int i = 0; i < n; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Breaks rather than returns, so the status bar is still restored below; marks already made
    // stay.
    if (acedUsrBrk()) break;
    run.markBends(lines[i]);
    // Starting at i + 1 takes each pair once: three lines give 0-1, 0-2 and 1-2.
    for (int j = i + 1; j < n; ++j) run.markCrossing(lines[i], lines[j]);
  }
  acedRestoreStatusBar();
}

void MultiPxaZb() {
  MarksMemory& memory = marksMemory();
  if (!M_GetInt(kVertexMarkMode, memory.multiMode, memory.multiMode, 0) || memory.multiMode < 0 ||
      memory.multiMode > 3)
    return;
  if (memory.multiMode == 0) {
    if (!M_GetInt(kDecimals, memory.multiDecimals, memory.multiDecimals, 0)) return;
    // Mode 0 is not a placement, so it is replaced by 1 before the real mode is asked. Choosing 3
    // at this second question uses the remembered angle without asking for it.
    memory.multiMode = 1;
    if (!M_GetInt(kVertexMarkSide, 1, memory.multiMode, 0) || memory.multiMode < 1 ||
        memory.multiMode > 3)
      return;
  } else if (memory.multiMode == 3 &&
             !M_GetReal(kVertexMarkAngle, memory.multiAngle, memory.multiAngle, 0)) {
    return;
  }
  ResbufChain filter(roadFilter({{0, L"LWPOLYLINE"}}));
  const wchar_t* prompts[2] = {kSelectPolylinesToMark, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const MarkStyle style;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    std::vector<AcGePoint2d> ring;
    {
      // The inner scope lets go of the polyline before marks are added to the drawing.
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      if (!line) continue;
      ring = ringOf(line.get());
    }
    // A vertex needs a neighbour for its leader angle.
    if (ring.size() < 2) continue;
    const std::vector<double> angles =
        vertexLeaderAngles(ring, memory.multiMode, memory.multiAngle);
    for (size_t i = 0; i < ring.size(); ++i) {
      // The leader is 5 text heights long, 17.5 for a height of 3.5.
      AcGePoint2d text;
      M_Polar(ring[i], angles[i], 5 * style.h, text);
      M_AddCoordMark(style.layer, AcGePoint3d(ring[i].x, ring[i].y, 0),
                     AcGePoint3d(text.x, text.y, 0), style.h, memory.multiDecimals);
    }
  }
}

}  // namespace object
