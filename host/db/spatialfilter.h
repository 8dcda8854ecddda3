// AcDbSpatialFilter: the clip of a block reference: a boundary in a plane (a rectangle of two
// corners or a polygon) with front and back distances, filed in the reference's filters. The
// reference draws only what lies inside.
#pragma once

#include "host/db/index_filter.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/ge/vector3d.h"

struct AcGiClipBoundary;

class AcDbSpatialFilter : public AcDbFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSpatialFilter);
  AcDbSpatialFilter() = default;

  // No index serves the clip: the reference cuts what it draws itself.
  AcRxClass* indexClass() const override { return AcDbIndex::desc(); }

  // The boundary in the clip plane (normal, elevation along it), in world coordinates of the
  // moment; eInvalidInput for a boundary that crosses itself, has no area or too few points.
  Acad::ErrorStatus setDefinition(const AcGePoint2dArray& points, const AcGeVector3d& normal,
                                  double elevation, double frontClip, double backClip,
                                  bool enabled);
  Acad::ErrorStatus getDefinition(AcGePoint2dArray& points, AcGeVector3d& normal, double& elevation,
                                  double& frontClip, double& backClip, bool& enabled) const;
  bool isEnabled() const { return readField(enabled_); }
  Acad::ErrorStatus setEnabled(bool on) { return writeField(enabled_, on); }
  // The reference's inverse block transform when the clip was set: the clip stays with the
  // block's content when the reference moves.
  Acad::ErrorStatus getOriginalInverseBlockXform(AcGeMatrix3d& xform) const;
  Acad::ErrorStatus setOriginalInverseBlockXform(const AcGeMatrix3d& xform);
  // The boundary's plane to world coordinates.
  Acad::ErrorStatus getClipSpaceToWCS(AcGeMatrix3d& xform) const;
  // The boundary as seen from the block's own coordinates.
  bool clipBoundary(AcGiClipBoundary& boundary) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint2dArray points_;
  AcGeVector3d normal_{0, 0, 1};
  double elevation_ = 0, front_ = 1e300, back_ = -1e300;
  bool enabled_ = true, frontOn_ = false, backOn_ = false;
  AcGeMatrix3d inverseBlock_;
};

// Whether clipped references draw their clip boundary too (the variable XCLIPFRAME: 0 not, 1
// shown and plotted, 2 shown only); one setting for the whole run.
int acdbXclipFrame();
void acdbSetXclipFrame(int frame);

class AcDbBlockReference;
// The enabled spatial filter among the reference's filters (whatever its key), open for read;
// null when it has none.
AcDbSpatialFilter* acdbOpenSpatialFilter(const AcDbBlockReference* reference);
