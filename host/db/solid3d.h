// AcDb3dSolid: a body made by extruding a region straight along its normal. The host keeps it as
// its profile and height and draws it as shells of its sides and caps; it writes no
// solid-modeller data (DXF gets a polyface mesh of its faces).
#pragma once

#include <vector>

#include "host/db/curve_outline.h"
#include "host/db/entity.h"
#include "host/ge/region.h"

class AcDbRegion;

// The faces of a solid: triangles of the caps, quadrilaterals of the sides, counter-clockwise
// seen from outside; an edge of a face is shown unless it lies inside a cap or along a side
// between two samples of one arc.
struct SolidMesh {
  struct Face {
    std::vector<int> corners;
    std::vector<bool> edgeVisible;  // edge i runs from corner i to the next
  };
  std::vector<AcGePoint3d> vertices;
  std::vector<Face> faces;
};

class AcDb3dSolid : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb3dSolid);
  AcDb3dSolid() = default;

  // Becomes the region (holes included) swept along its normal by the height (negative: the
  // other way). eNotImplemented for a taper other than 0; eInvalidInput for an empty region or
  // a height of 0.
  Acad::ErrorStatus extrude(const AcDbRegion* region, double height, double taperAngle = 0.0);

  bool isNull() const { return readField(profile_).isEmpty(); }
  double height() const { return readField(height_); }
  const Region& profile() const { return profile_; }
  const CurvePlane& plane() const { return plane_; }
  // Area of the profile times the height.
  Acad::ErrorStatus getVolume(double& volume) const;
  SolidMesh mesh() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The header of a polyface mesh; the DXF writer adds its vertices and faces.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  Region profile_;
  CurvePlane plane_;
  double height_ = 0;
};
