/*
 * Writes coordinate markers and elevation blocks as features. A marker is recognised by exploding
 * it: GetCoordMark reads the figures and the leader's shape from the pieces, and OutCoordLine
 * inserts them as a line. An elevation block is recognised by its attribute instead: GetElevMark
 * fills an ElevMark, from which OutElevText makes a point and OutElevSymbol, with the ring from
 * AddSolidRing, a polygon. Writers that call either Get function insert nothing when it returns 0.
 */
#include "gisexport/planning/marks/mark_writers.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "gisexport/common/feature_fields.h"
#include "gisexport/planning/attributes/planning_attributes.h"
#include "gisexport/planning/classes/explode_pieces.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "gisexport/planning/texts/text_writers.h"
#include "host/db/attribute.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"

namespace gisexport::planning {
namespace {

// A shelf line's ends differ in y by less than this.
constexpr double kShelfLevelTolerance = 0.001;

// The decimal number the text begins with; 0 when it is no number.
double markNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

CString elevationText(double elevation) {
  CString text;
  // Two decimals at all times: 12.5 becomes "12.50".
  text.Format(L"%.2f", elevation);
  return text;
}

}  // namespace

int GetCoordMark(const AcDbEntity* marker, CoordMark& mark, std::vector<GisPoint>& vertices) {
  ExplodePieces pieces(marker);
  int matches = 0;
  for (int i = 0; i < pieces.count(); ++i) {
    const AcDbEntity* piece = pieces.at(i);
    if (const auto* text = AcDbText::cast(piece)) {
      const CString string = M_GetEntTextStr(text);
      const CString head = string.Left(2);
      // The labels and the drawing axes are crossed: the X= figure goes to y and the Y= figure to
      // x. Texts "X=3500.25" and "Y=1200.5" give the point (1200.5, 3500.25).
      if (head.CompareNoCase(L"X=") == 0) {
        mark.point.y = markNumber(string.Mid(2));
        mark.textHeight = text->height();
        ++matches;
      } else if (head.CompareNoCase(L"Y=") == 0) {
        mark.point.x = markNumber(string.Mid(2));
        ++matches;
      }
    } else if (const auto* line = AcDbLine::cast(piece)) {
      // Only a level line is taken as the shelf; a line whose ends are 0.001 or more apart in y is
      // not counted.
      if (std::abs(line->startPoint().y - line->endPoint().y) < kShelfLevelTolerance) {
        mark.shelfStart = line->startPoint();
        mark.shelfEnd = line->endPoint();
        ++matches;
      }
    }
  }
  // The count is of matching pieces, normally the X= text, the Y= text and one level line. A
  // second level line makes it 4 and the marker is refused; the vertices are then untouched,
  // though the mark may be partly filled.
  if (matches != 3) return 0;
  mark.point.z = 0;
  for (const AcGePoint3d& p : {mark.point, mark.shelfStart, mark.shelfEnd})
    vertices.push_back(FeaturePoint(p));
  return 1;
}

int OutCoordLine(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> marker(entity, AcDb::kForRead);
  if (!marker) return 0;
  CoordMark mark;
  // The one empty path is needed: GetCoordMark fills parts[0] in place.
  GisGeometry line{esriGeometryPolyline, {{}}};
  if (!GetCoordMark(marker.get(), mark, line.parts[0])) return 0;
  return InsertKindFeature(target, marker.get(), std::move(line),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             // Crosses the axes back, so that PointX holds the figure labelled X=
                             // and not the drawing's x.
                             SetDoubleField(fields, buffer, L"PointX", mark.point.y);
                             SetDoubleField(fields, buffer, L"PointY", mark.point.x);
                             SetDoubleField(fields, buffer, L"PointZ", 0);
                             SetTextField(fields, buffer, L"DimWidth", L" ");
                             SetDoubleField(fields, buffer, L"TextHgt", mark.textHeight);
                           });
}

int OutCoordText(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> marker(entity, AcDb::kForRead);
  // Does not go through GetCoordMark, so a marker refused there still reaches OutTextPieces.
  return marker ? OutTextPieces(target, marker.get()) : 0;
}

int GetElevMark(const AcDbEntity* entity, ElevMark& mark) {
  const auto* reference = AcDbBlockReference::cast(entity);
  if (!reference) return 0;
  // The iterator is the caller's to free, hence the unique_ptr.
  std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
  int found = 0;
  for (; attributes && !attributes->done(); attributes->step()) {
    Opened<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    // When several attributes match, the last one wins, since the loop does not stop at the first.
    if (!attribute || M_GetEntAttStr(attribute.get()) != L"标高") continue;
    mark.elevation = markNumber(attribute->textStringCopy());
    mark.textHeight = attribute->height();
    mark.blockPosition = reference->position();
    mark.attributePosition = attribute->position();
    found = 1;
  }
  return found;
}

int AddSolidRing(const AcDbEntity* entity, GisGeometry& polygon) {
  ExplodePieces pieces(entity);
  std::vector<GisPoint> ring;
  for (int i = 0; i < pieces.count(); ++i) {
    const auto* solid = AcDbSolid::cast(pieces.at(i));
    if (!solid) continue;
    AcGePoint3d corners[3];
    bool read = true;
    for (Adesk::UInt16 c = 0; c < 3; ++c)
      read = read && solid->getPointAt(c, corners[c]) == Acad::eOk;
    // Each solid that reads replaces the ring, so the last one is kept; the fourth corner is never
    // asked for.
    if (read) ring = {FeaturePoint(corners[0]), FeaturePoint(corners[1]), FeaturePoint(corners[2])};
  }
  if (ring.empty()) return 0;
  polygon.parts.push_back(std::move(ring));
  return 1;
}

int OutElevText(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> block(entity, AcDb::kForRead);
  ElevMark mark;
  if (!block || !GetElevMark(block.get(), mark)) return 0;
  // The point lies where the attribute's text stands, while OutElevSymbol records the block's
  // insertion point.
  GisGeometry point{esriGeometryPoint, {{FeaturePoint(mark.attributePosition)}}};
  return InsertKindFeature(target, block.get(), std::move(point),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetTextAttributes(fields, buffer, 0, mark.textHeight, 1.0, 0,
                                               elevationText(mark.elevation), L"");
                           });
}

int OutElevSymbol(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> block(entity, AcDb::kForRead);
  ElevMark mark;
  if (!block || !GetElevMark(block.get(), mark)) return 0;
  GisGeometry polygon{esriGeometryPolygon, {}};
  // A block with the elevation attribute but no readable solid gives no symbol, though OutElevText
  // can still write its text.
  if (!AddSolidRing(block.get(), polygon)) return 0;
  return InsertKindFeature(target, block.get(), std::move(polygon),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetDoubleField(fields, buffer, L"PointX", mark.blockPosition.x);
                             SetDoubleField(fields, buffer, L"PointY", mark.blockPosition.y);
                             SetDoubleField(fields, buffer, L"PointZ", mark.elevation);
                             SetTextField(fields, buffer, L"DimWidth",
                                          elevationText(mark.elevation));
                             SetDoubleField(fields, buffer, L"TextHgt", mark.textHeight);
                           });
}

}  // namespace gisexport::planning
