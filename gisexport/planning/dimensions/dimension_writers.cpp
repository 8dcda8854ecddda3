/*
 * Writes dimensions and slope arrows by exploding the entity and sorting its pieces by class. A
 * dimension goes out in two independent passes: OutDimTexts hands its text pieces to the text
 * writers, while OutDimLines gathers the line work into one geometry through collectDimPieces,
 * which calls itself for nested polylines and block references. OutSlopeArrows instead makes a
 * separate feature of each fitting piece. The collector's -1 for an entity that does not explode
 * stays inside this code: its callers turn it into 0.
 */
#include "gisexport/planning/dimensions/dimension_writers.h"

#include <vector>

#include "gisexport/common/feature_fields.h"
#include "gisexport/planning/classes/explode_pieces.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "gisexport/planning/texts/text_writers.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/text.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"

namespace gisexport::planning {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
// The text height written for a dimension whose text has none.
constexpr double kDimDefaultTextHeight = 3.5;

// The solid's outline through its four corners and back to the first; 0 when a corner does not
// read.
int addSolidOutline(const AcDbSolid* solid, GisGeometry& polyline) {
  // The path is built apart from the polyline, so a corner that fails to read leaves no partial
  // outline behind.
  std::vector<GisPoint> path;
  for (Adesk::UInt16 c = 0; c < 4; ++c) {
    AcGePoint3d corner;
    if (solid->getPointAt(c, corner) != Acad::eOk) return 0;
    path.push_back(FeaturePoint(corner));
  }
  // A polyline path is not closed implicitly, so the repeated first point is what draws the last
  // edge.
  path.push_back(path.front());
  polyline.parts.push_back(std::move(path));
  return 1;
}

// The paths of the entity's pieces and, when `text` is given, the text of its own pieces;
// -1 when the entity does not explode.
int collectDimPieces(const AcDbEntity* entity, GisGeometry& polyline, DimText* text) {
  ExplodePieces pieces(entity);
  // Kept apart from 0, which means the pieces held no usable path: OutDimLines still writes a
  // feature for 0 but none for -1.
  if (!pieces.ok()) return -1;
  int added = 0;
  for (int i = 0; i < pieces.count(); ++i) {
    const AcDbEntity* piece = pieces.at(i);
    if (const auto* single = AcDbText::cast(piece)) {
      if (text) *text = {M_GetEntTextStr(single), single->height()};
    } else if (const auto* multi = AcDbMText::cast(piece)) {
      if (text) *text = {M_GetEntMTextStr(multi), multi->textHeight()};
    } else if (const auto* line = AcDbLine::cast(piece)) {
      polyline.parts.push_back({FeaturePoint(line->startPoint()), FeaturePoint(line->endPoint())});
      added = 1;
    } else if (AcDbPolyline::cast(piece) || AcDbBlockReference::cast(piece)) {
      // Passing null keeps a nested text from replacing the dimension's own, and the test for more
      // than 0 keeps a nested -1 from counting as a path.
      if (collectDimPieces(piece, polyline, nullptr) > 0) added = 1;
    } else if (const auto* solid = AcDbSolid::cast(piece)) {
      added |= addSolidOutline(solid, polyline);
    }
  }
  return added;
}

// The arrow's outline: p0, p1, the head's left corner, p2, its right corner, p1.
std::vector<GisPoint> slopeArrowOutline(const AcDbPolyline* arrow) {
  // Vertices 0 to 2 must exist, which OutSlopeArrows ensures by its vertex count.
  AcGePoint3d p0, p1, p2;
  double headWidth = 0, endWidth = 0;
  arrow->getPointAt(0, p0);
  arrow->getPointAt(1, p1);
  arrow->getPointAt(2, p2);
  arrow->getWidthsAt(1, headWidth, endWidth);
  // With p0 (0,0), p1 (10,0), p2 (14,0) and a head width of 2, the shaft angle is 0, the left
  // corner (10,1) and the right one (10,-1); the outline runs along the shaft, round the head and
  // back to p1.
  const double shaft = M_Angle(p0, p1);
  AcGePoint3d left, right;
  M_Polar(p1, shaft + kQuarterTurn, headWidth * 0.5, left);
  M_Polar(p1, shaft - kQuarterTurn, headWidth * 0.5, right);
  std::vector<GisPoint> outline;
  for (const AcGePoint3d& p : {p0, p1, left, p2, right, p1}) outline.push_back(FeaturePoint(p));
  return outline;
}

}  // namespace

int OutDimTexts(const KindTarget& target, AcDbObjectId entity) {
  return WriteExplodedPieces(entity, [&](const AcDbEntity* piece) {
    if (const auto* text = AcDbText::cast(piece)) return OutText(target, text);
    if (const auto* mtext = AcDbMText::cast(piece)) return OutMText(target, mtext);
    return 0;
  });
}

int CollectDimPaths(const AcDbEntity* entity, GisGeometry& polyline, DimText& text) {
  // Folds -1 into 0, so a caller cannot tell an entity that did not explode from one without
  // paths.
  return collectDimPieces(entity, polyline, &text) > 0 ? 1 : 0;
}

int OutDimLines(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> dimension(entity, AcDb::kForRead);
  if (!dimension) return 0;
  GisGeometry polyline{esriGeometryPolyline, {}};
  DimText text;
  if (collectDimPieces(dimension.get(), polyline, &text) < 0) return 0;
  return InsertKindFeature(target, dimension.get(), std::move(polyline),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetTextField(fields, buffer, L"DimWidth",
                                          text.text.IsEmpty() ? CString(L" ") : text.text);
                             SetDoubleField(fields, buffer, L"TextHgt",
                                            text.height > 0 ? text.height : kDimDefaultTextHeight);
                           });
}

int OutSlopeArrows(const KindTarget& target, AcDbObjectId entity) {
  return WriteExplodedPieces(entity, [&](const AcDbEntity* piece) {
    const auto* arrow = AcDbPolyline::cast(piece);
    if (!arrow || arrow->numVerts() != 3) return 0;
    return InsertKindFeature(target, arrow, {esriGeometryPolyline, {slopeArrowOutline(arrow)}});
  });
}

}  // namespace gisexport::planning
