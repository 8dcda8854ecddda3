#include "plandb/entities/street_block/street_block.h"

#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/repeated_points.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaMLand)

AcdbPxaMLand::AcdbPxaMLand() = default;

AcdbPxaMLand::~AcdbPxaMLand() = default;

// A getter and a setter of a field stored as given.
#define PXA_MLAND_DEFINE(Type, name, Name)                                                      \
  Acad::ErrorStatus AcdbPxaMLand::name(Type& value) const { return getField(m_##name, value); } \
  Acad::ErrorStatus AcdbPxaMLand::set##Name(Type value) { return setField<Type>(m_##name, value); }

PXA_MLAND_DEFINE(Adesk::UInt32, landColor, LandColor)
PXA_MLAND_DEFINE(CString, landIndex, LandIndex)
PXA_MLAND_DEFINE(CString, landCode, LandCode)
PXA_MLAND_DEFINE(CString, htchPatnm, HtchPatnm)
PXA_MLAND_DEFINE(double, minCaseRate, MinCaseRate)
PXA_MLAND_DEFINE(double, maxCaseRate, MaxCaseRate)
PXA_MLAND_DEFINE(double, minBudRate, MinBudRate)
PXA_MLAND_DEFINE(double, maxBudRate, MaxBudRate)
PXA_MLAND_DEFINE(double, minGrenRate, MinGrenRate)
PXA_MLAND_DEFINE(double, maxGrenRate, MaxGrenRate)
PXA_MLAND_DEFINE(double, minZBudArea, MinZBudArea)
PXA_MLAND_DEFINE(double, maxZBudArea, MaxZBudArea)
PXA_MLAND_DEFINE(double, minRBudArea, MinRBudArea)
PXA_MLAND_DEFINE(double, maxRBudArea, MaxRBudArea)
PXA_MLAND_DEFINE(double, patScale, PatScale)
PXA_MLAND_DEFINE(double, patAngle, PatAngle)
PXA_MLAND_DEFINE(double, blockScale, BlockScale)
PXA_MLAND_DEFINE(Adesk::UInt16, minBudHeight, MinBudHeight)
PXA_MLAND_DEFINE(Adesk::UInt16, maxBudHeight, MaxBudHeight)
PXA_MLAND_DEFINE(int, viewpatflg, Viewpatflg)
PXA_MLAND_DEFINE(int, viewsolidflg, Viewsolidflg)
PXA_MLAND_DEFINE(int, viewoutlineflg, Viewoutlineflg)
PXA_MLAND_DEFINE(int, viewrgixflg, Viewrgixflg)
PXA_MLAND_DEFINE(AcGePoint3d, rgixpt, Rgixpt)

#undef PXA_MLAND_DEFINE

Acad::ErrorStatus AcdbPxaMLand::landIds(AcDbObjectIdArray& ids) const {
  return getField(m_landIds, ids);
}

Acad::ErrorStatus AcdbPxaMLand::setLandIds(AcDbObjectIdArray ids) {
  return setField(m_landIds, ids);
}

Acad::ErrorStatus AcdbPxaMLand::outpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points = m_outpts;
  bulges = m_outbulges;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaMLand::setOutpts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() < 2 || bulges.length() != points.length()) return Acad::eOk;
  if (points.first().distanceTo(points.last()) < 1e-4) {
    points.removeLast();
    bulges.removeLast();
  }
  M_DelPlineMultPts(points, bulges);
  m_outpts = points;
  m_outbulges = bulges;
  return Acad::eOk;
}

AcDbObjectId AcdbPxaMLand::rgixBlockId() const {
  assertReadEnabled();
  return m_rgixBlockId;
}

Acad::ErrorStatus AcdbPxaMLand::setRgixBlockId(AcDbObjectId id) {
  assertWriteEnabled();
  m_rgixBlockId = plandb::filing::isLive(id) ? id : AcDbObjectId();
  return Acad::eOk;
}
