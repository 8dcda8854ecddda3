// The road's life: construction with the defaults, copies, and the accessors with a rule of
// their own (the cross-section text, ids of live objects, the junction-arc points).
#include "plandb/entities/road/road.h"

#include <cwchar>

#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/road_parm_fields.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaxgRoad)

namespace {

// Fields 1 to 11 of a road parameter text are the strip widths.
constexpr int kFirstWidth = 1;
constexpr int kLastWidth = 11;

}  // namespace

AcdbPxaxgRoad::AcdbPxaxgRoad() = default;

AcdbPxaxgRoad::AcdbPxaxgRoad(const AcdbPxaxgRoad& other) : AcDbEntity(), m_(other.m_) {}

AcdbPxaxgRoad& AcdbPxaxgRoad::operator=(const AcdbPxaxgRoad& other) {
  if (this != &other) m_ = other.m_;
  return *this;
}

AcdbPxaxgRoad::~AcdbPxaxgRoad() = default;

Acad::ErrorStatus AcdbPxaxgRoad::setRoadpm(CString v) {
  assertWriteEnabled();
  const plandb::RoadParmFields split = plandb::splitRoadParm(v);
  double sum = 0;
  for (int i = kFirstWidth; i <= kLastWidth; ++i)
    sum += std::wcstod(split.fields[static_cast<size_t>(i)].GetString(), nullptr);
  m_.roadpm = std::move(v);
  m_.gnwidth = sum;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::setId(AcDbObjectId& field, AcDbObjectId id) {
  assertWriteEnabled();
  field = plandb::filing::isLive(id) ? id : AcDbObjectId::kNull;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::arcpts(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  for (const AcGePoint3d& p : m_.arcpts) points.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::setArcpts(AcGePoint3dArray points) {
  assertWriteEnabled();
  if (points.length() != plandb::road::kArcPoints) return Acad::eOk;
  for (int i = 0; i < plandb::road::kArcPoints; ++i) m_.arcpts[static_cast<size_t>(i)] = points[i];
  return Acad::eOk;
}
