// The accessors with a rule of their own: coupled switches, the gradient type, sizes that are
// never negative, ids of live objects only, floor heights and the total cost.
#include "plandb/entities/building/building.h"
#include "plandb/helpers/filing/record_items.h"

namespace plandb {

namespace {

// Highest value setGradientnm stores; larger ones are brought down to it.
constexpr int kMostGradient = 8;

}  // namespace

// This and setShowShadowFlg together keep one rule: a non-zero shadow flag goes with a non-zero
// fill flag. Turning fill back on does not bring the shadow back.
Acad::ErrorStatus BuildingEntity::setShowSoildFlg(int v) {
  assertWriteEnabled();
  m_showSoildFlg = v;
  if (v == 0) m_showShadowFlg = 0;  // no shadow without fill
  return Acad::eOk;
}

// Switching the shadow on writes 1 to the fill flag, whatever non-zero value it held. Switching it
// off leaves the fill as it was.
Acad::ErrorStatus BuildingEntity::setShowShadowFlg(int v) {
  assertWriteEnabled();
  m_showShadowFlg = v;
  if (v != 0) m_showSoildFlg = 1;
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::gradientnm(int& v) const {
  assertReadEnabled();
  v = m_gradientnm;
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::setGradientnm(int v) {
  assertWriteEnabled();
  // The low byte is taken first and capped second, so 9 gives 8, 256 gives 0 and -1 (low byte 255)
  // gives 8.
  const int low = v & 0xFF;
  m_gradientnm = static_cast<Adesk::UInt16>(low > kMostGradient ? kMostGradient : low);
  return Acad::eOk;
}

// A negative size is stored as 0 and not reported; the status returned is the one from setField.
Acad::ErrorStatus BuildingEntity::setSize(double& field, double value) {
  return setField(field, value < 0 ? 0.0 : value);
}

// The material and text style setters pass through here, so an id that is not live is replaced by
// null instead of being refused.
Acad::ErrorStatus BuildingEntity::setId(AcDbObjectId& field, AcDbObjectId id) {
  return setField(field, filing::isLive(id) ? id : AcDbObjectId::kNull);
}

AcDbHardPointerId BuildingEntity::materialId() const {
  assertReadEnabled();
  return m_materialId;
}

Acad::ErrorStatus BuildingEntity::setMaterialId(const AcDbHardPointerId& id) {
  return setId(m_materialId, id);
}

AcDbHardPointerId BuildingEntity::roofMatId() const {
  assertReadEnabled();
  return m_roofMatId;
}

Acad::ErrorStatus BuildingEntity::setRoofMatId(AcDbHardPointerId id) {
  return setId(m_roofMatId, id);
}

AcDbHardPointerId BuildingEntity::slopeMatId() const {
  assertReadEnabled();
  return m_slopeMatId;
}

Acad::ErrorStatus BuildingEntity::setSlopeMatId(AcDbHardPointerId id) {
  return setId(m_slopeMatId, id);
}

AcDbHardPointerId BuildingEntity::eaveMatId() const {
  assertReadEnabled();
  return m_eaveMatId;
}

Acad::ErrorStatus BuildingEntity::setEaveMatId(AcDbHardPointerId id) {
  return setId(m_eaveMatId, id);
}

AcDbHardPointerId BuildingEntity::winMatId() const {
  assertReadEnabled();
  return m_winMatId;
}

Acad::ErrorStatus BuildingEntity::setWinMatId(AcDbHardPointerId id) {
  return setId(m_winMatId, id);
}

AcDbHardPointerId BuildingEntity::balMatId() const {
  assertReadEnabled();
  return m_balMatId;
}

Acad::ErrorStatus BuildingEntity::setBalMatId(AcDbHardPointerId id) {
  return setId(m_balMatId, id);
}

AcDbHardPointerId BuildingEntity::txtstyId() const {
  assertReadEnabled();
  return m_txtstyId;
}

Acad::ErrorStatus BuildingEntity::setTxtstyId(AcDbHardPointerId id) {
  return setId(m_txtstyId, id);
}

Acad::ErrorStatus BuildingEntity::floorhgts(AcGeDoubleArray& heights) const {
  assertReadEnabled();
  heights = m_floorhgts;
  return Acad::eOk;
}

// The array arrives by value, so the clamping never touches the caller's copy. A negative height
// becomes 0 but keeps its entry, and getBuildArea still counts that storey at half the footprint.
Acad::ErrorStatus BuildingEntity::setFloorhgts(AcGeDoubleArray heights) {
  assertWriteEnabled();
  for (double& h : heights)
    if (h < 0) h = 0;
  m_floorhgts = std::move(heights);
  return Acad::eOk;
}

// Worked out afresh on each call. The total from getBuildArea already holds the balcony, roof and
// slope areas, so those three results are dropped; adding them again would count them twice.
Acad::ErrorStatus BuildingEntity::totalCost(double& v) const {
  assertReadEnabled();
  double total = 0, balcony = 0, roof = 0, slope = 0;
  getBuildArea(total, balcony, roof, slope);
  v = m_cost * total;
  return Acad::eOk;
}

}  // namespace plandb
