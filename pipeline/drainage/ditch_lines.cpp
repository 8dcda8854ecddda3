/*
 * Reads a picked entity as points and bulges, and draws such lists as wide polylines and ditch
 * labels. M_GetOutlinePts picks one entity and passes it to outlineOf, which reads a polyline,
 * curve or hatch; a caller then gives the lists to M_MakeWidePline and M_LabelDitch, and the
 * latter calls M_MakeDitchText for straight segments. The two lists run in parallel, so whoever
 * removes a point must remove its bulge too. A new entity belongs to a unique_ptr until M_Append
 * succeeds, and is then released and closed.
 */
#include "pipeline/drainage/ditch_lines.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/points.h"

namespace pipeline {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The first external loop of the face list (a count, negative for other loops, then indices).
void firstExternalLoop(const AcDbHatch* hatch, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcArray<AcGePoint2d> all;
  AcArray<double> allBulges;
  AcArray<int> faces;
  if (!M_GetHatchPline(hatch, all, allBulges, faces)) return;
  for (int k = 0; k < faces.length();) {
    // With faces {-3, 0, 1, 2, 4, 3, 4, 5, 6} the walk reads -3, steps over 4 entries, then reads
    // 4 and appends points 3, 4, 5 and 6.
    const int count = faces[k];
    const int n = count < 0 ? -count : count;
    if (count > 0) {
      for (int i = 1; i <= n; ++i) {
        points.append(all[faces[k + i]]);
        bulges.append(allBulges[faces[k + i]]);
      }
      return;
    }
    k += n + 1;
  }
}

void outlineOf(AcDbEntity* entity, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  if (auto* pline = AcDbPolyline::cast(entity)) {
    // The closed flag is not passed on, so a closed rectangle arrives as four points and is drawn
    // without its last side.
    for (unsigned i = 0; i < pline->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0;
      pline->getPointAt(i, p);
      pline->getBulgeAt(i, bulge);
      points.append(p);
      bulges.append(bulge);
    }
  } else if (AcDbCircle::cast(entity) || AcDbEllipse::cast(entity)) {
    M_GetCurve2dPts(static_cast<AcDbCurve*>(entity), points, bulges);
  } else if (auto* hatch = AcDbHatch::cast(entity)) {
    firstExternalLoop(hatch, points, bulges);
  }
}

}  // namespace

int M_GetOutlinePts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE,HATCH,CIRCLE,ELLIPSE", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {kSelectOutline, L""};
  // ":$" shows the given prompts and ":S" limits the selection to a single pick; a cancel or a
  // miss returns 0.
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  AcDbObjectIdArray ids;
  if (!M_GetObjectIdsBySname(selection.name(), ids) || ids.isEmpty()) return 0;
  Opened<AcDbEntity> entity(ids[0], AcDb::kForRead);
  if (entity) outlineOf(entity.get(), points, bulges);
  return points.isEmpty() ? 0 : 1;
}

int M_MakeWidePline(const CString& layer, double width, const AcGePoint2dArray& points,
                    const AcGeDoubleArray& bulges) {
  if (points.length() < 2) return 0;
  const bool withBulges = bulges.length() == points.length();
  auto pline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(unsigned(i), points[i], withBulges ? bulges[i] : 0.0);
  pline->setElevation(0);
  pline->setDatabaseDefaults();
  pline->setConstantWidth(width);
  // Set after setDatabaseDefaults, which would put the entity back on the current layer.
  pline->setLayer(layer);
  pline->setPlinegen(true);
  if (!M_Append(pline.get())) return 0;
  pline.release()->close();
  return 1;
}

int M_LabelDitch(const CString& layer, const AcGePoint2dArray& points,
                 const AcGeDoubleArray& bulges, double height, AcDbObjectId style) {
  if (points.length() != bulges.length()) return 0;
  int made = 0;
  // The bulge at j - 1 belongs to the segment ending at j, so the last bulge is not read.
  for (int j = 1; j < points.length(); ++j)
    if (bulges[j - 1] == 0 && M_MakeDitchText(layer, points[j - 1], points[j], height, style))
      made = 1;
  return made;
}

int M_MakeDitchText(const CString& layer, const AcGePoint2d& p, const AcGePoint2d& q, double height,
                    AcDbObjectId style) {
  double angle = M_Angle(p, q);
  // A leftward segment at angle π is turned to 0, while exactly π/2 stays. The offset below uses
  // the turned angle, so the label of a leftward segment still lies above it.
  if (angle > kPi / 2 && angle < 3 * kPi / 2) angle -= kPi;
  const AcGePoint2d middle((p.x + q.x) / 2, (p.y + q.y) / 2);
  AcGePoint2d at;
  M_Polar(middle, angle + kPi / 2, 0.4 * height, at);
  const AcGePoint3d position(at.x, at.y, 0);
  auto text = std::make_unique<AcDbText>(position, kDitchLabel, style, height, angle);
  text->setWidthFactor(0.8);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextBottom);
  // With centre and bottom justification the text is placed by its alignment point, not by the
  // position given to the constructor.
  text->setAlignmentPoint(position);
  text->setDatabaseDefaults();
  text->setLayer(layer);
  if (!M_Append(text.get())) return 0;
  text.release()->close();
  return 1;
}

}  // namespace pipeline
