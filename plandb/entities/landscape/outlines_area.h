// The areas that own a list of closed outlines, the first the outer boundary and the others its
// islands: adding and replacing outlines, their points for hatches and 3D views, the area by a
// hatch of their loops, and grips, stretching and transformation over all of them.
#pragma once

#include <memory>
#include <vector>

#include "host/ge/tol.h"
#include "plandb/entities/landscape/landscape_area.h"

namespace plandb {

class PLANDB_API OutlinesArea : public LandscapeArea {
 public:
  ~OutlinesArea() override;

  // A new closed outline of the vertices and bulges (a last vertex equal to the first left out):
  // 1; 0 and nothing changed for unequal lists or fewer than 3 vertices.
  int addPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // Replaces island `index` (never the outer boundary, index 0) by a new outline built as
  // addPline builds it: 1; 0 and nothing changed otherwise.
  int setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges);
  // The closed loop of outline `index`: 1, else 0.
  int getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  // The polyline's vertices and bulges, the first point again at the end with bulge 0: 1. A null
  // polyline gives 0 with the lists untouched; one of at most two vertices 0 with them emptied.
  int getPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                  AcGeDoubleArray& bulges) const;
  // Deletes every outline.
  void RemoveAllPlines();
  // The number of outline entries, missing ones included, and entry `index` (null when missing).
  int plineCount() const { return static_cast<int>(m_plines.size()); }
  const AcDbPolyline* pline(int index) const;

  // Appends the polyline's points, arcs cut into pieces of about the step: 1 when it appended,
  // else 0 and the list untouched.
  int GetArcPlineVertex(const AcDbPolyline* polyline, double step, AcGePoint3dArray& points) const;
  // 1 with the area of a hatch of every outline's loop (islands inside the outer loop are holes);
  // 0 with the value untouched for no outlines or a hatch without area.
  int getArea(double& area) const;

 protected:
  OutlinesArea() = default;

  std::vector<std::unique_ptr<AcDbPolyline>> outlineCopies() const override;

  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  // Every outline transformed, the picture refitted.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

  // Takes the outlines read from a record in place of the present ones.
  void replacePlines(std::vector<std::unique_ptr<AcDbPolyline>> plines);
  // Appends an outline, and puts one in place of outline `index` (which must exist).
  void adoptPline(std::unique_ptr<AcDbPolyline> pline);
  void adoptPlineAt(int index, std::unique_ptr<AcDbPolyline> pline);

 private:
  // The closed outline of the lists, or null when they do not make one.
  std::unique_ptr<AcDbPolyline> newPline(const AcGePoint2dArray& points,
                                         const AcGeDoubleArray& bulges) const;
  // Moves the points of the entity's indices, outline by outline, then refits the picture.
  enum class Points { kGrip, kStretch };
  void movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset, Points which);

  std::vector<std::unique_ptr<AcDbPolyline>> m_plines;
  AcGeTol m_tol{0.0001, 0.0001};
};

}  // namespace plandb
