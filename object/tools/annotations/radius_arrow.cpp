/*
 * Places radius dimensions and slope arrows as new entities in the drawing. M_MakeRadiusDim drops
 * the z of both points, sets the overrides and fixes the text at the place radiusTextPosition
 * computes. The radius and decimals passed in only estimate the text's length; the number shown is
 * the host's own measurement.
 */
#include "object/tools/annotations/radius_arrow.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/dimension.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"

namespace object {
namespace {

constexpr double kInsideFrom = 50;  // radii above this put the text one text length inside

void setOverrides(AcDbRadialDimension& dim, AcDbObjectId style, double h) {
  dim.setDimtxsty(style);
  dim.setDimcen(0);
  dim.setDimtxt(h);
  dim.setDimasz(0.8 * h);
  dim.setDimgap(0.25 * h);
  dim.setDimdle(0.01 * h);
  dim.setDimexe(0);
  dim.setDimexo(0);
  dim.setDimsah(false);
  dim.setDimsd1(false);
  dim.setDimsd2(false);
  dim.setDimdsep(L'.');
  dim.setDimscale(1);
  dim.setDimlfac(1);
  // Together with DIMZIN 8 this shows a radius of 12.50 as 12.5.
  dim.setDimdec(2);
  dim.setDimzin(8);  // trailing zeros off
  dim.setDimlunit(2);
  dim.setDimpost(L"");
  dim.setDimalt(false);
  dim.setDimtix(true);
  dim.setDimtih(false);
  dim.setDimtoh(false);
  dim.setDimtad(1);
  dim.setDimtmove(1);  // the text moved with a leader
}

}  // namespace

AcGePoint3d radiusTextPosition(double radius, int decimals, double h, const AcGePoint3d& centre,
                               const AcGePoint3d& chordPoint) {
  CString estimate;
  estimate.Format(L"R%.*f", decimals < 0 ? 0 : decimals, radius);
  const AcGePoint3d q(chordPoint.x, chordPoint.y, 0);
  const AcGeVector3d v(centre.x - q.x, centre.y - q.y, 0);
  // For "R60.00" and h = 2 the shift is 6 * 2 * 0.8 = 9.6. The length tested is the distance
  // between the two points, and being above 50 it cannot make the division fail.
  if (v.length() > kInsideFrom) return q + v / v.length() * (estimate.GetLength() * h * 0.8);
  return q + v * 0.5;
}

int M_MakeRadiusDim(const CString& layer, AcDbObjectId style, double radius, int decimals, double h,
                    const AcGePoint3d& centre, const AcGePoint3d& chordPoint) {
  const AcGePoint3d c(centre.x, centre.y, 0), q(chordPoint.x, chordPoint.y, 0);
  auto dim = std::make_unique<AcDbRadialDimension>(c, q, 0);
  setOverrides(*dim, style, h);
  dim->setHorizontalRotation(0);
  dim->setTextPosition(radiusTextPosition(radius, decimals, h, c, q));
  // Tells the host to keep the position just set instead of its default one.
  dim->useSetTextPosition();
  dim->setDatabaseDefaults();
  dim->setLayer(layer.GetString());
  AcDbObjectId id;
  // The dimension is released only once the drawing has it; otherwise it is deleted on return.
  if (!M_Append(dim.get(), id)) return 0;
  dim.release()->close();
  return 1;
}

int M_InsertArrowBlock(const AcGePoint3d& point, double rotation, const CString& layer, double s,
                       ads_name made) {
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", L"箭头", block)) return 0;
  auto arrow = std::make_unique<AcDbBlockReference>(point, block);
  arrow->setScaleFactors(AcGeScale3d(s, s, s));
  arrow->setRotation(rotation);
  arrow->setLayer(layer.GetString());
  if (!M_Append(arrow.get(), made)) return 0;
  arrow.release()->close();
  return 1;
}

}  // namespace object
