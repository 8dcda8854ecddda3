/*
 * Converts polylines to styled lines and back, and restyles those already drawn. In both
 * conversions the replacement is appended to the drawing before the source entity is erased, so a
 * conversion that appends nothing leaves the source in place. The functions open entities by id
 * for write, pass over those that don't open, and report how many they changed.
 */
#include "building/drafting/styled_lines.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/entity_creation.h"

namespace building {
namespace {

constexpr double kSamePoint = 0.0001;

// A polyline not flagged closed still counts when its ends nearly meet: a gap of 0.00005 is
// closed, one of 0.001 is open.
bool endsWhereItStarts(const AcDbPolyline& polyline) {
  if (polyline.isClosed()) return true;
  AcGePoint3d start, end;
  polyline.getStartPoint(start);
  polyline.getEndPoint(end);
  return start.distanceTo(end) < kSamePoint;
}

// Appends the parts to the current space on the layer; the number appended.
int appendParts(AcArray<void*>& parts, AcDbObjectId layer) {
  int appended = 0;
  for (void* part : parts) {
    auto* entity = static_cast<AcDbEntity*>(part);
    entity->setLayer(layer);
    if (!M_Append(entity)) {
      delete entity;
      continue;
    }
    entity->close();
    ++appended;
  }
  return appended;
}

}  // namespace

int makeStyledLine(AcDbObjectId polylineId, StyledLineStyle style, const CString& layer) {
  Opened<AcDbEntity> entity(polylineId, AcDb::kForWrite);
  // isA compares the exact class, which makes the cast below valid.
  if (!entity || entity->isA() != AcDbPolyline::desc()) return 0;
  auto* polyline = static_cast<AcDbPolyline*>(entity.get());
  auto line = std::make_unique<AcdbPxaLine>();
  if (line->setPline(polyline) != Acad::eOk) return 0;
  line->setLayer(layer.GetString());
  if (endsWhereItStarts(*polyline)) style.arwflg = 0;
  style.applyTo(*line);
  // Until release, the unique_ptr deletes the line on an early return; once appended, the line
  // belongs to the database and is only closed.
  if (!M_Append(line.get())) return 0;
  line.release()->close();
  polyline->erase();
  return 1;
}

int restyleLines(const AcDbObjectIdArray& lines, const StyledLineStyle& style) {
  int restyled = 0;
  for (AcDbObjectId id : lines) {
    Opened<AcdbPxaLine> line(id, AcDb::kForWrite);
    if (!line) continue;
    style.applyTo(*line.get());
    ++restyled;
  }
  return restyled;
}

int explodeStyledLines(const AcDbObjectIdArray& lines) {
  int replaced = 0;
  for (AcDbObjectId id : lines) {
    Opened<AcdbPxaLine> line(id, AcDb::kForWrite);
    if (!line) continue;
    AcArray<void*> parts;
    const int made = line->M_Explode(parts);
    if (!made) {
      for (void* part : parts) delete static_cast<AcDbEntity*>(part);
      continue;
    }
    if (appendParts(parts, line->layerId()) > 0) {
      line->erase();
      ++replaced;
    }
  }
  return replaced;
}

}  // namespace building
