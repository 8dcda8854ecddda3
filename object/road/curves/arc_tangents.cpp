// MkArcTang: the tangent lines of selected arcs, or of every arc of the centre lines.
#include "object/road/curves/arc_tangents.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "object/road/curves/curves_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Appends one tagged line and returns 1, or 0 when the append fails; until then the unique_ptr
// owns the line and deletes it on the early return.
int M_MakeExtendLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to) {
  auto line = std::make_unique<AcDbLine>(from, to);
  // Comes before setLayer, because the defaults include the current layer and would overwrite the
  // one given.
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(line.get(), id)) return 0;
  M_AddXdata(line.get(), L"IsExtend", L"1");
  // The database owns the line once it is appended, so the pointer is released and closed, not
  // deleted.
  line.release()->close();
  return 1;
}

// A point along the tangent of the arc at its end point p (perpendicular to the radius).
AcGePoint3d tangentPoint(const AcGeCircArc3d& arc, const AcGePoint3d& p) {
  const AcGeVector3d radius = p - arc.center();
  // Turns the radius a quarter turn counterclockwise: centre (0, 10) and p (0, 0) give radius (0,
  // -10) and the point (10, 0).
  return p + AcGeVector3d(-radius.y, radius.x, 0);
}

}  // namespace

int M_MakeTangentLines(const AcGeCircArc3d& arc, const CString& layer) {
  const AcGePoint3d s = arc.startPoint(), e = arc.endPoint();
  if (arc.radius() <= 0 || s.isEqualTo(e)) return 0;
  AcGePoint3d meet;
  // The 0 lets the lines meet beyond the given points. A half circle's tangents are parallel and
  // end here.
  if (!M_Inters(s, tangentPoint(arc, s), e, tangentPoint(arc, e), 0, meet)) return 0;
  meet.z = s.z;
  if (!M_MakeExtendLine(layer, s, meet)) return 0;
  return M_MakeExtendLine(layer, e, meet);
}

int M_MakeArcTangents(AcDbObjectId entity) {
  std::vector<AcGeCircArc3d> arcs;
  CString layer;
  {
    // The block closes the curve before any line is appended; only the copied arcs and the layer
    // outlive it.
    Opened<AcDbCurve> curve(entity, AcDb::kForRead);
    if (!curve) return 0;
    layer = M_GetEntLayer(curve.get());
    if (AcDbArc::cast(curve.get())) {
      AcGePoint3d s, e, m;
      AcGePoint2d centre, middle;
      double r = 0;
      curve->getStartPoint(s);
      curve->getEndPoint(e);
      if (!M_GetArcPlineCenPt(curve.get(), centre, middle, r, 1)) return 0;
      m.set(middle.x, middle.y, s.z);
      arcs.emplace_back(s, m, e);
    } else if (auto* pline = AcDbPolyline::cast(curve.get())) {
      // Written as i + 1 so that an unsigned count of 0 cannot wrap round.
      for (unsigned i = 0; i + 1 < pline->numVerts(); ++i) {
        AcGeCircArc3d arc;
        if (pline->segType(i) == AcDbPolyline::kArc && pline->getArcSegAt(i, arc) == Acad::eOk)
          arcs.push_back(arc);
      }
    }
  }
  int drawn = 0;
  // An arc whose tangents do not meet adds 0 and does not stop the others.
  for (const AcGeCircArc3d& arc : arcs) drawn |= M_MakeTangentLines(arc, layer);
  return drawn;
}

void MkArcTang() {
  const CString centre = M_GetLayerText(L"DL-ZX", 0);
  ResbufChain picked(roadFilter({{-4, L"<OR"}, {0, L"arc"}, {0, L"LWPOLYLINE"}, {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {kSelectArcsOrAllRoads, L""};
  SelectionSetGuard selection;
  const int answer = acedSSGet(L":$", prompts, nullptr, picked.get(), selection.name());
  if (answer == RTCAN) return;
  // An answer that is neither a selection nor a cancel, such as a bare Enter, falls back to the
  // arcs and polylines on the centre-line layer.
  if (answer != RTNORM) {
    ResbufChain all(roadFilter({{-4, L"<AND"},
                                {-4, L"<OR"},
                                {0, L"arc"},
                                {0, L"LWPOLYLINE"},
                                {-4, L"OR>"},
                                {8, centre},
                                {-4, L"AND>"}}));
    if (acedSSGet(L"X", nullptr, nullptr, all.get(), selection.name()) != RTNORM) return;
  }
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    // A user break stops between entities; the tangents already drawn stay.
    if (acedUsrBrk()) break;
    M_MakeArcTangents(id);
  }
}

}  // namespace object
