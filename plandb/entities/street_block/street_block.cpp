/*
 * Holds the stored state of a street block behind accessors that check the object's open mode,
 * copy a value and return eOk. Most go through the header's getField and setField, which assert
 * read or write access before touching the member. The outline and the index block's id have their
 * own code because they are tidied or tested before being stored. Setting a value neither redraws
 * nor recomputes anything here: the drawing methods read the members when they run, and the ranges
 * are refitted to the parcels only by a separate call to resetAllData.
 */
#include "plandb/entities/street_block/street_block.h"

#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/repeated_points.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaMLand)

AcdbPxaMLand::AcdbPxaMLand() = default;

AcdbPxaMLand::~AcdbPxaMLand() = default;

// --- accessors: each value stored as given ---

Acad::ErrorStatus AcdbPxaMLand::landColor(Adesk::UInt32& value) const {
  return getField(m_landColor, value);
}
Acad::ErrorStatus AcdbPxaMLand::setLandColor(Adesk::UInt32 value) {
  // setField deduces one type from both the member and the value, so changing a member's type
  // means changing its accessors' types as well.
  return setField(m_landColor, value);
}

Acad::ErrorStatus AcdbPxaMLand::landIndex(CString& value) const {
  return getField(m_landIndex, value);
}
Acad::ErrorStatus AcdbPxaMLand::setLandIndex(CString value) { return setField(m_landIndex, value); }

Acad::ErrorStatus AcdbPxaMLand::landCode(CString& value) const {
  return getField(m_landCode, value);
}
Acad::ErrorStatus AcdbPxaMLand::setLandCode(CString value) { return setField(m_landCode, value); }

Acad::ErrorStatus AcdbPxaMLand::htchPatnm(CString& value) const {
  return getField(m_htchPatnm, value);
}
Acad::ErrorStatus AcdbPxaMLand::setHtchPatnm(CString value) { return setField(m_htchPatnm, value); }

Acad::ErrorStatus AcdbPxaMLand::minCaseRate(double& value) const {
  return getField(m_minCaseRate, value);
}
// The lower and upper limits of a range are stored independently and not compared, here and in the
// pairs below, so a caller may set them in either order. A later resetAllData overwrites them.
Acad::ErrorStatus AcdbPxaMLand::setMinCaseRate(double value) {
  return setField(m_minCaseRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxCaseRate(double& value) const {
  return getField(m_maxCaseRate, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxCaseRate(double value) {
  return setField(m_maxCaseRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::minBudRate(double& value) const {
  return getField(m_minBudRate, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMinBudRate(double value) {
  return setField(m_minBudRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxBudRate(double& value) const {
  return getField(m_maxBudRate, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxBudRate(double value) {
  return setField(m_maxBudRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::minGrenRate(double& value) const {
  return getField(m_minGrenRate, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMinGrenRate(double value) {
  return setField(m_minGrenRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxGrenRate(double& value) const {
  return getField(m_maxGrenRate, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxGrenRate(double value) {
  return setField(m_maxGrenRate, value);
}

Acad::ErrorStatus AcdbPxaMLand::minZBudArea(double& value) const {
  return getField(m_minZBudArea, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMinZBudArea(double value) {
  return setField(m_minZBudArea, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxZBudArea(double& value) const {
  return getField(m_maxZBudArea, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxZBudArea(double value) {
  return setField(m_maxZBudArea, value);
}

Acad::ErrorStatus AcdbPxaMLand::minRBudArea(double& value) const {
  return getField(m_minRBudArea, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMinRBudArea(double value) {
  return setField(m_minRBudArea, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxRBudArea(double& value) const {
  return getField(m_maxRBudArea, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxRBudArea(double value) {
  return setField(m_maxRBudArea, value);
}

Acad::ErrorStatus AcdbPxaMLand::patScale(double& value) const {
  return getField(m_patScale, value);
}
Acad::ErrorStatus AcdbPxaMLand::setPatScale(double value) { return setField(m_patScale, value); }

Acad::ErrorStatus AcdbPxaMLand::patAngle(double& value) const {
  return getField(m_patAngle, value);
}
Acad::ErrorStatus AcdbPxaMLand::setPatAngle(double value) { return setField(m_patAngle, value); }

Acad::ErrorStatus AcdbPxaMLand::blockScale(double& value) const {
  return getField(m_blockScale, value);
}
Acad::ErrorStatus AcdbPxaMLand::setBlockScale(double value) {
  return setField(m_blockScale, value);
}

Acad::ErrorStatus AcdbPxaMLand::minBudHeight(Adesk::UInt16& value) const {
  return getField(m_minBudHeight, value);
}
// Heights are 16-bit unsigned, so they hold whole numbers from 0 to 65535, unlike the other
// limits, which are doubles.
Acad::ErrorStatus AcdbPxaMLand::setMinBudHeight(Adesk::UInt16 value) {
  return setField(m_minBudHeight, value);
}

Acad::ErrorStatus AcdbPxaMLand::maxBudHeight(Adesk::UInt16& value) const {
  return getField(m_maxBudHeight, value);
}
Acad::ErrorStatus AcdbPxaMLand::setMaxBudHeight(Adesk::UInt16 value) {
  return setField(m_maxBudHeight, value);
}

Acad::ErrorStatus AcdbPxaMLand::viewpatflg(int& value) const {
  return getField(m_viewpatflg, value);
}
// Any nonzero value switches the layer on. The four view flags are independent, but with all of
// them 0 M_DrawPxaEnt still draws the outline.
Acad::ErrorStatus AcdbPxaMLand::setViewpatflg(int value) { return setField(m_viewpatflg, value); }

Acad::ErrorStatus AcdbPxaMLand::viewsolidflg(int& value) const {
  return getField(m_viewsolidflg, value);
}
Acad::ErrorStatus AcdbPxaMLand::setViewsolidflg(int value) {
  return setField(m_viewsolidflg, value);
}

Acad::ErrorStatus AcdbPxaMLand::viewoutlineflg(int& value) const {
  return getField(m_viewoutlineflg, value);
}
Acad::ErrorStatus AcdbPxaMLand::setViewoutlineflg(int value) {
  return setField(m_viewoutlineflg, value);
}

Acad::ErrorStatus AcdbPxaMLand::viewrgixflg(int& value) const {
  return getField(m_viewrgixflg, value);
}
Acad::ErrorStatus AcdbPxaMLand::setViewrgixflg(int value) { return setField(m_viewrgixflg, value); }

Acad::ErrorStatus AcdbPxaMLand::rgixpt(AcGePoint3d& value) const {
  return getField(m_rgixpt, value);
}
// The point is not tested against the outline; M_CalBasePt is the method that places it inside.
Acad::ErrorStatus AcdbPxaMLand::setRgixpt(AcGePoint3d value) { return setField(m_rgixpt, value); }

Acad::ErrorStatus AcdbPxaMLand::landIds(AcDbObjectIdArray& ids) const {
  return getField(m_landIds, ids);
}

// Replaces the whole list. Unlike setRgixBlockId, it does not test whether the ids are live, and
// it leaves the outline and the ranges as they were.
Acad::ErrorStatus AcdbPxaMLand::setLandIds(AcDbObjectIdArray ids) {
  return setField(m_landIds, ids);
}

// The arrays run in parallel: bulge i shapes the segment that leaves point i, and the last one
// shapes the segment back to the first point. Both are copied under a single read check.
Acad::ErrorStatus AcdbPxaMLand::outpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points = m_outpts;
  bulges = m_outbulges;
  return Acad::eOk;
}

// The arrays are taken by value, so the trimming below works on copies and the members change only
// once both are ready.
Acad::ErrorStatus AcdbPxaMLand::setOutpts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // Unusable input leaves the stored outline as it was, and the status is eOk in this case too.
  if (points.length() < 2 || bulges.length() != points.length()) return Acad::eOk;
  // The outline is kept open and closed again by its users, as outlineLoop does for the hatches.
  // The points (0,0), (10,0), (10,5), (0,0) are stored as three; the closing point's bulge goes
  // with it, while the bulge at (10,5) still shapes the side back to the start.
  if (points.first().distanceTo(points.last()) < 1e-4) {
    points.removeLast();
    bulges.removeLast();
  }
  // Takes both arrays together, since removing a point without its bulge would shift each later
  // bulge to the wrong segment.
  M_DelPlineMultPts(points, bulges);
  m_outpts = points;
  m_outbulges = bulges;
  return Acad::eOk;
}

AcDbObjectId AcdbPxaMLand::rgixBlockId() const {
  // The id comes back as stored: liveness is tested only when it is set, so a definition erased
  // afterwards is still returned by its id.
  assertReadEnabled();
  return m_rgixBlockId;
}

Acad::ErrorStatus AcdbPxaMLand::setRgixBlockId(AcDbObjectId id) {
  assertWriteEnabled();
  m_rgixBlockId = plandb::filing::isLive(id) ? id : AcDbObjectId();
  return Acad::eOk;
}
