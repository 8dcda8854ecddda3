// AcDbLeader: a line (or spline) of vertices with an arrowhead at its first vertex, styled by a
// dimension style; its annotation is another entity that it names.
#pragma once

#include "host/db/entity.h"
#include "host/ge/gearrays.h"

// Holds the vertices, normal, style and flags of a leader, and builds its lines and arrowhead from
// them when it is drawn or exploded. Nothing drawn is stored, so a changed vertex or style shows
// at the next draw. The accessors go through readField and writeField, while the sub... overrides
// work on the members directly.
class AcDbLeader : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLeader);
  AcDbLeader() = default;

  int numVertices() const { return static_cast<int>(readField(vertices_).size()); }
  AcGePoint3d vertexAt(int index) const;
  Acad::ErrorStatus appendVertex(const AcGePoint3d& p);
  Acad::ErrorStatus setVertexAt(int index, const AcGePoint3d& p);
  Acad::ErrorStatus removeLastVertex();
  AcGePoint3d firstVertex() const { return vertexAt(0); }
  // An empty leader asks for index -1, which vertexAt() answers with a default point, as it does
  // for firstVertex().
  AcGePoint3d lastVertex() const { return vertexAt(numVertices() - 1); }

  bool hasArrowHead() const { return readField(arrowHead_, true); }
  Acad::ErrorStatus enableArrowHead() { return writeField(arrowHead_, true); }
  Acad::ErrorStatus disableArrowHead() { return writeField(arrowHead_, false); }
  bool hasHookLine() const { return readField(hookLine_); }
  bool isSplined() const { return readField(splined_); }
  Acad::ErrorStatus setToSplineLeader() { return writeField(splined_, true); }
  Acad::ErrorStatus setToStraightLeader() { return writeField(splined_, false); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  // This is the stored id, which may be null; arrowSize() and the drawing replace a null one with
  // the database's current style.
  AcDbObjectId dimensionStyle() const { return readField(style_); }
  Acad::ErrorStatus setDimensionStyle(AcDbObjectId style) { return writeField(style_, style); }
  AcDbObjectId annotationObjId() const { return readField(annotation_); }
  Acad::ErrorStatus attachAnnotation(AcDbObjectId annotation) {
    return writeField(annotation_, annotation);
  }
  // Only the reference is cleared here; the annotation entity itself is not touched.
  Acad::ErrorStatus detachAnnotation() { return writeField(annotation_, AcDbObjectId::kNull); }
  // The arrowhead's size: DIMASZ times DIMSCALE of the style.
  double arrowSize() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;

 private:
  // The line and arrowhead as new entities with the leader's properties.
  void graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const;

  // Order matters: the arrowhead sits at the front and points away from the second vertex, and
  // appending or removing works at the back.
  std::vector<AcGePoint3d> vertices_;
  // It is kept at unit length by subTransformBy() and the DXF reader, and gives the arrowhead its
  // plane.
  AcGeVector3d normal_{0, 0, 1};
  // A null style stands for the database's current dimension style, and a null annotation for a
  // leader without one.
  AcDbObjectId style_, annotation_;
  // A new leader has an arrowhead, no hook line and straight segments.
  bool arrowHead_ = true, hookLine_ = false, splined_ = false;
};
