/*
 * Draws the slope and facing direction of terrain triangles as class fills, arrows or labels.
 * DrawTerrainAspects fetches and triangulates the points, then passes the corners on in threes.
 * DrawTriangleAspect gets slope and aspect from CalTrianglePodu, finds the centroid and hands over
 * to the drawing function of the chosen kind. Aspects are radians counter-clockwise from east and
 * slopes are percentages.
 */
#include "text/terrain/analysis/aspect_analysis.h"

#include <cmath>
#include <numbers>

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/terrain.h"
#include "text/common/append_entity.h"
#include "text/terrain/analysis/elevation_bands.h"
#include "text/terrain/analysis/triangle_slope.h"
#include "text/terrain/common/terrain_texts.h"

namespace text {
namespace {

constexpr double kEighth = std::numbers::pi / 8;

// The sectors from east counter-clockwise, each π/4 wide and centred on its direction.
constexpr AspectClass kSectors[8] = {
    {L"东", 2}, {L"东北", 30},  {L"北", 1}, {L"西北", 6},
    {L"西", 5}, {L"西南", 150}, {L"南", 4}, {L"东南", 3},
};
constexpr AspectClass kFlat = {L"平地", 8};

AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
}

}  // namespace

AspectClass AspectClassOf(double slope, double aspect) {
  // Tested before the sectors, because nearly level ground has no useful direction.
  if (std::fabs(slope) < 0.01) return kFlat;
  // Sector i runs from (2i-1)π/8 up to, but not including, (2i+1)π/8. An aspect of 1.0 is about
  // 57.3°, between 22.5° and 67.5°, so i is 1 and the class 东北. East lies on both sides of zero,
  // so no single range fits it and it is what remains after the loop.
  for (int i = 1; i < 8; ++i)
    if ((2 * i - 1) * kEighth <= aspect && aspect < (2 * i + 1) * kEighth) return kSectors[i];
  return kSectors[0];
}

int DrawTriangleAspect(const CString& layer, const AcGePoint3d& c0, const AcGePoint3d& c1,
                       const AcGePoint3d& c2, double h, AspectDrawing kind) {
  double slope = 0, aspect = 0;
  CalTrianglePodu(c0, c1, c2, slope, aspect);
  AcGePoint3d centre;
  // The medians from c0 and c1 cross at the centroid. All four points are given height 0 so that
  // they meet in plan. Corners (0,0), (6,0) and (0,6) have the midpoints (3,3) and (0,3), and the
  // crossing is (2,2).
  if (!M_Inters(AcGePoint3d(c0.x, c0.y, 0), midpoint(c1, c2), AcGePoint3d(c1.x, c1.y, 0),
                midpoint(c0, c2), 1, centre))
    return 0;
  centre.z = 0;
  switch (kind) {
    case AspectDrawing::kArrow: return DrawAspectArrow(centre, aspect, layer, h);
    case AspectDrawing::kLabel: return DrawSlopeLabel(centre, slope, aspect, layer, h);
    case AspectDrawing::kClassFill: return FillAspectClass(c0, c1, c2, slope, aspect);
  }
  return 0;
}

int DrawAspectArrow(const AcGePoint3d& centre, double aspect, const CString& layer, double h) {
  AcGePoint3d tail, tip;
  // Tail and tip lie half a text height either side of the centre, so the arrow is h long and
  // centred on the triangle.
  M_Polar(centre, aspect + std::numbers::pi, 0.5 * h, tail);
  M_Polar(centre, aspect, 0.5 * h, tip);
  auto* arrow = new AcDbPolyline;
  arrow->setDatabaseDefaults();
  if (!layer.IsEmpty()) arrow->setLayer(layer.GetString());
  arrow->addVertexAt(0, AcGePoint2d(tail.x, tail.y), 0, 0, 0);
  // The width belongs to the segment that starts here: it narrows from 0.5 h to 0 at the tip and
  // forms the head, while the segment before it is a thin line.
  arrow->addVertexAt(1, AcGePoint2d(centre.x, centre.y), 0, 0.5 * h, 0);
  arrow->addVertexAt(2, AcGePoint2d(tip.x, tip.y), 0, 0, 0);
  arrow->setElevation(0);
  return appendOrDelete(arrow) ? 1 : 0;
}

int DrawSlopeLabel(const AcGePoint3d& centre, double slope, double aspect, const CString& layer,
                   double h) {
  CString string;
  string.Format(L"i=%.2f%%", slope);
  AcDbText* label = NewTerrainText(layer, centre, string, h, aspect);
  label->setWidthFactor(0.8);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  // Once a text is centred, the host places it by its alignment point and no longer by its
  // position, so this must be set too.
  label->setAlignmentPoint(centre);
  return appendOrDelete(label) ? 1 : 0;
}

int FillAspectClass(const AcGePoint3d& c0, const AcGePoint3d& c1, const AcGePoint3d& c2,
                    double slope, double aspect) {
  const AspectClass found = AspectClassOf(slope, aspect);
  CString layer;
  layer.Format(L"DX-坡向%s", found.name);
  // The layer must exist before MakeSolidFill puts the hatch on it.
  M_MakeLayer(layer, found.colour, false);
  AcGePoint3dArray ring;
  for (const AcGePoint3d* corner : {&c0, &c1, &c2, &c0}) ring.append(*corner);
  return MakeSolidFill(ring, static_cast<ColourCode>(found.colour), layer);
}

bool DrawTerrainAspects(const wchar_t* layerKey, AspectDrawing kind) {
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return false;
  AcGePoint3dArray triangles;
  if (!M_GetTrianglePts(points, triangles)) return false;
  const CString layer = layerKey ? M_GetLayerText(layerKey, 1) : CString();
  double h = 3.5;
  M_GetTextHgt(h);
  // The test on t + 2 keeps a last, incomplete group of corners from being read.
  for (int t = 0; t + 2 < triangles.length(); t += 3)
    DrawTriangleAspect(layer, triangles[t], triangles[t + 1], triangles[t + 2], h, kind);
  return true;
}

}  // namespace text
