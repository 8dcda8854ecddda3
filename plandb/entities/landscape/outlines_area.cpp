/*
 * Owns a list of closed outlines and offers editing, area, grips and transformation over it. New
 * outlines are checked and built by newPline before they enter the list, while the adopt and
 * replace functions take finished polylines as they are. Grip and stretch points are numbered
 * through all outlines in list order, and movePoints undoes that numbering. Moving or transforming
 * the outlines ends with M_SetImageClip, which fits the picture to the new shape.
 */
#include "plandb/entities/landscape/outlines_area.h"

#include "host/db/hatch.h"
#include "plandb/entities/landscape/outline_loops.h"
#include "plandb/entities/landscape/polyline_sampling.h"

namespace plandb {

OutlinesArea::~OutlinesArea() = default;

std::unique_ptr<AcDbPolyline> OutlinesArea::newPline(const AcGePoint2dArray& points,
                                                     const AcGeDoubleArray& bulges) const {
  // Each point needs its own bulge; unequal arrays or fewer than three points give null, which the
  // callers turn into 0.
  if (points.length() != bulges.length() || points.length() < 3) return nullptr;
  int count = points.length();
  // A last point that repeats the first within m_tol is left out, as the closed flag supplies that
  // segment. Five points of a square thus give four vertices, so loops from getPline can be passed
  // back in.
  if (points[count - 1].isEqualTo(points[0], m_tol)) --count;
  auto pline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(count));
  for (int i = 0; i < count; ++i)
    pline->addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
  pline->setClosed(true);
  return pline;
}

// The list grows only after the polyline has been built, so refused input leaves it unchanged.
int OutlinesArea::addPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  std::unique_ptr<AcDbPolyline> pline = newPline(points, bulges);
  if (!pline) return 0;
  m_plines.push_back(std::move(pline));
  return 1;
}

int OutlinesArea::setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // Index 0, the first outline, is refused here as well as any index outside the list.
  if (index <= 0 || index >= plineCount()) return 0;
  std::unique_ptr<AcDbPolyline> pline = newPline(points, bulges);
  if (!pline) return 0;
  m_plines[static_cast<std::size_t>(index)] = std::move(pline);
  return 1;
}

// Takes ownership with no check of its own, not even for null; the other methods allow for null
// entries.
void OutlinesArea::adoptPline(std::unique_ptr<AcDbPolyline> pline) {
  m_plines.push_back(std::move(pline));
}

// The index must already lie within the list, as it is not tested here. The outline it replaces is
// destroyed.
void OutlinesArea::adoptPlineAt(int index, std::unique_ptr<AcDbPolyline> pline) {
  m_plines[static_cast<std::size_t>(index)] = std::move(pline);
}

int OutlinesArea::getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= plineCount()) return 0;
  return getPlinePts(pline(index), points, bulges);
}

int OutlinesArea::getPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                              AcGeDoubleArray& bulges) const {
  // Returns before closedLoop would empty the arrays, so a null polyline leaves the caller's
  // contents in place.
  if (!polyline) return 0;
  return landscape::closedLoop(polyline, points, bulges);
}

void OutlinesArea::RemoveAllPlines() { m_plines.clear(); }

// The pointer stays owned by the list and is valid until that outline is replaced or removed.
const AcDbPolyline* OutlinesArea::pline(int index) const {
  if (index < 0 || index >= plineCount()) return nullptr;
  return m_plines[static_cast<std::size_t>(index)].get();
}

void OutlinesArea::replacePlines(std::vector<std::unique_ptr<AcDbPolyline>> plines) {
  m_plines = std::move(plines);
}

// Samples are added behind those already in `points`, so a caller wanting one outline alone must
// start with an empty array; the LandscapeArea function of this name replaces them.
int OutlinesArea::GetArcPlineVertex(const AcDbPolyline* polyline, double step,
                                    AcGePoint3dArray& points) const {
  return landscape::samplePolyline(polyline, step, points, landscape::Samples::kAppend);
}

int OutlinesArea::getArea(double& area) const {
  assertReadEnabled();
  if (m_plines.empty()) return 0;
  // A temporary hatch works out the area, bulged edges included, from one loop per outline.
  // Outlines that give no loop are left out, and `area` is written only on success.
  AcDbHatch hatch;
  for (const auto& outline : m_plines) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (getPlinePts(outline.get(), points, bulges))
      hatch.appendLoop(AcDbHatch::kExternal, points, bulges);
  }
  double value = 0;
  if (hatch.getArea(value) != Acad::eOk) return 0;
  area = value;
  return 1;
}

std::vector<std::unique_ptr<AcDbPolyline>> OutlinesArea::outlineCopies() const {
  std::vector<std::unique_ptr<AcDbPolyline>> out;
  // A null entry stays as a null copy, so positions match the list and users must test each one.
  for (const auto& outline : m_plines)
    out.emplace_back(outline ? AcDbPolyline::cast(outline->clone()) : nullptr);
  return out;
}

// Points are appended outline by outline; movePoints relies on this order and on the same skipping
// of null entries.
Acad::ErrorStatus OutlinesArea::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->getGripPoints(points, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus OutlinesArea::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->getStretchPoints(points);
  return Acad::eOk;
}

// Splits the running indices by vertex count, assuming one point per vertex. With outlines of 4
// and 3 vertices, index 5 is past the first, and 5 - 4 = 1 selects the second vertex of the
// second.
void OutlinesArea::movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset,
                              Points which) {
  int start = 0;
  for (const auto& outline : m_plines) {
    if (!outline) continue;
    const int count = static_cast<int>(outline->numVerts());
    AcDbIntArray own;
    for (int index : indices)
      if (index - start >= 0 && index - start < count) own.append(index - start);
    if (!own.isEmpty()) {
      if (which == Points::kGrip)
        outline->moveGripPointsAt(own, offset);
      else
        outline->moveStretchPointsAt(own, offset);
    }
    // Advances even when nothing moved in this outline, or later indices would land on the wrong
    // one.
    start += count;
  }
  // Runs once, after all outlines have moved, so the picture is fitted to the final shape.
  M_SetImageClip();
}

Acad::ErrorStatus OutlinesArea::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  assertWriteEnabled();
  movePoints(indices, offset, Points::kGrip);
  return Acad::eOk;
}

Acad::ErrorStatus OutlinesArea::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  movePoints(indices, offset, Points::kStretch);
  return Acad::eOk;
}

Acad::ErrorStatus OutlinesArea::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->transformBy(xform);
  // The picture is not transformed itself; its placement is worked out anew from the transformed
  // outlines.
  M_SetImageClip();
  return Acad::eOk;
}

}  // namespace plandb
