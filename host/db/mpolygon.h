// AcDbMPolygon: a multi-polygon: closed loops of vertices with bulges in a plane, each outer
// (exterior), a hole (interior) or kept aside (annotation), filled as a hatch fills them and
// outlined by its loops.
#pragma once

#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/gearrays.h"
#include "host/gi/color.h"

namespace AcDb {
enum LoopDirection { kExterior = 0, kInterior = 1, kAnnotation = 2 };
}

class AcDbHatch;

class AcDbMPolygon : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMPolygon);
  AcDbMPolygon() = default;

  // Loops in the polygon's plane: at least three vertices, bulges empty or one per vertex. A
  // new loop inside an odd number of exterior loops is interior, else exterior.
  Acad::ErrorStatus appendMPolygonLoop(const AcGePoint2dArray& vertices,
                                       const AcGeDoubleArray& bulges, bool excludeCrossing = true,
                                       double tol = 1e-10);
  int numMPolygonLoops() const { return static_cast<int>(readField(loops_).size()); }
  Acad::ErrorStatus getMPolygonLoopAt(int loopIndex, AcGePoint2dArray& vertices,
                                      AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus removeMPolygonLoopAt(int loopIndex);
  Acad::ErrorStatus getLoopDirection(int loopIndex, AcDb::LoopDirection& direction) const;
  Acad::ErrorStatus setLoopDirection(int loopIndex, AcDb::LoopDirection direction);

  double elevation() const { return readField(elevation_); }
  Acad::ErrorStatus setElevation(double elevation) { return writeField(elevation_, elevation); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  // "SOLID" fills; other names hatch with that pattern at the scale and angle.
  const std::wstring& patternName() const { return pattern_; }
  Acad::ErrorStatus setPattern(const wchar_t* name);
  double patternScale() const { return readField(scale_, 1.0); }
  Acad::ErrorStatus setPatternScale(double scale);
  double patternAngle() const { return readField(angle_); }
  Acad::ErrorStatus setPatternAngle(double angle) { return writeField(angle_, angle); }
  // The fill's colour; by layer follows the polygon's own colour.
  AcCmColor fillColor() const { return readField(fillColor_); }
  Acad::ErrorStatus setFillColor(const AcCmColor& color) { return writeField(fillColor_, color); }
  // The filled area: exterior loops less interior ones.
  Acad::ErrorStatus getArea(double& area) const;
  // The fill as a new hatch (the caller owns it); null when there are no loops.
  AcDbHatch* hatch() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The fill as a hatch and each loop as a closed lightweight polyline.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  struct Loop {
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;  // one per vertex
    AcDb::LoopDirection direction = AcDb::kExterior;
  };
  void outlines(std::vector<std::unique_ptr<AcDbEntity>>& out) const;

  std::vector<Loop> loops_;
  double elevation_ = 0;
  AcGeVector3d normal_{0, 0, 1};
  std::wstring pattern_ = L"SOLID";
  double scale_ = 1, angle_ = 0;
  AcCmColor fillColor_;
};
