/*
 * Scales or revalues elevation points, and finds the terrain height at a position.
 * EditLsdSelection collects labels and markers from the elevation-point layer, asks for one number
 * and passes each id to EditLsdEntity, which chooses the text or the polyline edit. Nothing links
 * a label to its marker, so a label works out where its marker lies from the offset ratios. These
 * must therefore be the ratios the point was placed with, or label and marker drift apart when
 * scaled. CalcLsdHeightAt is independent of the editing and changes no entity.
 */
#include "text/terrain/elevation_points/lsd_editing.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ge/pi.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/terrain.h"
#include "text/common/entity_picks.h"
#include "text/terrain/elevation_points/elevation_points_commands.h"

namespace text {
namespace {

bool editText(AcDbText* text, double value, double disx, double disy, int mode) {
  if (mode == kLsdNewValue) {
    CString string;
    string.Format(L"%.2f", value);
    text->setTextString(string.GetString());
    return true;
  }
  if (value <= 0) return false;
  const double h0 = text->height();
  text->setHeight(h0 * value);
  const AcGePoint3d at = text->position();
  // The marker is taken to lie disx * h0 left of and disy * h0 above the label, and the offset
  // grows with the text. For (102.1, 198.25), h0 3.5, ratios 0.6 and 0.5 and factor 2, the result
  // is (104.2, 196.5), with the marker still at (100, 200).
  text->setPosition(AcGePoint3d(at.x - disx * h0 * (1 - value), at.y + disy * h0 * (1 - value), at.z));
  return true;
}

bool editMarker(AcDbPolyline* marker, double value, int mode) {
  if (mode == kLsdNewValue) {
    marker->setElevation(value);
    return true;
  }
  // The centre is computed as the midpoint of two vertices, so a polyline with another vertex
  // count is refused.
  if (value <= 0 || marker->numVerts() != 2) return false;
  AcGePoint2d first, second;
  marker->getPointAt(0, first);
  marker->getPointAt(1, second);
  const AcGePoint2d middle((first.x + second.x) / 2, (first.y + second.y) / 2);
  const double angle = M_Angle(first, second);
  // Both vertices move along their own line away from the middle: (0, 0) and (2, 0) with factor 3
  // become (-2, 0) and (4, 0). The bulges are not touched, so the arcs keep their shape.
  const double half = first.distanceTo(second) / 2 * value;
  M_Polar(middle, angle + kPi, half, first);
  M_Polar(middle, angle, half, second);
  marker->setPointAt(0, first);
  marker->setPointAt(1, second);
  double width = 0;
  // The width must grow with the vertices or the disc would change its proportions; a polyline
  // without a constant width keeps its widths.
  if (marker->getConstantWidth(width) == Acad::eOk) marker->setConstantWidth(width * value);
  return true;
}

}  // namespace

int EditLsdEntity(AcDbObjectId id, double value, double disx, double disy, int mode) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  if (auto* text = AcDbText::cast(entity.get()))
    return editText(text, value, disx, disy, mode) ? 1 : 0;
  if (auto* marker = AcDbPolyline::cast(entity.get())) return editMarker(marker, value, mode) ? 1 : 0;
  return 0;
}

void EditLsdSelection(double disx, double disy, double /*disr*/, int mode) {
  const CString layer = M_GetLayerText(L"DX-LSD", 0);
  const ResbufChain filter(acutBuildList(-4, L"<AND", 8, layer.GetString(), -4, L"<OR", RTDXF0,
                                         L"text", RTDXF0, L"LWPOLYLINE", -4, L"OR>", -4, L"AND>",
                                         0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectLsdMarkers, filter.get(), ids) != RTNORM) return;
  double value = 0;
  // The defaults differ by mode: factor 1 leaves sizes alone, value 0 is a plain height.
  const bool given = mode == kLsdScale ? M_GetReal(kLsdScaleFactor, 1, value, 0)
                                       : M_GetReal(kNewLsdHeight, 0, value, 0);
  if (!given) return;
  for (AcDbObjectId id : ids) EditLsdEntity(id, value, disx, disy, mode);
}

// The triangles are rebuilt from the drawing's height data on each call. Missing data, no
// triangulation or a point without a height gives 0, and the caller's height is not written.
int CalcLsdHeightAt(const AcGePoint3d& point, double& height) {
  AcGePoint3dArray points, triangles;
  if (!M_GetLsdData(points, 1) || !M_GetTrianglePts(points, triangles)) return 0;
  double found = 0;
  AcGePoint3dArray triangle;
  if (!M_CalHgtByPt(triangles, point, found, triangle)) return 0;
  height = found;
  return 1;
}

}  // namespace text
